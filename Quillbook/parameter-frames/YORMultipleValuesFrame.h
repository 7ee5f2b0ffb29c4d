#pragma once

#include "Quillbook/host/knowledge/Parameter.h"
#include "Quillbook/host/toolkit.h"

class YORRymParamFrame;

// Edits a copy of the values that a text or a number is allowed to take. Nothing reaches the parameter before OnOK.
class YORMultipleValuesFrame : public YORDlgFrame {
  YOR_CLASS(YORMultipleValuesFrame, YORDlgFrame)
  YOR_RESOURCES(YORMultipleValuesFrame, YORDlgFrame)
  // Without a parameter the frame destroys itself. The publisher may be null.
  YORMultipleValuesFrame(YORDialog* father, YORIRymParm_var parameter, YORIParmPublisher_var publisher);

  // Writes the list. The parameter takes the first value when it had no list, or when its value was removed from it.
  void OnOK();

  // The list stays, unless texts give way to numbers or the reverse.
  void SetParam(YORIRymParm_var parameter);

  // Reads the list from the parameter again. E_FAIL without one.
  HRESULT RefreshDialogWithParmMultipleValues();

 private:
  enum class Content { None, Texts, Numbers };

  void BuildList();
  void BuildValueField();

  void AddValue();
  void OnRemove();
  void OnRemoveAll();
  void OnUp() { MoveSelectedBy(-1); }
  void OnDown() { MoveSelectedBy(1); }
  void MoveSelectedBy(int offset);

  void WriteTexts();
  void WriteNumbers();

  Content GetContent() const;
  YORRymValue ValueOf(const YORIRymParm_var& parameter) const;

  YORIRymParm_var parameter_;
  YORIParmPublisher_var publisher_;
  YORIRymParm_var newValue_;  // what the user types into
  YORRymParamFrame* valueFrame_ = nullptr;
  YORDlgSelectorList* list_ = nullptr;
  YORRymValue::List values_;  // one for each line: texts, or numbers in model units
  bool currentValueListed_ = false;
};
