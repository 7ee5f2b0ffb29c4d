// Solve, Apply and OK.
#include <algorithm>

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/host/commands/Application.h"
#include "Quillbook/host/documents/DataManagement.h"
#include "Quillbook/host/features/Attributes.h"
#include "Quillbook/host/frame/ApplicationFrame.h"
#include "Quillbook/host/knowledge/Switches.h"
#include "Quillbook/registration/Traces.h"
#include "Quillbook/relation-editors/YORVudSetOfEquationsEditorDlgR9.h"
#include "Quillbook/relation-editors/YORVudSoEResults.h"
#include "Quillbook/relation-editors/YORVudStopSolvingSetOfEquationsDlg.h"

namespace {

using Dlg = YORVudSetOfEquationsEditorDlgR9;
using StopDialog = YORVudStopSolvingSetOfEquationsDlg;

constexpr YORMsgCatalog kOutcomes("YORRymWispRootTerm");
constexpr YORMsgCatalog kPartialOutcomes("YORSagCntSatisfactionDlgR13");

// A thread that ends within these milliseconds needs no stop dialog.
constexpr int kFirstWait = 100;
// Counted from the solver's clock, not from the moment the waiting begins.
constexpr int kLongestWait = 1000;

// Only the low byte of the attribute decides: 0x01 means synchronous, while 0x100 does not, since
// 0x100 & 0xFF is 0.
constexpr int kLowByte = 0xFF;

void Warn(const char* explanationKey) {
  YORThrowError(Dlg::NLS_FILE("EvaluationWarning.Title") + Dlg::NLS_FILE(explanationKey), nullptr,
                YORErrorSeverity::Warning, " ");
}

// A status without a case here, such as None, gives an empty text, and ViewDlgMessage then clears
// the label with it.
YORUnicodeString StatusText(YORSolveStatus status) {
  switch (status) {
    case YORSolveStatus::NoSolution:
    case YORSolveStatus::NotComputable: return kOutcomes("NoSolutions");
    case YORSolveStatus::Solved: return kOutcomes("SolvingSuccess");
    case YORSolveStatus::Interrupted: return kOutcomes("Interruption");
    case YORSolveStatus::SolvedAmongOthers: return kOutcomes("AllSolutionsFound");
    case YORSolveStatus::Partial: return kPartialOutcomes("PartialSolutions");
    default: return {};
  }
}

// Failures pass without a word here, and so does a success while the main record is active or when
// there is none. A success other than Solved is announced with the "MissingSolutions" text.
void AnnounceSuccess(YORSolveStatus status, const YORIAlias_var& set) {
  const YORRecord* record = YORRecord::GetMain();
  if (!YORIsSuccess(status) || !record || record->IsActive()) return;
  YORThrowError(kOutcomes(status == YORSolveStatus::Solved ? "SolvingSuccess" : "MissingSolutions"), nullptr,
                YORErrorSeverity::Information, set ? set->GetAlias() : " ");
}

// Blocks the caller until the thread has ended or its time is up. If the clock reads 300 ms on
// entry, the first sleep brings it to about 400 and the second lasts about 600. If it reads 950,
// the second sleep is skipped.
bool EndsSoon(YORThreads& thread, long long clock) {
  if (thread.HasEnded()) return true;
  YORSleep(kFirstWait);
  if (thread.HasEnded()) return true;
  if (const long long elapsed = YORGetTimes() - clock; elapsed < kLongestWait) {
    YORSleep(static_cast<int>(kLongestWait - elapsed));
  }
  return thread.HasEnded();
}

}  // namespace

// It warns the user when the answer is no.
bool YORVudSetOfEquationsEditorDlgR9::CheckIfCanBeEvaluated() {
  const bool isValid = ValidateText(YORValidateReportingErrors) == YORParseStatus::Valid;
  if (!isValid || !set_->IsComplete()) {
    Warn("MissingParametersWarning.Explanation");
    return false;
  }
  // all_of is true for an empty list, so a set with neither inputs nor outputs is refused as well.
  // Without inputs, at least one output must fail the IsFeatureBound test.
  if (Inputs().IsEmpty() && std::ranges::all_of(Outputs(), &IsFeatureBound)) {
    Warn("MissingIOParametersWarning.Explanation");
    return false;
  }
  return true;
}

