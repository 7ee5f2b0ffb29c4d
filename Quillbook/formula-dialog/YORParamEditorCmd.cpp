/*
 * Opens the formula editor on the current root and keeps shared application state in step with it.
 * BuildGraph fetches the root: with one, the base class builds the selection graph and picks are
 * passed on to the editor; without one, the command disables some headers and ends itself. The
 * naming mode is on from construction to destruction, whichever way the command goes.
 */
#include "Quillbook/formula-dialog/YORParamEditorCmd.h"

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/formula-dialog/YORFormulaEditor.h"
#include "Quillbook/host/frame/Header.h"
#include "Quillbook/host/knowledge/Switches.h"
#include "Quillbook/host/settings.h"

namespace {

constexpr YORMsgCatalog kTexts("YORFormulaEditorCmd");
constexpr const char* kOwnHeader = "Calculator";
constexpr const char* kHeadersThatNeedARoot[] = {kOwnHeader, "DesignTable", "YORAfrLawHdr"};

constexpr int kNamingOff = 0;
constexpr int kNamingOn = 1;

void RedrawParameterSets() {
  const YORIRymParameterSet_var set = YOREditorContext::current_.ParameterSet();
  YORRedraw(set);
  if (const YORIParmPublisher_var publisher = set) {
    for (const YORIRymParameterSet_var& inner : publisher->AllChildren<YORIRymParameterSet>()) YORRedraw(inner);
  }
}

}  // namespace

YORParamEditorCmd::YORParamEditorCmd() : YORRymSelectionCmd(nullptr, "FdeXCmd") {
  YORGlobalFunctions2::GetNamingManager()->SetMode(kNamingOn);
}

YORParamEditorCmd::~YORParamEditorCmd() { YORGlobalFunctions2::GetNamingManager()->SetMode(kNamingOff); }

void YORParamEditorCmd::BuildGraph() {
  root_ = YOREditorContext::current_.ResetRoot();
  if (!root_) return EndWithoutRoot();
  SetInitialStateString(kTexts("YORFormulaEditorCmd.State1_.Text"));
  YORRymSelectionCmd::BuildGraph();
}

void YORParamEditorCmd::EndWithoutRoot() {
  // Cancel puts only kOwnHeader back, and only when there was a root, so these stay disabled after
  // this path.
  for (const char* header : kHeadersThatNeedARoot) YORCommandHeader::SetAvailability(header, false);

  YORDialogState* state = GetInitialState({});
  closeAgent_ = new YORDialogAgent("CloseAgent");
  state->AddDialogAgent(closeAgent_);
  AddTransition(state, kEnd, IsOutputSetCondition(closeAgent_));
  // The agent is accepted by the command itself, not by a user's action, so the transition to the
  // end state can fire at once.
  closeAgent_->Accept();
}

void YORParamEditorCmd::BuildDialog() {
  formulaEditor_ = new YORFormulaEditor(root_);
  // The editor may ask for its own destruction while it is being constructed. It is then neither
  // adopted, built nor shown.
  if (formulaEditor_->IsDestructionRequested()) return RequestDelayedDestruction();
  AdoptDialog(formulaEditor_);
  formulaEditor_->Build();
  formulaEditor_->Show();
}

YORListValYORISpecObject_var YORParamEditorCmd::GetVisibleConstraints() {
  YOREditorContext::current_.DoAPerformingInit();
  return YOREditorContext::current_.GetVisibleConstraintsAtInit().value_or(YORListValYORISpecObject_var());
}

bool YORParamEditorCmd::OnLiteralSelection() {
  // The path is stored before the base class handles the pick, so the editor already has it during
  // that handling.
  formulaEditor_->StoreSelectionPath(selectionAgent_->GetValue());
  return YORRymSelectionCmd::OnLiteralSelection();
}

bool YORParamEditorCmd::OnPublisherSelection() {
  YORRymSelectionCmd::OnPublisherSelection();
  const YORPathElement path = selectionAgent_->GetValue();
  // A path that leads to a parameter keeps the present title, even though it may contain a
  // publisher as well.
  if (!path.Find<YORIRymParm>()) formulaEditor_->TitleAfter(path.Find<YORIParmPublisher>());
  return true;
}

bool YORParamEditorCmd::OnOK() {
  // This is the same repository that the inspector writes its type filter to, so OK is where that
  // choice is saved.
  if (YORSettingRepository* settings = YORSettingRepository::GetRepository("Knowledge")) settings->SaveRepository();
  YOREditorContext::current_.GeometricUpdate();
  return true;
}

YORStatusChange YORParamEditorCmd::Cancel(YORCommand* from, YORNotification* notification) {
  if (root_) YORCommandHeader::SetAvailability(kOwnHeader, true);
  RedrawParameterSets();
  return YORRymSelectionCmd::Cancel(from, notification);
}
