#include "Quillbook/formula-dialog/YORPuxParamLockCmd.h"

#include "Quillbook/formula-dialog/YORParamHeader.h"
#include "Quillbook/formula-dialog/YORPuxParamLockDlg.h"
#include "Quillbook/host/knowledge/Switches.h"
#include "Quillbook/registration/Traces.h"

namespace {

// Records before this version were made without the dialog.
constexpr int kDialogRecordVersion = 2;

bool WantsDialog() {
  using namespace YORVudRecServices;
  const bool replaysOldRecord = RecordContext() && GetRecordVersion() < kDialogRecordVersion && !IsRecording();
  return !YORGetEnv("VUD_NO_LOCK_DIALOG") && !replaysOldRecord;
}

}  // namespace

YORPuxParamLockCmd::YORPuxParamLockCmd(void* argument)
    : YORRymSelectionCmd(nullptr, "ParameterLockCmd", YORDlgEngDefault, YORCommandMode::Shared,
                         /*emptyHighlight=*/false),
      argument_(YORParamHeader::TextAt(argument)) {
  YORParameterLockTrace.Print("YORPuxParamLockCmd: \t\tYORStateCommand::YORPuxParamLockCmd()");
}

YORPuxParamLockCmd::~YORPuxParamLockCmd() {
  YORParameterLockTrace.Print("YORPuxParamLockCmd: \t\tYORStateCommand::~YORPuxParamLockCmd()");
}

void YORPuxParamLockCmd::BuildGraph() {
  YORParameterLockTrace.Print("YORPuxParamLockCmd: \t\tYORStateCommand::BuildGraph()");
  SetInitialStateString("InitialState");
  YORRymSelectionCmd::BuildGraph();
  if (lockDialog_->HasParameters()) lockDialog_->ValidateIfInvisible();  // only now does an agent hear its OK
}

void YORPuxParamLockCmd::BuildDialog() {
  const bool visible = WantsDialog();
  if (visible) YORVudRecServices::SetRecordVersion(kDialogRecordVersion);
  lockDialog_ = new YORPuxParamLockDlg(YORMainWindow(), "CmdDialog", argument_ == "Lock", visible, YORDlgWndStandard);
  AdoptDialog(lockDialog_);
  lockDialog_->Build();
}

YORStatusChange YORPuxParamLockCmd::Activate(YORCommand* from, YORNotification* notification) {
  if (lockDialog_ && lockDialog_->IsVisible()) return YORRymSelectionCmd::Activate(from, notification);
  return YORStatusChange::Completed;
}
