#pragma once

#include "Quillbook/host/knowledge/Parameter.h"
#include "Quillbook/host/text/Catalog.h"

// What the value controls of a parameter frame share, beside the widget that each of them is.
class YORRymValueControl {
 public:
  virtual ~YORRymValueControl() = default;

  // It does not refresh. A user parameter given here is a reference, whose value the control leaves unshown.
  void SetParameter(const YORIRymParm_var& parameter);

  // Shows the parameter again.
  virtual void Refresh() = 0;

  // The widget's state as a text. Writing is silent, and ignores a text that the widget cannot show.
  virtual YORUnicodeString GetCurrentText() = 0;
  virtual void SetCurrentText(const YORUnicodeString& text) = 0;

 protected:
  explicit YORRymValueControl(const YORIRymParm_var& parameter, bool noJournaling = false);

  // The key "<class>.Self.Help" of the class's catalog.
  YORUnicodeString SelfHelp(const YORMsgCatalog& texts) const;

  bool IsOfKind(const YORIRymType_var& type) const { return parameter_->Type()->IsKindOf(type); }
  YORIRymMagnitude_var Magnitude() const { return parameter_->Type(); }

  // Makes the step one display unit, unless the parameter has a step of its own.
  void SetDefaultStep() const;

  // Takes a number in model units, and cuts it toward zero for an integer. False when no integer can hold it.
  static bool WriteNumber(const YORIRymParm_var& target, double number);

  void Journal(const YORIRymParm_var& written) const;

  YORIRymParm_var parameter_;
  bool isReference_ = false;

 private:
  bool isJournaled_;
};
