#include "standin/tree/Tree.h"

#include <ranges>

#include "Quillbook/host/component/Dictionary.h"
#include "standin/tree/Redraws.h"

namespace standin {
namespace {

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

YORListValYORBaseUnknown_var Tree::GetAssociatedElements(const YORBaseUnknown_var& object) {
  if (TreeNode* node = NodeOf(object)) return {node};
  return {};
}

}  // namespace standin

YORNavigController* YORCurrentNavigController() {
  return YORQuery<YORNavigController>(YORFrmEditor::GetCurrentEditor());
}
