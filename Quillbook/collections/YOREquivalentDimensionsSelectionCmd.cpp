#include "Quillbook/collections/YOREquivalentDimensionsSelectionCmd.h"

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/core/YORSelectedParameter.h"

YOREquivalentDimensionsSelectionCmd::YOREquivalentDimensionsSelectionCmd(YORRymSelectionDlg* dialog, YORString name,
                                                                         YORIRymRelation_var relation,
                                                                         YORBehavior behavior, YORCommandMode mode,
                                                                         bool emptyHighlight)
    : YORStateCommand(std::move(name), behavior, mode),
      dialog_(dialog),
      relation_(std::move(relation)),
      root_(YOREditorContext::current_.ResetRoot()) {
  if (dialog) dialog->SetFather(this);
  if (YORFrmEditor* editor = YORFrmEditor::GetCurrentEditor(); editor && emptyHighlight) editor->GetHSO()->Empty();
}

YOREquivalentDimensionsSelectionCmd::~YOREquivalentDimensionsSelectionCmd() {
  YOREditorContext::current_.SetRoot(nullptr);
}

YORStatusChange YOREquivalentDimensionsSelectionCmd::Cancel(YORCommand*, YORNotification*) {
  LightOffConstraints();
  YORDiscard(dialog_);
  return YORStatusChange::Completed;
}

void YOREquivalentDimensionsSelectionCmd::BuildGraph() {
  SetBehavior(YORDlgEngWithoutUndo);
  if (YORConstraintLighting::RestoresVisibleConstraints()) lighting_.SetVisibleAtStart(GetVisibleConstraints());
  BuildDialog();
  if (dialog_) BuildState();
}

void YOREquivalentDimensionsSelectionCmd::BuildState() {
  selectionAgent_ = new YOREquiDimSelectionAgent("SelectionAgent", relation_);
  selectionAgent_->SetBehavior(YORDlgEngRepeatedPicks);
  selectionAgent_->AddElementTypes<YORIParmSelector, YORIParmPublisher, YORIRymFeature>();

  YORDialogState* state = GetInitialState(initialStateString_);
  state->AddDialogAgent(selectionAgent_);
  YORDialogAgent* ok = AddNotificationAgent(state, "OkAgent", dialog_, dialog_->GetDiaOKNotification());
  applyAgent_ = AddNotificationAgent(state, "ApplyAgent", dialog_, dialog_->GetDiaAPPLYNotification());
  YORDialogAgent* cancel = AddNotificationAgent(state, "CancelAgent", dialog_, dialog_->GetDiaCANCELNotification());
  YORDialogAgent* close = AddNotificationAgent(state, "CloseAgent", dialog_, dialog_->GetWindCloseNotification());

  AddTransition(state, state, IsLastModifiedAgentCondition(selectionAgent_),
                Action(&YOREquivalentDimensionsSelectionCmd::OnSelection));
  AddTransition(state, kEnd, IsOutputSetCondition(ok), Action(&YOREquivalentDimensionsSelectionCmd::OnOK));
  AddTransition(state, state, IsLastModifiedAgentCondition(applyAgent_),
                Action(&YOREquivalentDimensionsSelectionCmd::OnApply));
  AddTransition(state, GetCancelState(), IsOutputSetCondition(cancel));
  AddTransition(state, GetCancelState(), IsOutputSetCondition(close));
}

bool YOREquivalentDimensionsSelectionCmd::OnSelection() {
  const YORBaseUnknown_var picked = selectionAgent_->GetElementValue();
  if (picked.Answers<YORIParmSelector>()) return OnLiteralSelection();
  if (picked.Answers<YORIParmPublisher>()) return OnPublisherSelection();
  return picked.Answers<YORIRymFeature>() && OnFeatureSelection();
}

bool YOREquivalentDimensionsSelectionCmd::OnLiteralSelection() {
  YORHandSelectedParameter(selectionAgent_->GetValue(), dialog_);
  return true;
}

bool YOREquivalentDimensionsSelectionCmd::OnPublisherSelection() {
  const YORPathElement path = selectionAgent_->GetValue();
  if (!YORHandParameterOnPath(path, dialog_)) Filter(path);
  return true;
}

bool YOREquivalentDimensionsSelectionCmd::OnApply() {
  lighting_.SignalParameterChanges();
  if (applyAgent_) applyAgent_->InitializeAcquisition();
  return true;
}

void YOREquivalentDimensionsSelectionCmd::Filter(const YORPathElement& path) {
  const YORIParmPublisher_var publisher = path.Find<YORIParmPublisher>();
  if (!publisher || !dialog_) return;
  dialog_->OnPublisherSelection(publisher);
  lighting_.SetPublisher(publisher);
  LightOnConstraints(YORConstraintLighting::ActiveObjectOn(path));
}

YORListValYORISpecObject_var YOREquivalentDimensionsSelectionCmd::GetVisibleConstraints() {
  return YOREditorContext::current_.GetVisibleConstraints();
}

void YOREquivalentDimensionsSelectionCmd::LightOnConstraints(const YORIUIActivate_var& uiActive) {
  lighting_.LightOn(uiActive, dialog_ && dialog_->IsIncremental());
}

void YOREquivalentDimensionsSelectionCmd::LightOffConstraints() {
  if (dialog_) lighting_.LightOff(root_, dialog_->IsIncremental());
}
