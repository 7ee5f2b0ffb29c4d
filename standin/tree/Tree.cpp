#include "standin/tree/Tree.h"

#include <ranges>
#include <utility>

#include "Quillbook/host/component/Dictionary.h"
#include "standin/documents/Feature.h"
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

Tree::Moment Tree::Now() { return {Redraws::Current().OfContent(), ChangeCount(), LifetimeCount()}; }

const Tree::Drawing* Tree::DrawingOf(const YORAnyHandle& object) {
  if (drawn_ != Now()) return nullptr;
  const auto found = drawings_.find(object.Object());
  return found == drawings_.end() ? nullptr : &found->second;
}

Tree::Drawing* Tree::DrawingToKeep(const YORAnyHandle& object, const Moment& before) {
  const Moment now = Now();
  if (now != before) return nullptr;
  if (drawn_ != now) {
    // The orphans that go keep none of theirs, since the drawings are not those of the present.
    std::exchange(drawings_, {}).clear();
    drawn_ = now;
  }
  return &drawings_[object.Object()];
}

void Tree::KeepOrphans(const YORAnyHandle& object, std::vector<TreeNode_var> nodes) {
  if (drawn_ != Now()) return;
  const std::vector<TreeNode_var> former = std::exchange(drawings_[object.Object()].orphans, std::move(nodes));
}

std::vector<TreeNode_var> Tree::TakeOrphans(const YORAnyHandle& object) {
  if (drawn_ != Now()) return {};
  const auto found = drawings_.find(object.Object());
  return found == drawings_.end() ? std::vector<TreeNode_var>() : std::exchange(found->second.orphans, {});
}

YORListValYORBaseUnknown_var Tree::GetAssociatedElements(const YORBaseUnknown_var& object) {
  if (TreeNode* node = NodeOf(object)) return {node};
  return {};
}

}  // namespace standin

YORNavigController* YORCurrentNavigController() {
  return YORQuery<YORNavigController>(YORFrmEditor::GetCurrentEditor());
}