// What the set itself says, before the editor's OK processing may have asked the user about it.
bool YORVudSetOfEquationsEditorDlgR9::SynchronizationFlag() const {
  // A relation without this attribute access counts as synchronous.
  const YORISpecAttrAccess_var attributes = relation_;
  return !attributes || (attributes->GetInteger(YORRYM_SPECATTR_relsynchrone) & kLowByte) != 0;
}

// Before that level every set of equations follows its inputs at once.
void YORVudSetOfEquationsEditorDlgR9::SettleSynchronization(bool flag) {
  relation_->SetSynchronous(!YORRymVersion12() || flag);
}

// Solve and Apply

void YORVudSetOfEquationsEditorDlgR9::OnAPPLYNotification() {
  // The former mode is captured before the next line can change it, and it comes back on each of
  // the returns below.
  const YORScopeExit restoreUpdateMode([this, former = GetUpdateMode()] { SetUpdateMode(former); });
  if (YORRymVersion13()) SetUpdateMode(false);
  const YORErrorScope errors;
  SetAllAttributes();
  YORApplicationFrame::SetBusyCursor();
  RemoveLastSemiColon();
  const bool synchronizes = SynchronizationFlag();
  if (!CheckIfCanBeEvaluated()) return;

  set_->ClearEditFlag();
  HandOverLists(Inputs(), Outputs());
  // As Apply, whichever button asked: the editor stays open.
  if (!OnOKNotificationWithReturnedInfos(GetDiaAPPLYNotification()).ok) return;
  // Nothing is solved within this call. The solve waits for the application to be idle, by which
  // time this handler has returned.
  SubscribeDelayedRun();
  // A request left over from an earlier stop would make DelayedRun skip SolveHere.
  set_->SetStopRequest(false);
  SettleSynchronization(synchronizes);
}

// Update mode is switched on just for this geometric update, then goes back to what it was.
void YORVudSetOfEquationsEditorDlgR9::OnAPPLYNotification2() {
  const YORScopeExit restoreUpdateMode([this, former = GetUpdateMode()] { SetUpdateMode(former); });
  SetUpdateMode(true);
  YOREditorContext::current_.GeometricUpdate();
}

// OK

void YORVudSetOfEquationsEditorDlgR9::OnOKNotification(YORCommand*, YORNotification* notification, void*) {
  YORApplicationFrame::SetBusyCursor();
  relation_->Deactivate();
  // Taken before Commit stores the new text, so that a refusal by the save check below can bring
  // the earlier body back.
  const std::function<void()> restoreSet = relation_->RememberBody();
  // The editor stays open with the cursor in the text when the input is refused.
  if (!Commit()) return SetFocusOnTextArea();
  if (GetUpdateMode()) YOREditorContext::current_.GeometricUpdate();

  if (const YORSafeSaveStatus status = YORRymParmServices::IsPDMSafeSavable(relation_); !status) {
    restoreSet();
    return YORPuxServices::ShowMessageIfNotPDMSafeSavable(this, status.message);
  }
  owesActivity_ = false;
  SendToFather(notification);
}

// Returns false when the text or the parameters are refused. The lists are handed over before the
// check, but the text and the options are stored only after it.
bool YORVudSetOfEquationsEditorDlgR9::Commit() {
  const YORErrorScope errors;
  RemoveLastSemiColon();
  HandOverLists(Inputs(), Outputs());
  // Read before StoreText and settled at the end, so that the steps between cannot change the
  // outcome.
  const bool synchronizes = SynchronizationFlag();
  if (!CheckIfCanBeEvaluated() || !StoreText(YORValidateReportingErrors)) return false;

  set_->ClearEditFlag();
  if (textArea_->GetText() != GetBody() && set_->EditFlag()) SubscribeDelayedRun();
  SetAllAttributes();
  set_->SetStopRequest(false);
  // OnOKNotification deactivated the relation before calling here, so it has to be made active
  // again if it was so when the editor opened.
  if (activeAtOpening_) relation_->Activate();
  SettleSynchronization(synchronizes);
  MarkAsUpdated();
  return true;
}

