#pragma once

#include <filesystem>

#include "Quillbook/host/toolkit/Dialog.h"

// A widget that is no container, although it may own a contextual menu or a dialog.
class YORDlgControl : public YORDialog {
  YOR_CLASS(YORDlgControl, YORDialog)
  using YORDialog::YORDialog;

  // In characters and lines; 0 leaves the size to the toolkit.
  void SetVisibleTextWidth(int characters) { Change(visibleTextWidth_, characters); }
  void SetVisibleTextHeight(int lines) { Change(visibleTextHeight_, lines); }
  int GetVisibleTextWidth() const { return visibleTextWidth_; }
  int GetVisibleTextHeight() const { return visibleTextHeight_; }

  YOR_SENDS(GetFocusInNotification)

 private:
  int visibleTextWidth_ = 0;
  int visibleTextHeight_ = 0;
};

// Shows its icon when it has one, otherwise its title; so do the buttons.
class YORDlgLabel : public YORDlgControl {
  YOR_CLASS(YORDlgLabel, YORDlgControl)
  using YORDlgControl::YORDlgControl;
};

class YORDlgPushButton : public YORDlgControl {
  YOR_CLASS(YORDlgPushButton, YORDlgControl)
  using YORDlgControl::YORDlgControl;

  YOR_SENDS(GetPushBActivateNotification)
  YOR_SENDS(GetPushBRepeatNotification)
  static YORNotification* GetMainNotification() { return GetPushBActivateNotification(); }
};

class YORDlgCheckButton : public YORDlgControl {
  YOR_CLASS(YORDlgCheckButton, YORDlgControl)
  using YORDlgControl::YORDlgControl;

  // A notification that is asked for is sent even when the state stays.
  void SetChecked(bool checked, YORNotify notify = YORNotify::No);
  bool IsChecked() const { return checked_; }

  YOR_SENDS(GetChkBModifyNotification)
  static YORNotification* GetMainNotification() { return GetChkBModifyNotification(); }

 private:
  bool checked_ = false;
};

// Checking one silently unchecks the other radio buttons of its parent.
class YORDlgRadioButton : public YORDlgControl {
  YOR_CLASS(YORDlgRadioButton, YORDlgControl)
  using YORDlgControl::YORDlgControl;

  void SetChecked(bool checked, YORNotify notify = YORNotify::No);
  bool IsChecked() const { return checked_; }

  YOR_SENDS(GetRadBModifyNotification)
  static YORNotification* GetMainNotification() { return GetRadBModifyNotification(); }

 private:
  bool checked_ = false;
};

// Sends the drag notification as the user moves it, and the modify notification when they let go.
class YORDlgSlider : public YORDlgControl {
  YOR_CLASS(YORDlgSlider, YORDlgControl)
  struct Range {
    double start = 0;
    double end = 100;
    int stepCount = 100;

    friend bool operator==(const Range&, const Range&) = default;
  };
  using YORDlgControl::YORDlgControl;

  void SetRange(const Range& range);
  const Range& GetRange() const { return range_; }

  // The value is kept between the ends.
  void SetCurrentValue(double value, YORNotify notify = YORNotify::No);
  double GetCurrentValue() const { return value_; }

  // How many decimals the slider shows.
  void SetDecimalPoint(int decimals) { Change(decimals_, decimals); }
  int GetDecimalPoint() const { return decimals_; }

  YOR_SENDS(GetSliderDragNotification)
  YOR_SENDS(GetSliderModifyNotification)
  static YORNotification* GetMainNotification() { return GetSliderModifyNotification(); }

 private:
  Range range_;
  double value_ = 0;
  int decimals_ = 0;
};

// Shows a local HTML file.
class YORDlgHtmlView : public YORDlgControl {
  YOR_CLASS(YORDlgHtmlView, YORDlgControl)
  using YORDlgControl::YORDlgControl;

  void SetPage(const std::filesystem::path& file) { Change(page_, file); }
  const std::filesystem::path& GetPage() const { return page_; }

  // Reads the file again.
  void Refresh() { Change(refreshCount_, refreshCount_ + 1); }
  int GetRefreshCount() const { return refreshCount_; }

 private:
  std::filesystem::path page_;
  int refreshCount_ = 0;
};
