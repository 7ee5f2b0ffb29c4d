#pragma once

#include "Quillbook/host/knowledge/Type.h"
#include "Quillbook/host/toolkit.h"

class YORSettingRepository;

// A push button beside a combo of the types that a new parameter can have. It opens on the type chosen last.
// It creates nothing: the father binds the button, and the combo if it cares, and asks for TypeSelected.
class YORCreateParamButton : public YORDlgFrame {
  YOR_CLASS(YORCreateParamButton, YORDlgFrame)
  // Lists are offered even without the other feature types.
  YORCreateParamButton(YORDialog* father, const YORString& name, YORDlgStyle style, bool withFeatureTypes);

  YORDlgPushButton* Button() const { return button_; }
  YORDlgCombo* GetTypeChooserCombo() const { return combo_; }

  // Null when no type is offered.
  YORIRymType_var TypeSelected() const;

 private:
  void OfferTypes(bool withFeatureTypes);
  void RestorePreviousChoice(bool withFeatureTypes);
  void SelectType();
  void SetEditorHelps(const YORUnicodeString& typeName);

  YORDlgPushButton* button_;
  YORDlgCombo* combo_;
  YORListVal<YORIRymType_var> types_;  // in the order of the combo's lines
  YORSettingRepository* settings_;     // may be null
};
