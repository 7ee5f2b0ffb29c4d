/*
 * Extends the graph of the standard command with an agent that takes picks again and again, and
 * passes each pick that yields a dispatch object to the inputs panel.
 */
#include "Quillbook/tools/YORPuxScriptSelectInputsCmd.h"

#include "Quillbook/tools/YORPuxSelectScriptInputs.h"

void YORPuxScriptSelectInputsCmd::BuildGraph() {
  YORRymStandardCmd::BuildGraph();
  // The state comes from the base class, whose BuildGraph must therefore run first.
  if (!state_) return;

  baseAgent_ = new YORPathElementAgent("BaseAgent", YORDlgEngRepeatedPicks);
  baseAgent_->AddElementTypes<OrvelReference, OrvelBase, OrvelCollection, YORBaseDispatch, YORIBaseAccess>();
  state_->AddDialogAgent(baseAgent_);
  // Leads back to the same state, so one pick can follow another.
  AddTransition(state_, state_, IsLastModifiedAgentCondition(baseAgent_),
                Action(&YORPuxScriptSelectInputsCmd::OnBaseSelection));
}

bool YORPuxScriptSelectInputsCmd::OnBaseSelection() {
  const YORBaseDispatch_var picked = GetBaseDispatch(baseAgent_->GetValue().Find<YORISpecObject>());
  auto* panel = dynamic_cast<YORPuxSelectScriptInputs*>(dialog_.get());
  if (picked && panel) panel->OnBaseSelection(picked);
  return true;
}
