/*
 * Resets a node and gives it the behaviour icon if its reference can be navigated.
 */
#include "Quillbook/document-integration/YORBehaviourNodes.h"

void YORBehaviourGraphModify::UpdateElem(YORNavigInstance* instance) {
  const YORIGraphNode_var node = this;
  if (!instance || !instance->GetReference().Answers<YORINavigateObject>() || !node) return;
  node->Reset();
  node->SetPixmap("I_Behaviour");
}
