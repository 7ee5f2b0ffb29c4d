#pragma once

#include "Quillbook/host/knowledge/ParameterServices.h"

class YORRymParamFrame;
class YORRymValueCombo;

// Turns one change in a frame's value control into a change of the document, or tells the user why it cannot be.
class YORRymValueChange {
 public:
  explicit YORRymValueChange(YORRymParamFrame& frame) : frame_(frame) {}

  // False when there was no value to handle: the frame is empty, or the text was a shortcut.
  bool Handle();

  // For the combo of an enumeration.
  void OnComboSelectionChanged(const YORRymValueCombo& combo);

 private:
  bool AcceptsChange() const;
  void HandleChoice(YORRymValueCombo& combo);

  // "=" and "=name" make a formula; "&" and "&name" point a shared frame at another parameter.
  bool RunShortcut();
  bool RunFormulaShortcut();
  bool RunReferenceShortcut();
  bool AllowsQuickFormula() const;
  YORIRymParm_var FindInCurrentSet(const YORUnicodeString& name) const;
  void CreateNameFormula(const YORIRymParm_var& input);

  void Valuate(const YORRymValue& value);
  bool IsClear(const YORRymVRC& result) const;
  YORIRymParm_var GetParmToModify();
  void Announce(const YORIRymParm_var& written);

  void ShowMessages(const YORRymVRC& result);
  YORUnicodeString LimitMessage(const YORRymVRC& result) const;
  void OpenFormatWarning(const YORUnicodeString& text);

  YORRymParamFrame& frame_;
  YORUnicodeString text_;
};
