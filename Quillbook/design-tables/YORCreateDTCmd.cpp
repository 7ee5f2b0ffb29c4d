#include "Quillbook/design-tables/YORCreateDTCmd.h"

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/design-tables/YORCreateDTDialog.h"
#include "Quillbook/host/frame/Editor.h"
#include "Quillbook/host/frame/Header.h"

YORCreateDTCmd::YORCreateDTCmd() : YORStateCommand("YORCreateDTCmd", YORDlgEngDefault, YORCommandMode::Shared) {
  if (!YORFrmEditor::GetCurrentEditor()) {
    RequestDelayedDestruction();
    return;
  }
  const YORISpecObject_var active = YORCurrentUIActivePath().Find<YORISpecObject>();
  if (active && active->GetRootFather().Answers<YORILiteralsRoot>()) root_ = YOREditorContext::current_.ResetRoot();
  YOREditorContext::current_.SetRoot(nullptr);
}

YORCreateDTCmd::~YORCreateDTCmd() { YORRedraw(YOREditorContext::current_.RelationSet()); }

void YORCreateDTCmd::BuildGraph() {
  SetBehavior(YORDlgEngWithoutUndo);
  if (!root_) return EndAtOnce();

  OpenDialog();
  YORDialogState* state = GetInitialState("State1");
  const auto leaveOn = [&](const char* agentName, const YORNotification* notification, YORDialogState* target) {
    AddTransition(state, target, IsOutputSetCondition(AddNotificationAgent(state, agentName, dialog_, notification)));
  };
  leaveOn("OkAgent", YORFrmDialog::GetDiaOKNotification(), kEnd);
  if (YORCreateDTDialog::OffersDestination()) AcceptDestinations(state);
  leaveOn("CancelAgent", YORFrmDialog::GetDiaCANCELNotification(), GetCancelState());
  leaveOn("CloseAgent", YORFrmDialog::GetWindCloseNotification(), GetCancelState());
}

void YORCreateDTCmd::EndAtOnce() {
  for (const char* header : {"DesignTable", "Calculator", "YORAfrLawHdr"}) {
    YORCommandHeader::SetAvailability(header, false);
  }
  YORDialogState* state = GetInitialState({});
  auto* closeAgent = new YORDialogAgent("CloseAgent");
  state->AddDialogAgent(closeAgent);
  AddTransition(state, kEnd, IsOutputSetCondition(closeAgent));
  closeAgent->Accept();
}

void YORCreateDTCmd::OpenDialog() {
  dialog_ = new YORCreateDTDialog(YORMainWindow(), "CreateDTDialog");
  dialog_->Build();
  dialog_->SetFather(this);
  dialog_->Show();
}

void YORCreateDTCmd::AcceptDestinations(YORDialogState* state) {
  featureAgent_ = new YORPathElementAgent("FeatureAgent", YORDlgEngRepeatedPicks);
  featureAgent_->AddElementTypes<YORIParmPublisher>();
  state->AddDialogAgent(featureAgent_);
  AddTransition(state, state, IsLastModifiedAgentCondition(featureAgent_),
                Action(&YORCreateDTCmd::OnPublisherSelection));
}

bool YORCreateDTCmd::OnPublisherSelection() {
  if (const auto publisher = featureAgent_->GetValue().Find<YORIParmPublisher>()) dialog_->SetDestination(publisher);
  return true;
}

YORStatusChange YORCreateDTCmd::Cancel(YORCommand*, YORNotification*) {
  if (dialog_) {
    if (dialog_->GetUndoAtCancel()) ExecuteUndoAtEnd();
    dialog_->RemoveUnfinishedTable();
  }
  YORDiscard(dialog_);
  return YORStatusChange::Completed;
}
