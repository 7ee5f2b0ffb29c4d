/*
 * Builds the contextual menu of a pattern and carries out the item chosen from it. The two halves
 * meet in a header's pointed text: the menu stores a mode name there, and the command reads it
 * back through its argument and compares it with the same constants. Debugging adds a mode that
 * does not execute the pattern but reports on its outdated inputs.
 */
#include "Quillbook/formula-dialog/YORVudPatternSubMenu.h"

#include "Quillbook/core/YORPuxHybridBodyServices.h"
#include "Quillbook/formula-dialog/YORCurrentSelection.h"
#include "Quillbook/formula-dialog/YORSubMenus.h"
#include "Quillbook/host/frame/Boxes.h"
#include "Quillbook/host/knowledge/KnowledgeObjects.h"
#include "Quillbook/host/knowledge/List.h"
#include "Quillbook/host/knowledge/UnderlyingSpec.h"

namespace {

constexpr const char* kExecute = "Execute";
constexpr const char* kExecuteWithUpgrade = "ExecuteWithUpgrade";
constexpr const char* kDebugUpdate = "DebugUpdate";

YORCommandHeader& PatternHeader(const char* name, const char* mode) {
  return YORParamHeader::FindOrCreate({.name = name, .commandClass = "YORVudPatternSubMenuCmd", .pointedText = mode});
}

template <class Objects>
void ShowNames(YORUnicodeString text, const Objects& objects) {
  // Objects without an alias are left out of the message.
  for (const YORIAlias_var& named : YOROnly<YORIAlias>(objects)) text += "\n" + named->GetAlias();
  YORShowInformation(text, {}, "Info");
}

void ShowMembers(const YORIRymParm_var& list) {
  YORListValYORBaseUnknown_var members;
  for (const YORRymValue& member : list->Value().AsList()) members.Append(member.AsObject());
  ShowNames("In list " + list->Name() + ", following objects are not uptodate", members);
}

void ShowOutdatedFeatures(const YORIRymRelation_var& pattern) {
  if (!pattern) return;
  YORListValYORISpecObject_var outdated;
  for (const YORBaseUnknown_var& parameter : pattern->Parameters()) {
    const YORISpecObject_var feature = YORVudServices::UnderlyingSpec(parameter);
    if (feature && !feature->IsUpToDate()) outdated.Append(feature);
  }
  if (outdated.IsEmpty()) return;

  ShowNames("Following features are not uptodate:", outdated);
  for (const YORIList_var& list : YOROnly<YORIList>(outdated)) ShowMembers(list);
}

}  // namespace

YORCmdAccesses YORVudPatternSubMenu::GetContextualSubMenu() {
  // Read once per process: the variable's presence counts, not its value, and setting it after the
  // first menu has no effect.
  static const bool kDebugs = YORGetEnv("VudPatternDebug").has_value();
  const YORISpecObject_var pattern = this;

  YORCommandHeader& execution = PatternHeader("VudPatternExecution", kExecute);
  // The header is found again by later menus, so both branches must set its state. An up-to-date
  // pattern still shows the item, but unavailable.
  pattern->IsUpToDate() ? execution.BecomeUnavailable() : execution.BecomeAvailable();
  PatternHeader("VudPatternExecutionUpgrade", kExecuteWithUpgrade);
  if (kDebugs) PatternHeader("VudPatternDebugUpdate", kDebugUpdate);
  YORParamHeader::Offer(YORSubMenus::UpgradeRelation());

  YORCmdAccesses items{YORCmdStarter("VudPatternExecution"), YORCmdStarter("VudPatternExecutionUpgrade")};
  // Under a shape body the menu has only the two executions and the upgrade; the debug item is
  // absent there even when debugging is on.
  if (!YORPuxHybridBodyServices::IsUnderShapeBody(pattern)) {
    YORParamHeader::FindOrCreate({.name = "ReorderParam", .commandClass = "YORPuxReorderCmd"});
    items.push_back(YORCmdStarter("ReorderParam"));
    if (kDebugs) items.push_back(YORCmdStarter("VudPatternDebugUpdate"));
  }
  items.push_back(YORCmdStarter("UpgradeRelation"));
  return items;
}

YORVudPatternSubMenuCmd::YORVudPatternSubMenuCmd(void* argument) : YORCommand(nullptr, ClassName()) {
  // Requested before the test below, so the command also ends when no pattern is selected.
  RequestDelayedDestruction();
  const YORIVudPattern_var pattern = YORFirstSelectedPath().Find<YORIVudPattern>();
  if (!pattern) return;

  const YORString mode = YORParamHeader::TextAt(argument);
  // "ExecuteWithUpgrade" passes this test and the next, so instances are upgraded before the
  // pattern executes.
  if (mode == kExecuteWithUpgrade) pattern->UpgradeInstances();
  if (mode == kExecute || mode == kExecuteWithUpgrade) pattern->Execute();
  if (mode == kDebugUpdate) ShowOutdatedFeatures(pattern);
}
