// The specification tree of each editor, without any toolkit. A node asks the extensions of its object only when it is
// read, and once after any number of changes; so a view should read no more than it shows.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "Quillbook/host/frame/Editor.h"
#include "Quillbook/host/tree.h"

namespace standin {

class Tree;
YOR_HANDLE(TreeNode);

using TreeRevision = std::uint64_t;

// A node starts a line of the cache, so that what a walk over its father's children reads of it takes one or two.
inline constexpr std::size_t kCacheLine = 64;

// It stays the same for as long as its father lists its object, and is safe to hold afterwards. When the father goes
// while nothing changes, the next node of its object in that tree takes the node over, with what it has drawn.
class alignas(kCacheLine) TreeNode : public YORNavigInstance, public YORIGraphNode {
  YOR_INTERFACE(TreeNode)
  struct Look {
    YORUnicodeString label;
    YORString pixmap;
    std::vector<YORNodeMask> masks;  // the last on top
    bool underlined = false;
  };

  TreeNode(Tree& tree, TreeNode* father, YORBaseUnknown_var object);
  ~TreeNode() override;

  const YORMetaClass& GetMetaObject() const override { return lateType_; }

  Tree* GetTree() const { return tree_; }
  TreeNode* Father() const { return father_ ? father_->node : nullptr; }
  YORPathElement Path() const;

  const Look& GetLook();
  YORUnicodeString Tooltip();

  // Whether the node is open or not. The list is valid until the next call.
  const std::vector<TreeNode_var>& Children();
  TreeNode* ChildFor(const YORAnyHandle& object);

  bool IsExpanded() const { return expanded_; }
  void SetExpanded(bool expanded);

  // By the node itself; a view adds the editor's selected and highlighted objects.
  bool IsHighlighted() const { return highlighted_; }

  // The user's gestures; see standin/frame/Gestures.h.
  void Click();
  void DoubleClick();

  YORBaseUnknown_var GetReference() const override { return object_; }
  YORNavigInstance* GetFather() const override { return Father(); }

  void Reset() override;
  void ClearMasks() override { WritableLook().masks.clear(); }
  void SetPixmap(const YORString& iconName) override { WritableLook().pixmap = iconName; }
  void AddMask(const YORNodeMask& mask) override { WritableLook().masks.push_back(mask); }
  bool IsUnderlined() const override { return look_ && look_->underlined; }
  void SetUnderlined(bool underlined) override { WritableLook().underlined = underlined; }
  void SetHighlighted(bool highlighted) override;

 private:
  // Where its children find a node: it forgets the node as the node goes, so that they may outlive it. Thousands of
  // children take it in turn, and its count, unlike a weak pointer's, is not atomic.
  class Anchor : public YORBaseUnknown {
   public:
    explicit Anchor(TreeNode* node) : node(node) {}
    TreeNode* node;
  };
  const YORHandle<Anchor>& Anchored();

  // The look may be shared with the tree's drawings and other nodes of the object: a change takes a copy.
  Look& WritableLook();
  void Draw();
  void ListChildren();
  bool AdoptOrphans(const YORListValYORBaseUnknown_var& objects);
  bool IsAtOrBelow(const YORAnyHandle& object) const;
  void Open(int furtherLevels);

  // What a walk over many nodes reads lies in the line after the pointers to the virtual tables.
  YORHandle<Anchor> father_;
  YORBaseUnknown_var object_;
  TreeRevision lookRevision_ = 0;
  std::shared_ptr<Look> look_;  // null until drawn or changed
  bool expanded_ = false;
  bool highlighted_ = false;

  const YORMetaClass& lateType_;
  YORWeak<Tree> tree_;
  YORHandle<Anchor> anchor_;  // made when the first child needs it
  std::vector<TreeNode_var> children_;
  TreeRevision childrenRevision_ = 0;
};

// An extension of its editor.
class Tree : public YORNavigController {
 public:
  static Tree& Of(YORFrmEditor& editor);

  // Changes whenever anything that a view shows of any tree may have: it should then read its nodes again.
  static TreeRevision Revision();

  // Documents ask for this by themselves; it is for changes that they do not see, such as a setting's.
  static void RedrawAll();

  YORFrmEditor& Editor() const;

  // Open from the start.
  TreeNode& Root();

  // Null when there is none.
  TreeNode* NodeAt(const YORPathElement& path);
  TreeNode* NodeOf(const YORBaseUnknown_var& object);

  int Depth() const { return depth_; }
  void SetDepth(int depth) override { depth_ = depth; }
  YORListValYORBaseUnknown_var GetAssociatedElements(const YORBaseUnknown_var& object) override;

 private:
  friend class TreeNode;

  // What an object's extensions gave for a new node of it. A node that opens or is made again while nothing has changed
  // takes them instead of asking once more: they hold until the tree's content, a feature or the set of living
  // features changes, and the last also keeps an object's address from being taken for another's.
  struct Drawing {
    std::shared_ptr<TreeNode::Look> look;
    std::optional<YORListValYORBaseUnknown_var> children;
    std::vector<TreeNode_var> orphans;  // the nodes of its children that a node of it left
  };
  struct Moment {
    TreeRevision content = 0;
    std::int64_t changes = -1;
    std::int64_t lifetimes = -1;

    friend bool operator==(const Moment&, const Moment&) = default;
  };
  static Moment Now();

  // Null unless the object was drawn since the last change.
  const Drawing* DrawingOf(const YORAnyHandle& object);
  // Kept only if nothing changed since `before`, when the drawing began.
  Drawing* DrawingToKeep(const YORAnyHandle& object, const Moment& before);
  void KeepOrphans(const YORAnyHandle& object, std::vector<TreeNode_var> nodes);
  std::vector<TreeNode_var> TakeOrphans(const YORAnyHandle& object);

  TreeNode_var root_;
  Moment drawn_;
  std::unordered_map<const YORBaseUnknown*, Drawing> drawings_;
  int depth_ = 1;
};

}  // namespace standin
