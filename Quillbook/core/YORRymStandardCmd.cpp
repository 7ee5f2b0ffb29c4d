#include "Quillbook/core/YORRymStandardCmd.h"

#include "Quillbook/core/YOREditorContext.h"

YORRymStandardCmd::YORRymStandardCmd(YORFrmDialog* dialog, YORString name, YORBehavior behavior, YORCommandMode mode)
    : YORStateCommand(std::move(name), behavior, mode), dialog_(dialog) {
  if (dialog) {
    dialog->SetFather(this);
    dialog->Show();
  }
  YOREditorContext::current_.SetRoot(nullptr);
}

void YORRymStandardCmd::BuildGraph() {
  SetBehavior(YORDlgEngWithoutUndo);
  if (!dialog_) return;

  state_ = GetInitialState(initialStateString_);
  const auto sent = [this](const char* agentName, const YORNotification* notification) {
    return IsOutputSetCondition(AddNotificationAgent(state_, agentName, dialog_, notification));
  };
  AddTransition(state_, kEnd, sent("OkAgent", YORFrmDialog::GetDiaOKNotification()), Action(&YORRymStandardCmd::OK));
  AddTransition(state_, GetCancelState(), sent("CancelAgent", YORFrmDialog::GetDiaCANCELNotification()));
  AddTransition(state_, GetCancelState(), sent("CloseAgent", YORFrmDialog::GetWindCloseNotification()));
}

bool YORRymStandardCmd::OK() {
  ReleaseDialog();
  return true;
}

YORStatusChange YORRymStandardCmd::Cancel(YORCommand*, YORNotification*) {
  ReleaseDialog();
  return YORStatusChange::Completed;
}

void YORRymStandardCmd::ReleaseDialog() {
  if (destroysDialog_) YORDiscard(dialog_);
}
