/*
 * Fills a drop-down with the values a parameter may take and translates between lines, which count
 * from 0, and values, whose positions count from 1. Refresh rebuilds the list where needed and
 * selects the current value; ValueAt goes the other way, from line to value. Both rely on
 * valueCount_, which is also the index of the "Unset" line.
 */
#include "Quillbook/parameter-frames/YORRymValueCombo.h"

#include <algorithm>

#include "Quillbook/core/YORPuxServices.h"
#include "Quillbook/parameter-frames/YORRymParamFrame.h"

namespace {

constexpr int kMostVisibleLines = 12;

int DropDownWidthFor(const YORListValYORUnicodeString& lines) {
  constexpr int kShortestUnscaled = 11;
  constexpr int kLongestUnscaled = 19;
  constexpr double kScale = 0.7;

  int longest = 0;
  for (const YORUnicodeString& line : lines) longest = std::max(longest, line.Length());
  // Only lengths from 11 to 19 are taken as they are: 15 gives 15, while 8 gives 5 and 22 gives
  // 15, since the cast drops the fraction.
  return longest >= kShortestUnscaled && longest <= kLongestUnscaled ? longest : static_cast<int>(longest * kScale);
}

}  // namespace

YORRymValueCombo::YORRymValueCombo(YORDialog* father, const YORString& name, const YORIRymParm_var& parameter,
                                   YORRymParamFrame& frame)
    : YORDlgCombo(father, name, YORDlgCmbDropDown),
      YORRymValueControl(parameter),
      frame_(frame),
      enumeration_(parameter->Type()) {
  if (enumeration_) Fill(enumeration_->ValueNames());
}

void YORRymValueCombo::Refresh() {
  if (!enumeration_) FillMultipleValues();
  // HasLine keeps a second "Unset" from being added when an enumeration, whose lines are not
  // refilled, is refreshed again.
  if (!parameter_->HasValue() && !HasLine(valueCount_)) AddLine(YORRymParamFrame::NlsFile_("Unset"));
  ClearSelect();
  SelectValue();
}

void YORRymValueCombo::FillMultipleValues() {
  // A parameter without an enumeration must have options here, as the pointer is used unchecked.
  const YORValueOptions& options = *parameter_->Options();
  YORListValYORUnicodeString lines;
  for (int position = 1; position <= options.AuthorizedTexts().Size(); ++position) {
    lines.Append(YORPuxServices::GetNLSUdfParameterValue(parameter_, position));
  }
  for (const double number : options.AuthorizedNumbers()) lines.Append(frame_.ShowModelNumber(number));
  if (lines.IsEmpty()) lines.Append(frame_.ParamValueForCombo());
  Fill(lines);
  SetVisibleTextHeight(std::min(lines.Size(), kMostVisibleLines));
}

void YORRymValueCombo::Fill(const YORListValYORUnicodeString& lines) {
  SetLines(lines);
  SetDropDownTextWidth(DropDownWidthFor(lines));
  valueCount_ = lines.Size();
}

void YORRymValueCombo::SelectValue() {
  const YORRymValue& value = parameter_->Value();
  if (!value.IsSet()) return SetSelect(valueCount_);
  if (enumeration_) return SetSelect(value.AsInteger() - 1);
  if (value.IsNumber()) return SetCurrentText(frame_.ParamValueForCombo());
  SetSelect(parameter_->Options()->AuthorizedTexts().Locate(value.AsText()) - 1);
}

YORUnicodeString YORRymValueCombo::GetCurrentText() {
  const YORUnicodeString text = GetSelectedText();
  ClearSelect();
  return text;
}

std::optional<YORRymValue> YORRymValueCombo::ValueAt(int line) const {
  const int position = line + 1;
  if (enumeration_) return enumeration_->ValueNames().HasPosition(position) ? std::optional(position) : std::nullopt;

  const YORValueOptions& options = *parameter_->Options();
  if (options.AuthorizedTexts().HasPosition(position)) return options.AuthorizedTexts()[position];
  if (!options.AuthorizedNumbers().HasPosition(position)) return std::nullopt;
  return YORVudServices::ModelToMKS(options.AuthorizedNumbers()[position], parameter_->Type());
}
