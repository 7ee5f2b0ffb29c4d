#pragma once

#include <vector>

#include "Quillbook/host/toolkit/Dialog.h"

// Its children are its items.
class YORDlgMenu : public YORDialog {
  YOR_CLASS(YORDlgMenu, YORDialog)
  using YORDialog::YORDialog;
};

// The menu of its parent widget, which may be insensitive. It is shown, an item may be activated, and it is hidden.
// The items that were made while it was shown then go.
class YORDlgContextualMenu : public YORDlgMenu {
  YOR_CLASS(YORDlgContextualMenu, YORDlgMenu)
  YORDlgContextualMenu(YORDialog* parent, YORString name, YORDlgStyle style = 0);

  void SetVisibility(YORVisibility visibility) override;

  static YORNotification* GetMainNotification() { return GetVisibilityNotification(); }

 private:
  std::vector<YORDialog*> lastingItems_;
};

class YORDlgSubMenu : public YORDlgMenu {
  YOR_CLASS(YORDlgSubMenu, YORDlgMenu)
  using YORDlgMenu::YORDlgMenu;
};

class YORDlgPushItem : public YORDialog {
  YOR_CLASS(YORDlgPushItem, YORDialog)
  using YORDialog::YORDialog;

  YOR_SENDS(GetMenuIActivateNotification)
  static YORNotification* GetMainNotification() { return GetMenuIActivateNotification(); }
};

class YORDlgSeparatorItem : public YORDialog {
  YOR_CLASS(YORDlgSeparatorItem, YORDialog)
  using YORDialog::YORDialog;
};
