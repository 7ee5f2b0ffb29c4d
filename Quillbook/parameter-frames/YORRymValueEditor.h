/*
 * Binds a text field to the frame: a refresh is handed to the frame, and gaining the focus selects
 * the whole text.
 */
#pragma once

#include "Quillbook/parameter-frames/YORRymParamFrame.h"
#include "Quillbook/parameter-frames/YORRymValueControl.h"

// The plain text field of a parameter frame, which both fills it and handles what is typed.
class YORRymValueEditor : public YORDlgEditor, public YORRymValueControl {
 public:
  YORRymValueEditor(YORDialog* father, const YORString& name, const YORIRymParm_var& parameter, YORRymParamFrame& frame,
                    bool readOnly)
      : YORDlgEditor(father, name, readOnly ? YORDlgEdtReadOnly : 0), YORRymValueControl(parameter), frame_(frame) {
    On(this, GetFocusInNotification(), &YORRymValueEditor::OnFocusIn);
  }

  void Refresh() override { frame_.UpdateParameterValue(); }
  YORUnicodeString GetCurrentText() override { return GetText(); }
  void SetCurrentText(const YORUnicodeString& text) override { SetText(text); }

 private:
  void OnFocusIn() {
    // With everything selected, the first key typed replaces the old value.
    SetSelection({0, GetText().Length()});
    // The notification is passed on so that the father can still react to the focus.
    SendToFather(GetFocusInNotification());
  }

  YORRymParamFrame& frame_;
};
