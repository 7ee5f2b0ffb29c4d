// The specification tree of each editor, without any toolkit. A node asks the extensions of its object only when it is
// read, and once after any number of changes; so a view should read no more than it shows.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Quillbook/host/frame/Editor.h"
#include "Quillbook/host/tree.h"

namespace standin {

class Tree;
YOR_HANDLE(TreeNode);

using TreeRevision = std::uint64_t;

// When a node drew its object: the tree's revision, and the count of changes of features.
struct TreeDrawing {
  TreeRevision revision = 0;
  std::int64_t changes = 0;
};

// Where a node's father lists the node of an object, first.
struct TreeChildPlace {
  const YORBaseUnknown* object = nullptr;
  std::size_t position = 0;

  friend auto operator<=>(const TreeChildPlace&, const TreeChildPlace&) = default;
};

// What the children of one node know of it, which they share: a node that takes over another's children, and this with
// them, is their father at once.
struct TreeFather {
  YORWeak<TreeNode> node;
};

// It stays the same for as long as its father lists its object, and is safe to hold afterwards. When it goes, the next
// node of its object in the tree takes over its children, with what they have drawn.
class TreeNode : public YORNavigInstance, public YORIGraphNode {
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
  TreeNode* Father() const { return father_ ? father_->node.get() : nullptr; }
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
  void ClearMasks() override { look_.masks.clear(); }
  void SetPixmap(const YORString& iconName) override { look_.pixmap = iconName; }
  void AddMask(const YORNodeMask& mask) override { look_.masks.push_back(mask); }
  bool IsUnderlined() const override { return look_.underlined; }
  void SetUnderlined(bool underlined) override { look_.underlined = underlined; }
  void SetHighlighted(bool highlighted) override;

 private:
  void Draw();
  void TakeOverOrphans();
  bool LeaveOrphansAtOrAbove(std::vector<TreeNode_var>& orphans, std::vector<TreeChildPlace>& places) const;
  bool HasItselfOrAFatherIn(const std::vector<TreeChildPlace>& places) const;
  const std::shared_ptr<TreeFather>& FatherOfChildren();
  bool MayListOthersSince(const TreeDrawing& listed);
  TreeNode* ListedChildFor(const YORAnyHandle& object);
  void ListChildren();
  bool IsAtOrBelow(const YORAnyHandle& object) const;
  void Open(int furtherLevels);

  // What a pass over thousands of children reads of each comes first, on as few lines of memory as may be.
  YORBaseUnknown_var object_;
  TreeDrawing drawn_;
  const YORDocument* document_ = nullptr;  // of the object when it was drawn; only compared
  bool expanded_ = false;
  bool highlighted_ = false;
  bool leftOutAFather_ = false;  // by the last listing, which holds only where the node is
  std::shared_ptr<TreeFather> father_;
  const YORMetaClass& lateType_;
  YORWeak<Tree> tree_;
  Look look_;
  std::vector<TreeNode_var> children_;
  std::vector<TreeChildPlace> childPlaces_;  // by address; made when first asked after a listing
  TreeDrawing childrenListed_;
  std::shared_ptr<TreeFather> fatherOfChildren_;  // made with the first child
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

  // The nodes of its children that the last node to go with any left, for the next node of its object. When they were
  // listed tells whether they need listing again.
  struct Orphans {
    YORBaseUnknown_var father;
    std::vector<TreeNode_var> nodes;
    std::vector<TreeChildPlace> places;
    TreeDrawing listed;
    bool leftOutAFather = false;
    std::shared_ptr<TreeFather> fatherOfNodes;
  };
  void KeepOrphans(Orphans orphans);
  Orphans TakeOrphans(const YORAnyHandle& father);

  TreeNode_var root_;
  Orphans orphans_;
  bool lettingOrphansGo_ = false;
  int depth_ = 1;
};

}  // namespace standin
