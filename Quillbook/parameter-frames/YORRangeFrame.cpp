/*
 * Edits the two bounds of a real parameter in volatile parameters of the same type, each with its
 * own field, and compares them in model units. OnOK requires the bounds to be in order, then tests
 * the present value against them, and if it falls outside offers a replacement for the user to
 * confirm. The parameter is written only after those steps, so an answer of false leaves it as it
 * was.
 */
#include "Quillbook/parameter-frames/YORRangeFrame.h"

#include <algorithm>

#include "Quillbook/host/frame/Boxes.h"
#include "Quillbook/host/knowledge/Automation.h"
#include "Quillbook/host/knowledge/ParameterEditor.h"
#include "Quillbook/parameter-frames/YORModelNumbers.h"
#include "Quillbook/parameter-frames/YORRymParamFrame.h"

namespace {

constexpr YORMsgCatalog kTexts("YORRangeFrame");

// A number that YORAreSameNumber takes for equal passes too, so a value that rounding has put just
// above b still counts as inside.
bool IsAtMost(double a, double b) { return a < b || YORAreSameNumber(a, b); }

}  // namespace

YORRangeFrame::YORRangeFrame(YORDialog* father, YORIRymParm_var parameter)
    : YORDlgFrame(father, "RangeValues", YORDlgFraBare), parameter_(std::move(parameter)) {
  const YORValueOptions* options = parameter_->Options();
  YORRange range = options ? options->Range() : YORRange();
  // With no bound at all, both fields start at the present value: 5 gives the range 5 to 5, which
  // already admits it.
  if (!range.lower.Exists() && !range.upper.Exists())
    range.lower.value = range.upper.value = YORModelValueOf(parameter_);

  lower_ = AddBound("InfRange", range.lower.value, 0);
  upper_ = AddBound("SupRange", range.upper.value, 1);
}

YORIRymParm_var YORRangeFrame::AddBound(const YORString& name, double value, int row) {
  const YORIRymParm_var bound = YORParmDictionary::GetVolatileFactory()->CreateParameter(parameter_->Type(), name);
  YORSetModelValue(bound, value);
  YORRymParamFrame* field =
      YORIRymParamFrame_var(bound)->CreateParamFrame(nullptr, this, YORRymWithSpinner | YORRymNoCxtMenu, name);
  field->SetLabelName(kTexts(name + ".Label"));
  field->SetGridConstraints({row, 0});
  return bound;
}

bool YORRangeFrame::OnOK() {
  // Propose dereferences the options without a test, as WriteRange may, so this return has to stay
  // ahead of both.
  if (!parameter_->Options()) return false;
  if (!IsAtMost(YORModelValueOf(lower_), YORModelValueOf(upper_))) {
    ShowError("YORRangeFrame.InvalidRangeWarning_.Text", "YORRangeFrame.InvalidRangeWarning_.Title");
    return false;
  }
  if (Admits(YORModelValueOf(parameter_))) {
    WriteRange();
    return true;
  }

  const std::optional<Proposal> proposal = Propose();
  if (!proposal) {
    ShowError("YORRangeFrame.ImpossibleRangeWarning_.Text", "YORRangeFrame.ImpossibleRangeWarning_.Title");
  }
  if (!proposal || !Confirm(*proposal)) return false;

  // In this order, because the former range may not admit the new value.
  WriteRange();
  YORPutModelValue(parameter_, proposal->value);
  return true;
}

bool YORRangeFrame::Admits(double value) const {
  return IsAtMost(YORModelValueOf(lower_), value) && IsAtMost(value, YORModelValueOf(upper_));
}

std::optional<YORRangeFrame::Proposal> YORRangeFrame::Propose() const {
  const YORRawColldouble& allowed = parameter_->Options()->AuthorizedNumbers();
  if (allowed.IsEmpty()) {
    // The bounds are in order and the value lies outside them, so it is either under the lower or
    // over the upper. With bounds 2 and 8, a value of 1 is offered 2 and a value of 9 is offered
    // 8.
    const YORIRymParm_var& nearest = YORModelValueOf(lower_) > YORModelValueOf(parameter_) ? lower_ : upper_;
    return Proposal{YORModelValueOf(nearest), nearest->Show()};
  }
  // The first number in list order wins, not the closest. With 1, 5 and 7 allowed and bounds 4 and
  // 8, a value of 9 is offered 5.
  const auto found = std::ranges::find_if(allowed, [this](double number) { return Admits(number); });
  if (found == allowed.end()) return std::nullopt;
  return Proposal{*found, YORShowBriefly(*found)};
}

bool YORRangeFrame::Confirm(const Proposal& proposal) {
  const YORUnicodeString range = "[" + lower_->Show() + ", " + upper_->Show() + "]";
  return YORShowBox(this, "confirmation", YORDlgNfyYesNo,
                    kTexts("YORRangeFrame.RangeConfirmation_.Text", parameter_->Show(), range, proposal.text),
                    kTexts("YORRangeFrame.RangeConfirmation_.Title")) == YORAnswer::Yes;
}

void YORRangeFrame::ShowError(const char* textKey, const char* titleKey) {
  YORShowBox(this, "error", YORDlgNfyWarning, kTexts(textKey), kTexts(titleKey));
}

void YORRangeFrame::WriteRange() {
  const double lower = YORModelValueOf(lower_);
  const double upper = YORModelValueOf(upper_);
  if (const OrvelRealParam_var automation = parameter_) {
    automation->SetLowerBound(lower);
    automation->SetUpperBound(upper);
  } else {
    parameter_->Options()->SetRange({{lower, YORBoundKind::Inclusive}, {upper, YORBoundKind::Inclusive}});
  }
}
