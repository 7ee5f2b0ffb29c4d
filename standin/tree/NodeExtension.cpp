/*
 * Gives a node extension its default answers and actions, and computes the decorations that a tree
 * node shows. TreeNode::Draw reaches UpdateElem through the node's extension, which writes the
 * pixmap and underline back into the node. Clicks go the other way, from the node through its
 * extension to the gestures.
 */
#include <algorithm>
#include <map>

#include "Quillbook/host/documents/Part.h"
#include "Quillbook/host/knowledge/Relation.h"
#include "standin/documents/Feature.h"
#include "standin/frame/Gestures.h"
#include "standin/host/Forever.h"
#include "standin/text/Resources.h"
#include "standin/tree/Tree.h"

namespace {

// The query's result is not tested, so the extension must belong to a TreeNode.
standin::TreeNode& NodeOf(const YORNodeExtension* extension) { return *YORQuery<standin::TreeNode>(extension); }

// True for the current feature of a part, but not for the part itself, even when it is the current
// one.
bool IsInWork(const YORBaseUnknown_var& object) {
  const YORIPrtContainer_var container = YORRym_GetFeatContainer(object);
  const YORIPrtPart_var part = container ? container->GetPart() : nullptr;
  return part && part != object && part->GetCurrentFeature() == object;
}

// A type of its own, because Forever is asked by type alone; std::less<> lets a string_view be
// looked up without making a YORString.
struct KnownIcons : std::map<YORString, bool, std::less<>> {};

}  // namespace

void YORNodeExtension::ProcessAfterSelect() {
  const standin::TreeNode& node = NodeOf(this);
  if (node.GetTree()) standin::gestures::Click(node.GetTree()->Editor(), node.Path());
}

void YORNodeExtension::ProcessAfterAction() { NodeOf(this).SetExpanded(true); }

YORNavigInstance* YORNodeExtension::GetAssociatedInstance() const { return &NodeOf(this); }

YORNavigController* YORNodeExtension::GetController() const { return NodeOf(this).GetTree(); }

void YORNodeExtension::UpdateElem(YORNavigInstance* instance) {
  standin::TreeNode& node = NodeOf(this);
  // Must come first: AddMask appends, so masks of the former drawing would pile up.
  node.Reset();
  if (const YORIIcon_var icon = instance->GetReference()) node.SetPixmap(icon->GetIconName());
  node.SetUnderlined(IsInWork(instance->GetReference()));
}

void YORVudDocServices::ManageNodeDecoration(const YORIGraphNode_var& node, const YORBaseUnknown_var& set) {
  const auto awaitsUpdate = [](const standin::Feature* member) {
    const auto* relation = member->IsUpToDate() ? nullptr : YORQuery<YORIVudActivable>(member);
    return relation && relation->IsActive();
  };
  // One waiting child is enough, and the mask is added once however many wait.
  if (std::ranges::any_of(standin::Feature::Of(set)->Children(), awaitsUpdate)) node->AddMask({"I_MaskToUpdate"});
}

bool YORGraphNode::isPixmapNameValid(std::string_view name) {
  KnownIcons& icons = standin::Forever<KnownIcons>();
  if (const auto found = icons.find(name); found != icons.end()) return found->second;
  // Failures are remembered too, so FindIcon runs once for a name.
  return icons[YORString(name)] = standin::FindIcon(name).has_value();
}
