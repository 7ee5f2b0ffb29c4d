#pragma once

#include <map>
#include <optional>

#include "Quillbook/host/toolkit/Dialog.h"

struct DRECT {
  int x = 0;
  int y = 0;
  int dx = 0;
  int dy = 0;

  friend bool operator==(const DRECT&, const DRECT&) = default;
};

// A top-level window. Hiding it leaves its child windows shown; closing it only sends a notification.
class YORDlgWindow : public YORDialog {
  YOR_CLASS(YORDlgWindow, YORDialog)
  YORDlgWindow(YORDialog* parent, YORString name, YORDlgStyle style = 0);

  // A real change sends the size notification, or the move notification when the size stays.
  // The rectangle is empty until somebody has placed the window.
  void SetRectDimensions(const DRECT& rectangle);
  const DRECT& GetRectDimensions() const { return rectangle_; }

  YOR_SENDS(GetWindCloseNotification)
  YOR_SENDS(GetWindMoveNotification)
  YOR_SENDS(GetWindSizeNotification)

 private:
  DRECT rectangle_;
};

enum class YORDlgButton { OK, Apply, Cancel, Close };

// A window with the buttons that its style names. They only send notifications.
class YORDlgDialog : public YORDlgWindow {
  YOR_CLASS(YORDlgDialog, YORDlgWindow)
  YORDlgDialog(YORDialog* parent, YORString name, YORDlgStyle style = 0);

  // Showing a dialog brings it to the front.
  void SetVisibility(YORVisibility visibility) override;
  bool WasEverShown() const { return wasEverShown_; }

  bool HasButton(YORDlgButton button) const;
  void SetButtonTitle(YORDlgButton button, const YORUnicodeString& title) { Change(buttons_[button].title, title); }
  YORUnicodeString GetButtonTitle(YORDlgButton button) const;
  void SetButtonSensitive(YORDlgButton button, bool sensitive) { Change(buttons_[button].sensitive, sensitive); }
  bool IsButtonSensitive(YORDlgButton button) const;

  // The button that Enter presses: OK at first. SetDefaultButton(kNoDefaultButton) leaves Enter to the fields.
  static constexpr std::optional<YORDlgButton> kNoDefaultButton = std::nullopt;
  void SetDefaultButton(std::optional<YORDlgButton> button) { Change(defaultButton_, button); }
  std::optional<YORDlgButton> GetDefaultButton() const { return defaultButton_; }

  YOR_SENDS(GetDiaOKNotification)
  YOR_SENDS(GetDiaAPPLYNotification)
  YOR_SENDS(GetDiaCANCELNotification)

 private:
  struct Button {
    std::optional<YORUnicodeString> title;
    bool sensitive = true;
  };

  std::map<YORDlgButton, Button> buttons_;
  std::optional<YORDlgButton> defaultButton_ = YORDlgButton::OK;
  bool wasEverShown_ = false;
};

enum class YORAnswer { OK = 1, Cancel = 2, Yes = 3, No = 4 };

// A modal message box.
class YORDlgNotify : public YORDialog {
  YOR_CLASS(YORDlgNotify, YORDialog)
  YORDlgNotify(YORDialog* parent, YORString name, YORDlgStyle style = 0);

  // Closing the box answers Cancel where it has that button, No in a Yes/No box, and otherwise OK.
  YORAnswer DisplayBlocked(const YORUnicodeString& text, const YORUnicodeString& title);
};
