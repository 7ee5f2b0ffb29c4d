/*
 * Shows the time a solve has taken and lets the user stop it. With a thread, a timer started in
 * Build refreshes the time and closes the dialog once the thread has ended. Without one, the solve
 * runs in the caller, and the set's progress events drive the refresh. Both paths end in
 * UpdateElapsedTimeLabel, which also brings up a dialog that is still hidden after a short while.
 */
#include "Quillbook/relation-editors/YORVudStopSolvingSetOfEquationsDlg.h"

#include <chrono>

#include "Quillbook/host/commands/Application.h"
#include "Quillbook/host/frame/ApplicationFrame.h"
#include "Quillbook/host/knowledge/Switches.h"

namespace {

using Dlg = YORVudStopSolvingSetOfEquationsDlg;

constexpr int kTick = 1000;
// In milliseconds. At 700 the dialog is still hidden, and at 701 it appears.
constexpr unsigned kLongestUnseenSolve = 700;

enum Row { kElapsedRow, kRemainingRow, kSolutionsRow };
enum Column { kTitleColumn, kHoursColumn, kFirstColonColumn, kMinutesColumn, kSecondColonColumn, kSecondsColumn };

// Pads a single digit, so 7 gives "07" and 12 stays "12".
YORUnicodeString TwoDigits(long long number) {
  const YORUnicodeString digits = YORUnicodeString::FromNumber(number);
  return digits.Length() == 1 ? "0" + digits : digits;
}

}  // namespace

YORVudStopSolvingSetOfEquationsDlg::YORVudStopSolvingSetOfEquationsDlg(YORIRymSetOfEquations_var set,
                                                                       YORThreads_var thread, long long clock)
    : YORDlgDialog(YORMainWindow(), "YORVudStopSolvingSetOfEquationsDlg",
                   YORDlgWndModal | YORDlgWndOK | YORDlgGridLayout),
      set_(std::move(set)),
      thread_(std::move(thread)),
      clock_(clock) {}

void YORVudStopSolvingSetOfEquationsDlg::Build() {
  elapsed_ = AddTimeRow(kElapsedRow, "");
  // The remaining time and the solution count appear only for a set with more than one search.
  // Otherwise solutions_ stays null, and the update methods go by that.
  if (YORRymVersion13() && set_ && set_->GetSearchCount() > 1) {
    remaining_ = AddTimeRow(kRemainingRow, "exp");
    Add<YORDlgLabel>({kSolutionsRow, kTitleColumn}, "SolLabel");
    // kSecondsColumn is 5, so the label spans columns 1 to 5, the full width of the time above it.
    solutions_ =
        Add<YORDlgLabel>({.row = kSolutionsRow, .column = kHoursColumn, .columnSpan = kSecondsColumn}, "SolValue");
  }
  SetGridColumnResizable(kTitleColumn);
  SetButtonTitle(YORDlgButton::OK, kTexts("Stop"));

  On(this, GetDiaOKNotification(), &Dlg::OnStopNotification);
  On(this, GetWindCloseNotification(), &Dlg::OnStopNotification);
  if (set_) AddCallback(this, set_.get(), YORIRymSetOfEquations::ProgressEvent(), &Dlg::OnUpdate);

  if (thread_) EachSecond();
  UpdateElapsedTimeLabel(0);
}

// The prefix keeps the widget names of the two rows apart, as in "Hours" and "expHours".
Dlg::TimeLabels YORVudStopSolvingSetOfEquationsDlg::AddTimeRow(int row, const YORString& prefix) {
  const auto add = [&](Column column, const char* name) { return Add<YORDlgLabel>({row, column}, prefix + name); };
  add(kTitleColumn, "TitleLabel");
  add(kFirstColonColumn, "FirstColon")->SetTitle(kTexts("FirstColon.Title"));
  add(kSecondColonColumn, "SecondColon")->SetTitle(kTexts("SecondColon.Title"));
  return {add(kHoursColumn, "Hours"), add(kMinutesColumn, "Minutes"), add(kSecondsColumn, "Seconds")};
}

void YORVudStopSolvingSetOfEquationsDlg::Dismiss() {
  Hide();
  // The destruction is delayed because this is called from the dialog's own handlers, which must
  // be able to return first.
  RequestDelayedDestruction();
}

void YORVudStopSolvingSetOfEquationsDlg::EachSecond() {
  if (!ThreadRuns()) return Dismiss();
  UpdateElapsedTimeLabel(static_cast<unsigned>(YORGetTimes() - clock_));
  // Each call asks for the next, so the chain ends with the call that finds the thread ended.
  YORApplication::MainApplication()->AddTimeOut(kTick, this, [this] { EachSecond(); });
}

void YORVudStopSolvingSetOfEquationsDlg::OnStopNotification() {
  if (ThreadRuns()) thread_->Kill();
  // This request is how a solve without a thread learns of the stop. It stays set until the next
  // Apply or OK clears it.
  if (set_) set_->SetStopRequest(true);
  Dismiss();
}

void YORVudStopSolvingSetOfEquationsDlg::OnUpdate() {
  if (!set_) return UpdateElapsedTimeLabel(0);
  if (set_->StopRequest()) return Dismiss();
  const unsigned elapsed = set_->GetElapsedTime();
  UpdateSolutionsLabel(set_->GetSolutionCount());
  // The values are unsigned, so a plain subtraction would wrap once the solve outlasts its
  // estimate. With 3000 expected and 5000 elapsed, the maximum is 5000 and the remainder 0.
  UpdateExpectedTimeLabel(std::max(set_->GetExpectedTime(), elapsed) - elapsed);
  UpdateElapsedTimeLabel(elapsed);
}

void YORVudStopSolvingSetOfEquationsDlg::UpdateElapsedTimeLabel(unsigned milliseconds) {
  elapsed_.Show(milliseconds);
  if (!IsShown() && milliseconds > kLongestUnseenSolve) Show();
  YORInteractiveApplication::MainApplication()->UpdateDisplay();
}

void YORVudStopSolvingSetOfEquationsDlg::UpdateExpectedTimeLabel(unsigned milliseconds) {
  // remaining_ has labels only when solutions_ does, since Build creates them together.
  if (solutions_) remaining_.Show(milliseconds);
}

void YORVudStopSolvingSetOfEquationsDlg::UpdateSolutionsLabel(unsigned count) {
  if (solutions_) solutions_->SetTitle(YORUnicodeString::FromNumber(count));
}

// 3725000 ms shows as 1, 02 and 05, and any part of a second is dropped. Hours are not padded and
// run on past 24.
void YORVudStopSolvingSetOfEquationsDlg::TimeLabels::Show(unsigned milliseconds) const {
  const std::chrono::hh_mm_ss time{std::chrono::milliseconds(milliseconds)};
  hours->SetTitle(YORUnicodeString::FromNumber(time.hours().count()));
  minutes->SetTitle(TwoDigits(time.minutes().count()));
  seconds->SetTitle(TwoDigits(time.seconds().count()));
}
