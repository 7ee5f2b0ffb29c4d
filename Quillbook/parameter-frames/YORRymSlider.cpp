/*
 * Lets the user drag a number between the ends of its range and writes the position at each drag
 * notification. Ends and steps are computed in model units, while the slider itself works in the
 * display unit, so values are converted through MKS on the way in and out. After a write the
 * slider is set again from the parameter's shown text.
 */
#include "Quillbook/parameter-frames/YORRymSlider.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <utility>

#include "Quillbook/host/knowledge/Errors.h"
#include "Quillbook/parameter-frames/YORRymParamFrame.h"

namespace {

constexpr int kDecimals = 6;
constexpr int kSignificantDigits = 6;
constexpr double kFarthestEnd = 3.4e+38;

// By how much an end stays inside a bound that is exclusive or fixed.
constexpr double kMargin = 1.0;

// `inward` is 1 for the lower bound and -1 for the upper one.
double EndAt(const YORBound& bound, int inward, double margin) {
  // A missing lower bound gives -3.4e+38 and a missing upper one +3.4e+38.
  if (!bound.Exists()) return -inward * kFarthestEnd;
  const double end = bound.kind == YORBoundKind::Inclusive ? bound.value : bound.value + inward * margin;
  return std::clamp(end, -kFarthestEnd, kFarthestEnd);
}

std::pair<double, double> EndsOf(const YORRange& range) {
  const auto ends = [&](double margin) {
    return std::pair(EndAt(range.lower, 1, margin), EndAt(range.upper, -1, margin));
  };
  // Exclusive bounds 0 and 10 give the ends 1 and 9. Exclusive bounds 0 and 1 would cross, as 1
  // and 0, so the margin is dropped and the ends are 0 and 1.
  const auto moved = ends(kMargin);
  return moved.first <= moved.second ? moved : ends(0);
}

// A length of 10 with a step of 0.5 gives 20. The clamp keeps a huge quotient within int before
// the cast, and a step of zero or less gives 1.
int StepCount(double length, double step) {
  constexpr double kMost = std::numeric_limits<int>::max();
  return step > 0 ? static_cast<int>(std::clamp(length / step, 1.0, kMost)) : 1;
}

}  // namespace

YORRymSlider::YORRymSlider(YORDialog* father, const YORString& name, const YORIRymParm_var& parameter, bool horizontal,
                           bool noJournaling)
    : YORDlgSlider(father, name, horizontal ? YORDlgHorizontal : YORDlgVertical),
      YORRymValueControl(parameter, noJournaling) {
  SetDecimalPoint(kDecimals);
  SetHelp(SelfHelp(YORMsgCatalog(ClassName())));
  if (const YORValueOptions* options = parameter_->Options()) SetEnds(*options);
  SetDefaultStep();
  On(this, GetSliderDragNotification(), &YORRymSlider::OnDrag);
  Refresh();
}

void YORRymSlider::SetEnds(const YORValueOptions& options) {
  const auto [lower, upper] = EndsOf(options.Range());
  // The count comes from the model-unit length because the step is in model units too; only the
  // ends are converted.
  SetRange({ModelToDisplay(lower), ModelToDisplay(upper), StepCount(upper - lower, options.Step())});
}

double YORRymSlider::ModelToDisplay(double number) const {
  // Without a magnitude there is no unit, and the number passes unchanged, here and in
  // DisplayToModel.
  if (!Magnitude()) return number;
  return Magnitude()->DisplayUnit()->FromInternal(YORVudServices::ModelToMKS(number, parameter_->Type()));
}

double YORRymSlider::DisplayToModel(double number) const {
  if (!Magnitude()) return number;
  return YORVudServices::MKSToModel(Magnitude()->DisplayUnit()->ToInternal(number), parameter_->Type());
}

void YORRymSlider::Refresh() {
  if (!isReference_) SetCurrentText(parameter_->Show());
}

YORUnicodeString YORRymSlider::GetCurrentText() {
  return YORRymNumbersDisplay::DoubleToUString(GetCurrentValue(), kSignificantDigits);
}

void YORRymSlider::SetCurrentText(const YORUnicodeString& text) {
  // Trimmed because from_chars does not skip leading spaces. "12.5mm" gives 12.5, and a text that
  // does not start with a number leaves the slider where it was.
  const std::string digits = text.Trimmed().Utf8();
  double number = 0;
  if (std::from_chars(digits.data(), digits.data() + digits.size(), number).ec == std::errc()) SetCurrentValue(number);
}

void YORRymSlider::OnDrag() {
  if (!parameter_->Options()) return;
  {
    const YORErrorScope errors;
    // With equivalent dimensions the value written is theirs, while Refresh still reads
    // parameter_.
    const YORIRymParm_var target = YORParameterToWrite(parameter_);
    if (WriteNumber(target, DisplayToModel(GetCurrentValue()))) YORRymParamFrame::DispatchModifyEvent(target);
    Journal(target);
    // Also runs after a refused write, to bring the slider back to the parameter's value.
    Refresh();
  }
  SendToFather(GetSliderDragNotification());
}
