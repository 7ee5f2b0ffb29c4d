#pragma once

#include "Quillbook/host/toolkit.h"

class YORVudTypeChooser;

YOR_NOTIFICATION(YORVudTypeChooserEditorNotif);

// A read-only field with the name of a type, and a button that opens the type chooser in place of the frame's window.
class YORVudTypeChooserEditor : public YORDlgFrame {
  YOR_CLASS(YORVudTypeChooserEditor, YORDlgFrame)
  YOR_RESOURCES(YORVudTypeChooserEditor, YORDlgFrame)
  // Without names it offers the types of the host's dictionary. Call Build next.
  explicit YORVudTypeChooserEditor(YORDialog* father, YORListValYORUnicodeString typeNames = {});

  void Build();

  // Goes to the father when the button has emptied the field, and when the chooser has filled it.
  YORNotification* GetNotification() { return &notification_; }

  YORUnicodeString GetText() const { return field_->GetText(); }
  void SetText(const YORUnicodeString& text, YORNotify notify = YORNotify::No);

  // That of the window that holds the frame.
  void ChangeVisibility(YORVisibility visibility);

  virtual void OnPushButton();

 private:
  YORDlgEditor* field_ = nullptr;
  YORVudTypeChooser* chooser_ = nullptr;
  YORVudTypeChooserEditorNotif notification_;
  YORListValYORUnicodeString typeNames_;
};
