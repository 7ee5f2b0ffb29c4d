#pragma once

#include "Quillbook/host/knowledge/Unit.h"
#include "Quillbook/host/toolkit/Fields.h"

// A field "Value" for a number in internal units. A text that is no value of the magnitude gives way to the last one.
class YORRymUnitFrame : public YORDlgFrame {
  YOR_CLASS(YORRymUnitFrame, YORDlgFrame)
  YORRymUnitFrame(YORDialog* parent, YORString name);

  // Without a magnitude it is a plain real. A null unit stands for the magnitude's display unit.
  void Set(const YORIRymMagnitude_var& magnitude, double value, const YORIRymUnit_var& unit);
  double GetValue() const { return value_; }

 private:
  void Read();
  void ShowValue();

  YORDlgEditor* field_;
  YORIRymType_var type_ = YORParmDictionary::RealType();
  YORIRymUnit_var unit_;
  double value_ = 0;
};
