// Running the script and testing its syntax. It is the host that reports a failure; the dialog shows where it lies.
#include "Quillbook/host/commands/Application.h"
#include "Quillbook/host/frame/Boxes.h"
#include "Quillbook/tools/YORPuxScriptDlg.h"
#include "Quillbook/tools/YORPuxScriptSelectInputsCmd.h"
#include "Quillbook/tools/YORPuxSelectScriptInputs.h"

namespace {

constexpr YORMsgCatalog kTexts("YORPuxScriptDlg");
constexpr int kLinesBeforeBody = 1;

}  // namespace

void YORPuxScriptDlg::OnRunButtonPushed() {
  if (!script_) return;
  // A focus still due from an earlier call must not reach the body while the dialog is hidden.
  CancelDelayedFocus();
  argumentNames_.IsEmpty() ? RunOutOfSight() : AskForInputs();
}

void YORPuxScriptDlg::AskForInputs() {
  auto* panel = new YORPuxSelectScriptInputs;
  panel->Build();
  // Needs the list that Build makes. The panel is given no script, so its OK just reports back and
  // OnSelectInputsOK does the running.
  panel->SetInputs(argumentNames_);
  inputsPanel_ = panel;
  inputsCommand_ = new YORPuxScriptSelectInputsCmd(panel, "SelectInputs", YORDlgEngDefault, YORCommandMode::Shared);
  panel->SetFather(this);
  Hide();

  On(panel, GetDiaOKNotification(), &YORPuxScriptDlg::OnSelectInputsOK);
  On(panel, GetDiaCANCELNotification(), &YORPuxScriptDlg::OnSelectInputsCancel);
  On(panel, GetWindCloseNotification(), &YORPuxScriptDlg::OnSelectInputsCancel);
  AddCallback(this, inputsCommand_.get(), YORCommand::Delete(), &YORPuxScriptDlg::OnInputsCommandGone);
}

void YORPuxScriptDlg::OnSelectInputsOK() {
  // The inputs are read first, because EndInputsRequest lets go of the panel.
  FillArguments(script_, argumentNames_.Size(), inputsPanel_->GetValues(), inputsPanel_->GetFeatures());
  inputsPanel_->Hide();
  EndInputsRequest(GetDiaOKNotification());
  RunOutOfSight();
}

void YORPuxScriptDlg::OnSelectInputsCancel() {
  EndInputsRequest(GetDiaCANCELNotification());
  Show();
}

void YORPuxScriptDlg::EndInputsRequest(YORNotification* outcome) {
  if (!inputsCommand_) return;
  // Must come before the command is discarded. Otherwise its deletion would call
  // OnInputsCommandGone, which would show the dialog again just before a run.
  RemoveSubscriberCallbacks(this, inputsCommand_.get());
  inputsCommand_->SendNotification(inputsPanel_, outcome);
  YORDiscard(inputsCommand_);
  inputsPanel_ = nullptr;
}

// The host may end the command without a word from its panel, as Escape does.
void YORPuxScriptDlg::OnInputsCommandGone() {
  if (!IsDestructionRequested()) Show();
}

void YORPuxScriptDlg::RunOutOfSight() {
  Hide();
  // Brings the screen up to date before the script starts, so that the dialog is not left in view
  // while it runs.
  YORApplication::MainApplication()->UpdateDisplay();
  script_->Run(YORIVudVBScript::RunMode::Run);
  Show();
  YORApplication::MainApplication()->UpdateDisplay();
  PointOutLastError();
}

void YORPuxScriptDlg::OnTestSyntaxButtonPushed() {
  if (!script_) return;
  script_->Run(YORIVudVBScript::RunMode::CheckOnly);
  if (!PointOutLastError()) YORShowInformation(kTexts("Syntax"), kTexts("SyntaxHd"), "Info");
}

// False when there is none.
bool YORPuxScriptDlg::PointOutLastError() {
  const YORScriptError_var error = script_->GetLastError();
  if (!error) return false;
  // The error bears the name that stands in the name field.
  error->SetScriptName(nameEditor_->GetText());
  SetSelectedLine(error->GetLine() - kLinesBeforeBody);
  return true;
}
