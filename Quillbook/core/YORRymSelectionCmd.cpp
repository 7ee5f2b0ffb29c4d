#include "Quillbook/core/YORRymSelectionCmd.h"

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/core/YORSelectedParameter.h"
#include "Quillbook/host/visualization/Representation.h"

YORRymSelectionCmd::YORRymSelectionCmd(YORRymSelectionDlg* dialog, YORString name, YORBehavior behavior,
                                       YORCommandMode mode, bool emptyHighlight)
    : YORStateCommand(std::move(name), behavior, mode) {
  AdoptDialog(dialog);
  if (YORFrmEditor* editor = YORFrmEditor::GetCurrentEditor(); editor && emptyHighlight) editor->GetHSO()->Empty();
  root_ = YOREditorContext::current_.ResetRoot();
}

YORRymSelectionCmd::~YORRymSelectionCmd() {
  YORDiscard(selectionAgent_);  // without a dialog, no state owns it
  YOREditorContext::current_.SetRoot(nullptr);
}

void YORRymSelectionCmd::AdoptDialog(YORRymSelectionDlg* dialog) {
  dialog_ = dialog;
  if (dialog) dialog->SetFather(this);
}

YORStatusChange YORRymSelectionCmd::Activate(YORCommand*, YORNotification*) {
  if (dialog_) dialog_->Show();
  return YORStatusChange::Completed;
}

YORStatusChange YORRymSelectionCmd::Desactivate(YORCommand*, YORNotification*) {
  if (dialog_) dialog_->Hide();
  return YORStatusChange::Completed;
}

YORStatusChange YORRymSelectionCmd::Cancel(YORCommand*, YORNotification*) {
  LightOffConstraints();
  YORDiscard(dialog_);
  return YORStatusChange::Completed;
}

void YORRymSelectionCmd::BuildGraph() {
  SetBehavior(YORDlgEngWithoutUndo);
  selectionAgent_ = NewSelectionAgent("SelectionAgent", YORDlgEngRepeatedPicks);
  RememberVisibleConstraints();
  BuildDialog();
  if (dialog_) BuildState();
}

YORRymSelectionAgent* YORRymSelectionCmd::NewSelectionAgent(YORString name, YORBehavior behavior) {
  auto* agent = new YORRymSelectionAgent(std::move(name));
  agent->SetBehavior(behavior);
  agent->AddElementTypes<YORIParmSelector, YORIParmPublisher, YORIRymFeature>();
  return agent;
}

void YORRymSelectionCmd::BuildState() {
  state_ = GetInitialState(initialStateString_);
  state_->AddDialogAgent(selectionAgent_);
  okAgent_ = AddNotificationAgent(state_, "OkAgent", dialog_, YORFrmDialog::GetDiaOKNotification());
  applyAgent_ = AddNotificationAgent(state_, "ApplyAgent", dialog_, YORFrmDialog::GetDiaAPPLYNotification());
  cancelAgent_ = AddNotificationAgent(state_, "CancelAgent", dialog_, YORFrmDialog::GetDiaCANCELNotification());
  closeAgent_ = AddNotificationAgent(state_, "CloseAgent", dialog_, YORFrmDialog::GetWindCloseNotification());

  AddTransition(state_, state_, IsLastModifiedAgentCondition(selectionAgent_),
                Action(&YORRymSelectionCmd::OnSelection));
  AddTransition(state_, kEnd, IsOutputSetCondition(okAgent_), Action(&YORRymSelectionCmd::OnOK));
  AddTransition(state_, state_, IsLastModifiedAgentCondition(applyAgent_), Action(&YORRymSelectionCmd::OnApply));
  AddTransition(state_, GetCancelState(), IsOutputSetCondition(cancelAgent_), Action(&YORRymSelectionCmd::OnCancel));
  AddTransition(state_, GetCancelState(), IsOutputSetCondition(closeAgent_), Action(&YORRymSelectionCmd::OnCancel));
}

bool YORRymSelectionCmd::OnSelection() {
  const YORBaseUnknown_var picked = selectionAgent_->GetElementValue();
  if (const YORIParmSelector_var selector = picked; selector && selector->GetSelectedParameter()) {
    return OnLiteralSelection();
  }
  if (picked.Answers<YORIParmPublisher>()) return OnPublisherSelection();
  return picked.Answers<YORIRymFeature>() && OnFeatureSelection();
}

bool YORRymSelectionCmd::OnLiteralSelection() {
  YORHandSelectedParameter(selectionAgent_->GetValue(), dialog_);
  return true;
}

bool YORRymSelectionCmd::OnPublisherSelection() {
  const YORPathElement path = selectionAgent_->GetValue();
  if (!YORHandParameterOnPath(path, dialog_)) Filter(path);
  return true;
}

bool YORRymSelectionCmd::OnOK() {
  OnOKButtonPressed();
  return true;
}

bool YORRymSelectionCmd::OnCancel() {
  OnCancelButtonPressed();
  return true;
}

bool YORRymSelectionCmd::OnApply() {
  lighting_.SignalParameterChanges();
  if (applyAgent_) applyAgent_->InitializeAcquisition();
  return true;
}

void YORRymSelectionCmd::Filter(const YORPathElement& path) {
  const YORIParmPublisher_var publisher = YORRepresentedOrSelf(path.Find<YORIParmPublisher>());
  if (!publisher || !dialog_) return;
  dialog_->OnPublisherSelection(publisher);
  lighting_.SetPublisher(publisher);
  LightOnConstraints(YORConstraintLighting::ActiveObjectOn(path));
}

YORListValYORISpecObject_var YORRymSelectionCmd::GetVisibleConstraints() {
  return YOREditorContext::current_.GetVisibleConstraints();
}

void YORRymSelectionCmd::RememberVisibleConstraints() {
  if (YORConstraintLighting::RestoresVisibleConstraints()) lighting_.SetVisibleAtStart(GetVisibleConstraints());
}

void YORRymSelectionCmd::LightOnConstraints(const YORIUIActivate_var& uiActive) {
  lighting_.LightOn(uiActive, dialog_ && dialog_->IsIncremental());
}

void YORRymSelectionCmd::LightOffConstraints() {
  if (dialog_) lighting_.LightOff(root_, dialog_->IsIncremental());
}
