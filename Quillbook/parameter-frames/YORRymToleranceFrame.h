#pragma once

#include "Quillbook/host/knowledge/Parameter.h"
#include "Quillbook/host/toolkit.h"

// The maximum and the minimum of a parameter's tolerance. Each change is written at once, whatever its sign or order.
class YORRymToleranceFrame : public YORDlgFrame {
  YOR_CLASS(YORRymToleranceFrame, YORDlgFrame)
  YOR_RESOURCES(YORRymToleranceFrame, YORDlgFrame)
  YORRymToleranceFrame(YORDialog* father, const YORIRymParm_var& parameter, YORDlgStyle style, const YORString& name);

  YORIRymParm_var Parameter() const { return parameter_; }

  // From the fields to the tolerance, and the reverse.
  void Apply();
  void Refresh();

  // In model units.
  void SetDoubleMinimumTolerance(double tolerance);
  void SetDoubleMaximumTolerance(double tolerance);

  // The frame takes no tolerance as text: these two ignore it.
  void SetTextMinimumTolerance(const YORUnicodeString&) {}
  void SetTextMaximumTolerance(const YORUnicodeString&) {}

 private:
  void AddField(const YORIRymParm_var& value, const YORString& name, const YORString& key);
  void ModifyMinimumTolerance();
  void ModifyMaximumTolerance();

  template <class Setter>
  void Write(Setter set);

  YORIRymParm_var parameter_;
  YORIParmTolerance_var tolerance_;  // null for a parameter that can have none
  YORIRymParm_var minimum_;
  YORIRymParm_var maximum_;
};