// The solve

void YORVudSetOfEquationsEditorDlgR9::SubscribeDelayedRun() {
  YORApplication::MainApplication()->Subscribe(YORApplication::Subscription::Idle, this, [this] { DelayedRun(); });
}

void YORVudSetOfEquationsEditorDlgR9::DelayedRun() {
  // Unsubscribing first makes this run once per subscription and not at every idle moment.
  YORApplication::MainApplication()->RemoveSubscribe(YORApplication::Subscription::Idle, this);
  // A solver thread is already at work on its own and only needs watching. Without one, the solve
  // runs here and blocks until it is done.
  if (const YORThreads_var thread = set_->GetSolverThread()) {
    WatchThread(thread);
  } else if (!set_->StopRequest()) {
    SolveHere();
  }
  UpdateInputsPanel();
}

void YORVudSetOfEquationsEditorDlgR9::SolveHere() {
  // The dialog can destroy itself when the user stops the solve, so it is held weakly and tested
  // again before it is dismissed.
  YORWeak<StopDialog> stopDialog;
  if (set_->StopMode()) {
    stopDialog = new StopDialog(set_);
    stopDialog->SetFather(this);
    stopDialog->Build();
  }

  const YORErrorScope errors;
  // An up-to-date relation needs no solve, so the unused dialog is dropped and no outcome is
  // shown.
  if (const YORISpecObject_var feature = relation_; feature->IsUpToDate()) return YORDiscard(stopDialog);
  {
    // The stop dialog's repaints let the user's clicks through, even before it shows.
    SetSensitive(false);
    // Runs at the closing brace, before ViewMessage, and also if Evaluate throws. Otherwise the
    // editor could stay insensitive.
    const YORScopeExit finish([&] {
      relation_->Deactivate();
      if (stopDialog) stopDialog->Dismiss();
      SetSensitive(true);
    });
    relation_->Activate();
    relation_->Evaluate();
  }
  ViewMessage(set_);
}

void YORVudSetOfEquationsEditorDlgR9::WatchThread(const YORThreads_var& thread) {
  if (EndsSoon(*thread, set_->GetSolverClock())) return ViewMessage(set_);

  auto* stopDialog = new StopDialog(set_, thread, set_->GetSolverClock());
  // Added before Build, because Build may find the thread ended and dismiss the dialog at once.
  // The outcome is shown when the dialog is deleted, whether the thread ended or the user stopped
  // it.
  AddCallback(this, stopDialog, YORCommand::Delete(), [this] {
    ViewMessage(set_);
    UpdateInputsPanel();
  });
  stopDialog->Build();
  stopDialog->Show();
}

// The outcome

void YORVudSetOfEquationsEditorDlgR9::ViewMessage(const YORIRymSetOfEquations_var& set) {
  const YORSolveStatus status = set ? set->GetStatus() : YORSolveStatus::None;
  YORSetOfEquationsTrace.Print("The solve ended with status " + std::to_string(static_cast<int>(status)));
  if (YORRymVersion13()) {
    // A null set has status None, so the set is not dereferenced here. NoSolution on a partial set
    // is shown as Partial.
    ViewDlgMessage(status == YORSolveStatus::NoSolution && set->IsPartial() ? YORSolveStatus::Partial : status);
    if (set && set->ErrorsMode()) {
      auto* results = new YORVudSoEResults(set);
      results->Build();
      // The results dialog takes the place of the success announcement. It is not kept here, since
      // its own OK and close handlers ask for its destruction.
      return results->Show();
    }
  }
  AnnounceSuccess(status, set);
}

void YORVudSetOfEquationsEditorDlgR9::ViewDlgMessage(YORSolveStatus status) {
  if (messageLabel_) messageLabel_->SetTitle(StatusText(status));
}
