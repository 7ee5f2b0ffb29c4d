#pragma once

#include "Quillbook/host/frame/ApplicationFrame.h"
#include "Quillbook/host/knowledge/Scripts.h"
#include "Quillbook/host/toolkit.h"

// Collects an input for each argument of a script: a typed value or a picked feature.
// Its OK reaches the father only once none is lacking.
class YORPuxSelectScriptInputs : public YORFrmDialog {
  YOR_CLASS(YORPuxSelectScriptInputs, YORFrmDialog)
  YOR_RESOURCES(YORPuxSelectScriptInputs, YORFrmDialog)
  YORPuxSelectScriptInputs();

  void Build() override;
  void SetInputs(const YORListValYORUnicodeString& names);
  void FillList(const YORListValYORUnicodeString& names);

  // With a script, OK runs it.
  void SetScript(const YORIVudVBScript_var& script) { script_ = script; }

  // An input has a feature or a value, never both.
  const YORListValYORUnicodeString& GetValues() const { return values_; }
  const YORListValYORBaseUnknown_var& GetFeatures() const { return features_; }

  void OnBaseSelection(const YORBaseDispatch_var& picked);

 protected:
  virtual void OnInputsSelection();
  virtual void OnOK();
  virtual void OnValueEditorChanged();

 private:
  void SetCurrentInput(const YORUnicodeString& value, const YORBaseUnknown_var& feature, const YORUnicodeString& shown);
  bool SelectNextInput();
  bool IsAnInputLacking() const;
  void RunScript();

  YORDlgEditor* valueEditor_ = nullptr;
  YORDlgMultiList* inputsList_ = nullptr;
  int currentLine_ = YORNoLine;
  int inputCount_ = 0;
  YORListValYORBaseUnknown_var features_;
  YORListValYORUnicodeString values_;
  YORIVudVBScript_var script_;
};
