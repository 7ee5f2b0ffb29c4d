#pragma once

#include "Quillbook/host/toolkit/Fields.h"
#include "Quillbook/host/toolkit/Windows.h"

class YORVudEditorDlg;

// Finds and replaces text in the expression editor, which owns it. Searches are exact, and wrap round once.
class YORVudFindReplaceDlg : public YORDlgDialog {
  YOR_CLASS(YORVudFindReplaceDlg, YORDlgDialog)
  YOR_RESOURCES(YORVudFindReplaceDlg, YORDlgDialog)
  YORVudFindReplaceDlg(YORVudEditorDlg& editor, YORDlgEditor& target);
  ~YORVudFindReplaceDlg() override;

  // Shows the dialog, ready to look for what is selected in the target.
  void Open();

 private:
  void BuildFields();
  void BuildButtons();

  void FindNext();
  void Replace();
  void ReplaceAll();
  void FocusTarget();

  YORVudEditorDlg& editor_;
  YORDlgEditor& target_;
  YORDlgEditor* findField_ = nullptr;
  YORDlgEditor* replaceField_ = nullptr;
  YORDlgPushButton* replaceButton_ = nullptr;
  YORDlgPushButton* replaceAllButton_ = nullptr;
};
