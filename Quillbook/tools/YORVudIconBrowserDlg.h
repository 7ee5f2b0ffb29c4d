#pragma once

#include <vector>

#include "Quillbook/host/toolkit.h"

// Lets the user choose one of the application's icons by its name.
// It publishes OK and Cancel as events, with itself as data; hiding and destroying it is up to its client.
class YORVudIconBrowserDlg : public YORDlgDialog {
  YOR_CLASS(YORVudIconBrowserDlg, YORDlgDialog)
  YOR_RESOURCES(YORVudIconBrowserDlg, YORDlgDialog)
  explicit YORVudIconBrowserDlg(YORDialog* father);

  static constexpr const char* ICON_BROWSER_OK() { return "YORVudIconBrowserDlgICON_BROWSER_OKEvt"; }
  static constexpr const char* ICON_BROWSER_CANCEL() { return "YORVudIconBrowserDlgICON_BROWSER_CANCELEvt"; }

  // The one that was selected last.
  const YORString& GetIconSelected() const { return selectedIcon_; }

 private:
  void Build();
  void SetMultiListProperties();
  void GetIconsFromRTV();
  static bool GetEnvCheckIconeSize();

  void RefreshList();
  void UpdateFilteredIconsList();
  void FillMultiList();

  // The empty name stands for the selected icon.
  void DisplayIcon(const YORString& name);

  void OnEditorEditModify() { OnPushButtonClicked(); }
  void OnPushButtonClicked();
  void OnCheckButtonModify();
  void OnMultiListLineSelected();
  void OnOK();
  void OnCancel();

  YORDlgEditor* filterEditor_ = nullptr;
  YORDlgCheckButton* caseButton_ = nullptr;
  YORDlgLabel* iconLabel_ = nullptr;
  YORDlgMultiList* iconList_ = nullptr;

  YORUnicodeString filter_;
  YORString selectedIcon_;
  bool caseSensitive_ = false;
  std::vector<YORString> iconNames_;
  std::vector<YORString> displayedNames_;
};
