/*
 * Prepares the headers, then builds the menu from what the first selected path holds: an action, a
 * script, or an object that can be hidden or moved. The headers come first because the items refer
 * to them by name.
 */
#include "Quillbook/formula-dialog/YORVudActionSubMenu.h"

#include "Quillbook/formula-dialog/YORCurrentSelection.h"
#include "Quillbook/formula-dialog/YORSubMenus.h"
#include "Quillbook/host/knowledge/KnowledgeObjects.h"

namespace {

using namespace YORSubMenus;

void PrepareHeaders() {
  SetCutAndDeleteAvailable(true);
  Header runAction = HostMenuOnly("VudActionRun", "YORUdfFeatureInstanciateSelect", "YORUdfCommands");
  runAction.pointedText = "Actions";
  OfferHeaders({runAction, MenuOnly("VudVBScriptRun", "YORPuxRunVBScriptCmd"), HideRel(), ReorderRel()});
  YORParamHeader::FindOrCreate(UpgradeRelation());
}

// An action that is not a relation expression converts to null and counts as free of errors.
bool IsInError(const YORIRymRelationExp_var& action) { return action && action->HasSyntaxError(); }

}  // namespace

YORCmdAccesses YORVudActionSubMenu::GetContextualSubMenu() {
  PrepareHeaders();
  const YORPathElement path = YORFirstSelectedPath();
  const YORIVudAction_var action = path.Find<YORIVudAction>();
  const OrvelKnowledgeObject_var object = path.Find<OrvelKnowledgeObject>();

  YORCmdAccesses items;
  // An action with a syntax error loses "VudActionRun" but still gets "UpgradeRelation" below.
  AddIf(items, action && !IsInError(action), "VudActionRun");
  AddIf(items, !action && path.Find<YORIVudVBScript>(), "VudVBScriptRun");
  AddIf(items, CanBeHidden(object, {"RelationSet", "VudMacrosSet", "OptOptimizationSet"}), "HideRel");
  AddIf(items, CanBeReordered(object), "ReorderRel");
  AddIf(items, action != nullptr, "UpgradeRelation");
  return items;
}
