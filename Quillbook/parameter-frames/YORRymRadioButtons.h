#pragma once

#include <vector>

#include "Quillbook/host/toolkit/Controls.h"
#include "Quillbook/parameter-frames/YORRymValueControl.h"

// One button for each value of an enumeration, or for each authorized value. It writes the parameter itself.
class YORRymRadioButtons : public YORDlgFrame, public YORRymValueControl {
  YOR_CLASS(YORRymRadioButtons, YORDlgFrame)
  YORRymRadioButtons(YORDialog* father, const YORString& name, const YORIRymParm_var& parameter, bool horizontal,
                     bool noJournaling);

  // It makes new buttons when the values on offer have changed.
  void Refresh() override;

  // The title of the current button. An enumeration's value may also be given by its description.
  YORUnicodeString GetCurrentText() override;
  void SetCurrentText(const YORUnicodeString& text) override;

 private:
  struct Choices {
    YORListValYORUnicodeString titles;
    YORRawColldouble values;  // parallel to the titles; only for numbers
  };

  Choices ComputeTitlesAndValues() const;
  void CreateButtons();
  void CreateSingleValueButton();
  void SelectButton(int position);
  void ShowValue();
  void OnButtonSelected(int position);
  bool Write(int position);

  YOROrientation orientation_;
  Choices choices_;
  YORDlgFrame* buttonsFrame_ = nullptr;
  YORListVal<YORDlgRadioButton*> buttons_;
  int current_ = 0;  // from 1; 0 for none
};
