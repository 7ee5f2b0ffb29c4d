/*
 * Decorates the nodes of sets: BeginDecoration resolves the object behind the node, and a null
 * result ends the update before an icon is set. The variants differ in underlining, in the icon,
 * and in when a node opens one level only.
 */
#include "Quillbook/document-integration/YORSetGraphModify.h"

#include "Quillbook/host/knowledge/Switches.h"

void YORParamSetGraphModify::UpdateElem(YORNavigInstance* instance) {
  // Read once, on the first call, so setting the variable later has no effect in a running
  // process.
  static const bool keepsDepth = YORGetEnv("RYM_QTW_TREE").has_value();
  if (!BeginDecoration(instance, Underline::Never)) return;
  if (!keepsDepth) OpenOneLevelOnly();
  ShowPixmap("I_Parameters");
}

void YORRelSetGraphModify::UpdateElem(YORNavigInstance* instance) {
  const YORBaseUnknown_var set = BeginDecoration(instance, Underline::WithHybridBodies);
  if (!set) return;
  if (!YORRecord::IsMainActive()) OpenOneLevelOnly();
  ShowPixmap("I_Relations");
  YORVudDocServices::ManageNodeDecoration(this, set);
}

void YORMacrosSetGraphModify::UpdateElem(YORNavigInstance* instance) {
  if (BeginDecoration(instance, Underline::WithHybridBodies)) ShowPixmap("I_VudMacro");
}

void YOROptSetGraphModify::UpdateElem(YORNavigInstance* instance) {
  const YORBaseUnknown_var set = BeginDecoration(instance, Underline::WithHybridBodies);
  if (!set) return;
  ShowPixmap("I_Optimizations");
  YORVudDocServices::ManageNodeDecoration(this, set);
  if (!YORRecord::IsMainActive()) OpenOneLevelOnly();
}
