/*
 * Parses the text after a pause in typing or on request, and shows the result as a tip and through
 * the show-line button. A timeout leads to ParseOnTimeOutDetected, which tries the relation's own
 * parameters and then the known ones, possibly after a second pause. autoParseActive_ and closing_
 * gate the parse, and parsePostponed_ carries the wait from one timeout to the next.
 */
#include "Quillbook/expression-editor/YORVudEditorDlg.h"
#include "Quillbook/host/commands/Application.h"
#include "Quillbook/host/commands/Notifier.h"
#include "Quillbook/host/frame/Boxes.h"

namespace {

constexpr int kTypingPause = 1000;
constexpr int kImmediately = 1;

// With so many known parameters, a parse against all of them waits for a second pause.
constexpr int kManyParameters = 2000;

}  // namespace

int YORVudEditorDlg::ParseDelay() {
  // Read once and then fixed, so RemoveParseTimeOut passes the same delay that AddParseTimeOut
  // registered with.
  static const int delay = YORGetEnv("TestEditorParse") ? kImmediately : kTypingPause;
  return delay;
}

void YORVudEditorDlg::AddParseTimeOut() {
  // Removing the old timeout first restarts the pause instead of queuing a second parse.
  RemoveParseTimeOut();
  if (!autoParseActive_) return;
  YORApplication::MainApplication()->AddTimeOut(ParseDelay(), this, [this] { OnTimeOutDetected(); });
}

void YORVudEditorDlg::RemoveParseTimeOut() {
  YORApplication::MainApplication()->RemoveTimeOut(ParseDelay(), this);
  YORApplication::MainApplication()->RemoveSubscribe(YORApplication::Subscription::Idle, this);
}

void YORVudEditorDlg::OnTimeOutDetected() {
  YORNotifier::SetTransactionMode(YORNotifier::TransactionMode::Suspended);
  // Runs on each way out, exceptions included, so the notifier cannot stay suspended.
  const YORScopeExit resume([] { YORNotifier::SetTransactionMode(YORNotifier::TransactionMode::Normal); });
  ParseOnTimeOutDetected(/*forced=*/false);
}

YORParseStatus YORVudEditorDlg::ValidateText(YORValidationFlags flags) {
  return textArea_->ValidateText(knownParameters_, publisher_, flags);
}

void YORVudEditorDlg::ParseOnTimeOutDetected(bool forced) {
  if (!autoParseActive_ || closing_) return;
  YORVudServices::EnableParseForced();  // an editor that was opened from this one has switched it off
  try {
    // Returning here leaves parsePostponed_ set, which tells the next timeout to go through with
    // the full parse.
    if (!ParseInStages(forced)) return;
    if (autoParseCheck_) ShowParseResult();
  } catch (const YORError&) {
    // The user did not ask for this parse, and OK will meet the same error.
  }
  parsePostponed_ = false;
}

// Tries the relation's own parameters first, since they are few. False when the rest is postponed.
bool YORVudEditorDlg::ParseInStages(bool forced) {
  if (!relation_) {
    lastParseStatus_ = ValidateText(YORValidateKeepingErrors);
    OnParse(lastParseStatus_);
    return true;
  }

  // Preset so that an empty list of own parameters leads on to the known ones.
  lastParseStatus_ = YORParseStatus::Invalid;
  if (const YORListValYORBaseUnknown_var own = relation_->Parameters(); !own.IsEmpty()) ParseInBackground(own);
  if (lastParseStatus_ != YORParseStatus::Invalid) return true;

  // With 2000 known parameters, the first timeout sets the flag and waits again, and the second
  // parses against them. With 1999 the full parse follows at once, as it does when forced or
  // incremental.
  if (!forced && !parsePostponed_ && !IsIncremental() && knownParameters_.Size() >= kManyParameters) {
    parsePostponed_ = true;
    AddParseTimeOut();
    return false;
  }
  ParseInBackground(knownParameters_);
  return true;
}

void YORVudEditorDlg::ParseInBackground(const YORListValYORBaseUnknown_var& parameters) {
  lastParseStatus_ =
      textArea_->ValidateText(parameters, publisher_, YORValidateKeepingErrors | YORValidateWithoutCycleCheck);
  OnParse(lastParseStatus_);
}

void YORVudEditorDlg::ShowParseResult() {
  const bool isGood = lastParseStatus_ != YORParseStatus::Invalid || IsAcceptedEmptyText();
  SmartShowError(isGood ? kTexts("ParseOK") : textArea_->GetLastTextError());
  showLineButton_->SetSensitive(!isGood);
}

void YORVudEditorDlg::SmartShowError(const YORUnicodeString& text) {
  YORShowBox(YORMainWindow(GetFatherWindow()), "SmartShowError", YORDlgNfyTip, text, text);
  SetFocusOnTextArea();
}

// Whether auto-parse is on or not.
void YORVudEditorDlg::ParseOnce() {
  // ParseOnTimeOutDetected returns at once while auto-parse is off, so it is switched on for this
  // call only. The parse is forced because a postponed one would come after the old value is back
  // and do nothing.
  const YORScopedValue active(autoParseActive_, true);
  ParseOnTimeOutDetected(/*forced=*/true);
}

void YORVudEditorDlg::OnAutoParseSwitched() {
  autoParseActive_ = autoParseCheck_->IsChecked();
  SetPreferred(kAutoParsePreference, autoParseActive_);
  ShowSwitchIcons();
  if (autoParseActive_) {
    ParseOnTimeOutDetected(/*forced=*/true);
  } else {
    showLineButton_->SetSensitive(true);
  }
}

void YORVudEditorDlg::OnShowErrorLineButtonPushed() {
  if (!autoParseActive_) {
    ParseOnce();
    // A good parse has just disabled the button, but with auto-parse off it must remain available
    // for the next request.
    showLineButton_->SetSensitive(true);
  }
  SelectErrorLine();
  // With auto-parse off, ParseOnce has already shown the tip.
  if (autoParseActive_) SmartShowError(textArea_->GetLastTextError());
}

void YORVudEditorDlg::SelectErrorLine() {
  const int line = textArea_->GetLastLineErrorNumber(/*show=*/true);
  if (gotoLineField_ && line != YORRymParseError::kNoLine) gotoLineField_->SetIntegerValue(line);
}
