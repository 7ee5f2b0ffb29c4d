#pragma once

#include "Quillbook/host/toolkit/Controls.h"
#include "Quillbook/parameter-frames/YORRymValueControl.h"

// Edits a number between its bounds, in the display unit, and writes it all along a drag.
// The ends are those of the range at construction.
class YORRymSlider : public YORDlgSlider, public YORRymValueControl {
  YOR_CLASS(YORRymSlider, YORDlgSlider)
  YORRymSlider(YORDialog* father, const YORString& name, const YORIRymParm_var& parameter, bool horizontal,
               bool noJournaling);

  void Refresh() override;
  YORUnicodeString GetCurrentText() override;

  // What follows the number, such as a unit, is ignored.
  void SetCurrentText(const YORUnicodeString& text) override;

 private:
  void SetEnds(const YORValueOptions& options);
  double ModelToDisplay(double number) const;
  double DisplayToModel(double number) const;
  void OnDrag();
};
