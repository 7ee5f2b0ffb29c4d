#include "Quillbook/host/toolkit/Fields.h"

#include <algorithm>
#include <iomanip>
#include <limits>
#include <sstream>

namespace {

// With that many decimals, or else with as many digits as the number needs.
YORUnicodeString NumberText(double value, std::optional<int> decimals = std::nullopt) {
  std::ostringstream text;
  text.imbue(std::locale::classic());
  if (decimals) text << std::fixed;
  text << std::setprecision(decimals.value_or(std::numeric_limits<double>::digits10)) << value;
  return text.str();
}

}  // namespace

void YORDlgEditor::SetText(YORUnicodeString text, YORNotify notify) {
  const bool changed = Replace(std::move(text));
  committedText_ = text_;
  if (!changed || notify == YORNotify::No) return;
  RunInputCallback();
  Notify(GetEditModifyNotification());
}

void YORDlgEditor::SetIntegerValue(int value, YORNotify notify) {
  SetText(YORUnicodeString::FromNumber(value), notify);
}

void YORDlgEditor::SetRealValue(double value, YORNotify notify) { SetText(NumberText(value), notify); }

void YORDlgEditor::SetSelection(const YORTextSpan& span) {
  const int length = text_->Length();
  Change(selection_, YORTextSpan{std::clamp(span.start, 0, length), std::clamp(span.end, 0, length)});
}

YORUnicodeString YORDlgEditor::GetSelectedText() const {
  return text_->SubString(std::min(selection_.start, selection_.end), std::abs(selection_.end - selection_.start));
}

void YORDlgEditor::Input(const YORUnicodeString& text, int caret) {
  const bool changed = Replace(text);
  SetCaret(caret);
  if (!changed) return;

  // What the callback makes of the text is still the user's input, yet to be committed.
  const SharedText committed = committedText_;
  RunInputCallback();
  committedText_ = committed;
  if (IsMultiline()) Commit();
}

void YORDlgEditor::Commit() {
  const SharedText former = std::exchange(committedText_, text_);
  if (former != text_ && *former != *text_) Notify(GetEditModifyNotification());
}

bool YORDlgEditor::Replace(YORUnicodeString text) {
  if (text == *text_) return false;
  const SharedText former = std::exchange(text_, std::make_shared<const YORUnicodeString>(std::move(text)));
  Changed();
  SetCaret(GetCaret());
  OnTextReplaced(*former);
  return true;
}

void YORDlgEditor::RunInputCallback() {
  // The callback may replace both itself and the text, so it runs on copies: of the text, a share.
  const SharedText text = text_;
  if (const InputCallback callback = inputCallback_) callback(*text);
}

void YORDlgSpinner::SetValue(double value, YORNotify notify) {
  SetText(NumberText(WithinRange(value), range_ ? std::optional(range_->decimals) : std::nullopt), notify);
}

void YORDlgSpinner::SetButtonSensitive(Direction direction, bool sensitive) {
  Change(direction == Direction::Up ? upSensitive_ : downSensitive_, sensitive);
}

bool YORDlgSpinner::IsButtonSensitive(Direction direction) const {
  return direction == Direction::Up ? upSensitive_ : downSensitive_;
}

void YORDlgSpinner::Step(Direction direction) {
  const bool up = direction == Direction::Up;
  if (range_) SetValue(GetValue() + (up ? range_->step : -range_->step), YORNotify::Yes);
  Notify(up ? GetSpinnerBtnUpNotification() : GetSpinnerBtnDownNotification());
}

double YORDlgSpinner::WithinRange(double value) const {
  return range_ ? std::clamp(value, range_->minimum, range_->maximum) : value;
}
