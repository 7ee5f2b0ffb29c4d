/*
 * Runs a one-state dialog that edits a single parameter, either one handed over by the caller or
 * the first one found in the selection. BuildGraph creates the dialog and then listens for its OK,
 * Cancel and close notifications; Activate and Desactivate show and hide it. Both constructors
 * reset the root of the shared editor context, which the frame inside the dialog later reads,
 * though the one that uses the selection does so only with a current editor.
 */
#include "Quillbook/formula-dialog/YORRymRenameCmd.h"

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/core/YORSelectedParameter.h"
#include "Quillbook/formula-dialog/YORCurrentSelection.h"
#include "Quillbook/host/text/Catalog.h"
#include "Quillbook/parameter-frames/YORModifyParamFrame.h"

namespace {

constexpr YORMsgCatalog kTexts("YORRymRenameCmd");
constexpr YORMsgCatalog kParamFrameTexts("YORRymParamFrame");
constexpr const char* kCommandName = "EquEditorCmd";
constexpr YORDlgStyle kDialogStyle =
    YORDlgWndButtonsBelow | YORDlgWndPlainBorder | YORDlgWndCompact | YORDlgWndFitContents | YORDlgWndOKCancel;
constexpr int kNameWidth = 15;

// Paths without a parameter are passed over, so the selection's order decides; null comes back
// when no path has one.
YORIRymParm_var FirstSelectedParameter() {
  for (const YORPathElement& path : YORSelectedPaths()) {
    if (YORIRymParm_var parameter = YORSelectedParameterOn(path)) return parameter;
  }
  return nullptr;
}

}  // namespace

YORRymRenameCmd::YORRymRenameCmd(YORIRymParm_var parameter)
    : YORStateCommand(kCommandName, YORDlgEngDefault, YORCommandMode::Shared),
      parameter_(std::move(parameter)),
      updatesGeometry_(true) {
  YOREditorContext::current_.SetRoot(nullptr);
}

YORRymRenameCmd::YORRymRenameCmd()
    : YORStateCommand(kCommandName, YORDlgEngDefault, YORCommandMode::Shared), parameter_(FirstSelectedParameter()) {
  if (YORFrmEditor::GetCurrentEditor()) {
    YOREditorContext::current_.SetRoot(nullptr);
  } else {
    // Without a current editor the command asks for its own end and leaves the shared root as it
    // was.
    RequestDelayedDestruction();
  }
}

void YORRymRenameCmd::BuildGraph() {
  // The agents below take dialog_ as the sender to listen to, so the dialog must exist first.
  BuildDialog();
  SetBehavior(YORDlgEngWithoutUndo);

  YORDialogState* state = GetInitialState(kTexts("YORRymRenameCmd.State1_.Text"));
  const auto sent = [&](const char* agentName, const YORNotification* notification) {
    return IsOutputSetCondition(AddNotificationAgent(state, agentName, dialog_, notification));
  };
  AddTransition(state, kEnd, sent("OkAgent", YORFrmDialog::GetDiaOKNotification()), Action(&YORRymRenameCmd::OK));
  AddTransition(state, GetCancelState(), sent("CancelAgent", YORFrmDialog::GetDiaCANCELNotification()));
  AddTransition(state, GetCancelState(), sent("CloseAgent", YORFrmDialog::GetWindCloseNotification()));
}

void YORRymRenameCmd::BuildDialog() {
  dialog_ = new YORFrmDialog(YORMainWindow(), "RenameParam", kDialogStyle);
  dialog_->SetFather(this);
  dialog_->SetTitle(kParamFrameTexts("YORRymParamFrame.RenameDlg_.Title"));
  dialog_->SetDefaultButton(YORDlgButton::OK);

  auto* frame = new YORModifyParamFrame(dialog_, parameter_, YOREditorContext::current_.GetRoot(),
                                        YORRymNoRename | YORRymWithSpinner | YORRymNoLabel, "rename", YORDlgFraBare,
                                        kNameWidth, /*editorStyle=*/0);
  frame->Build();
  dialog_->Attach4Sides(frame);
}

bool YORRymRenameCmd::OK() {
  // Only the constructor that receives a parameter sets this flag; for a selected parameter, OK
  // just ends the command.
  if (updatesGeometry_) YOREditorContext::current_.GeometricUpdate();
  return true;
}

YORStatusChange YORRymRenameCmd::Activate(YORCommand*, YORNotification*) {
  if (dialog_) dialog_->Show();
  return YORStatusChange::Completed;
}

YORStatusChange YORRymRenameCmd::Desactivate(YORCommand*, YORNotification*) {
  if (dialog_) dialog_->Hide();
  return YORStatusChange::Completed;
}

YORStatusChange YORRymRenameCmd::Cancel(YORCommand*, YORNotification*) {
  YORRedraw(parameter_);
  YORDiscard(dialog_);
  return YORStatusChange::Completed;
}
