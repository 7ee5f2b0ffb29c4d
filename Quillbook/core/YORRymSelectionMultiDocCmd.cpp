#include "Quillbook/core/YORRymSelectionMultiDocCmd.h"

#include "Quillbook/host/knowledge/Parameter.h"

void YORRymSelectionMultiDocCmd::BuildGraph() {
  auto* parameterAgent = new YORPathElementAgent("ParameterAgent", YORDlgEngPrevaluation | YORDlgEngPrehighlight);
  parameterAgent->AddElementTypes<YORIParmSelector>();
  auto* publisherAgent = new YORPathElementAgent("PublisherAgent", YORDlgEngRepeatedPicks);
  publisherAgent->AddElementTypes<YORIParmPublisher>();

  YORDialogState* state = GetInitialState("Select a parameter");
  ReturnPicks(state, kEnd, parameterAgent);
  ReturnPicks(state, state, publisherAgent);
}

void YORRymSelectionMultiDocCmd::ReturnPicks(YORDialogState* from, YORDialogState* to, YORPathElementAgent* agent) {
  from->AddDialogAgent(agent);
  AddTransition(from, to, IsOutputSetCondition(agent), [this, agent] {
    ReturnValue(agent->GetValue());
    agent->InitializeAcquisition();
    return true;
  });
}
