/*
 * Finds the node of an object or path in an editor's tree, making the root on first demand and
 * letting each node list its children as the walk reaches it. It also holds the children of a node
 * that went, one set at a time: the node's destructor hands them to KeepOrphans, and the next node
 * of the same object fetches them with TakeOrphans.
 */
#include "standin/tree/Tree.h"

#include <ranges>
#include <utility>

#include "Quillbook/host/component/Dictionary.h"
#include "standin/tree/Redraws.h"

namespace standin {
namespace {

// Depth first. Reading Children() lists them where needed, so a search that finds nothing lists
// the whole tree.
TreeNode* Search(TreeNode& node, const YORBaseUnknown_var& object) {
  if (node.GetReference() == object) return &node;
  for (const TreeNode_var& child : node.Children()) {
    if (TreeNode* found = Search(*child, object)) return found;
  }
  return nullptr;
}

}  // namespace

YOR_REGISTER_CLASS(Tree, DataExtension, YORBaseUnknown, YORFrmEditor::ClassName());
YOR_REGISTER_TIE(Tree, YORNavigController);

Tree& Tree::Of(YORFrmEditor& editor) { return static_cast<Tree&>(*YORQuery<YORNavigController>(&editor)); }

TreeRevision Tree::Revision() { return Redraws::Current().OfView(); }

void Tree::RedrawAll() { Redraws::Current().NoteContentChange(); }

YORFrmEditor& Tree::Editor() const { return *YORQuery<YORFrmEditor>(this); }

TreeNode& Tree::Root() {
  if (!root_) root_ = YORMake<TreeNode>(*this, nullptr, Editor().GetReferencePath().Top());
  return *root_;
}

TreeNode* Tree::NodeAt(const YORPathElement& path) {
  TreeNode* node = Root().GetReference() == path.Top() ? &Root() : nullptr;
  // The root stands for the top object, hence the drop. For A/B/C it goes from root A to child B,
  // then C; after a miss the node stays null.
  for (const YORBaseUnknown_var& object : path.Objects() | std::views::drop(1)) {
    if (node) node = node->ChildFor(object);
  }
  return node;
}

// Most objects are shown under their fathers, so the search is seldom needed.
TreeNode* Tree::NodeOf(const YORBaseUnknown_var& object) {
  const YORIBuildPath_var builder = object;
  TreeNode* const node = builder ? NodeAt(builder->BuildPath(Editor().GetUIActivePath())) : nullptr;
  return node ? node : Search(Root(), object);
}

// The nodes of the former orphans go keeping none of their own: they would only push these out.
void Tree::KeepOrphans(Orphans orphans) {
  if (lettingOrphansGo_) return;
  // The new set is in place before any former node is destroyed.
  Orphans former = std::exchange(orphans_, std::move(orphans));
  const YORScopedValue lettingGo(lettingOrphansGo_, true);
  // Emptied here and not at the end of scope: locals go in reverse order, so the flag would be
  // reset before the former nodes ran their destructors.
  former = {};
}

Tree::Orphans Tree::TakeOrphans(const YORAnyHandle& father) {
  // Taking a set leaves none behind, so two nodes of one object cannot share children.
  return orphans_.father == father ? std::exchange(orphans_, {}) : Orphans();
}

YORListValYORBaseUnknown_var Tree::GetAssociatedElements(const YORBaseUnknown_var& object) {
  if (TreeNode* node = NodeOf(object)) return {node};
  return {};
}

}  // namespace standin

YORNavigController* YORCurrentNavigController() {
  return YORQuery<YORNavigController>(YORFrmEditor::GetCurrentEditor());
}
