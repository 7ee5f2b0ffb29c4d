#pragma once

#include <optional>

#include "Quillbook/host/toolkit/Lists.h"
#include "Quillbook/parameter-frames/YORRymValueControl.h"

class YORRymParamFrame;

// Lists the values of an enumeration, or else the authorized values, and then "Unset" for a parameter that has none.
// The frame handles the choice.
class YORRymValueCombo : public YORDlgCombo, public YORRymValueControl {
 public:
  YORRymValueCombo(YORDialog* father, const YORString& name, const YORIRymParm_var& parameter, YORRymParamFrame& frame);

  void Refresh() override;

  // Reading clears the selection.
  YORUnicodeString GetCurrentText() override;
  void SetCurrentText(const YORUnicodeString& text) override { SetSelect(FindLine(text)); }

  // What a line stands for: an enumeration's index, a number in internal units or an untranslated text.
  // None for "Unset" and for no line.
  std::optional<YORRymValue> ValueAt(int line) const;

 private:
  void FillMultipleValues();
  void Fill(const YORListValYORUnicodeString& lines);
  void SelectValue();

  YORRymParamFrame& frame_;
  YORIEnumere_var enumeration_;
  int valueCount_ = 0;  // the lines before "Unset"
};
