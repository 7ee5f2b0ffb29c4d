#pragma once

#include <optional>

#include "Quillbook/host/knowledge/Parameter.h"
#include "Quillbook/host/toolkit.h"

// Two inclusive bounds for a real parameter, for other modules' dialogs. Nothing reaches the parameter before OnOK.
class YORRangeFrame : public YORDlgFrame {
  YOR_CLASS(YORRangeFrame, YORDlgFrame)
  YOR_RESOURCES(YORRangeFrame, YORDlgFrame)
  YORRangeFrame(YORDialog* father, YORIRymParm_var parameter);

  // Writes the range, and with it a value inside if the present one is not and the user agrees.
  // False when nothing was written: the owner should then stay open.
  bool OnOK();

 private:
  struct Proposal {
    double value;  // in model units
    YORUnicodeString text;
  };

  YORIRymParm_var AddBound(const YORString& name, double value, int row);
  std::optional<Proposal> Propose() const;
  bool Confirm(const Proposal& proposal);
  void ShowError(const char* textKey, const char* titleKey);
  void WriteRange();

  bool Admits(double value) const;

  YORIRymParm_var parameter_;
  YORIRymParm_var lower_;
  YORIRymParm_var upper_;
};
