#pragma once

#include "Quillbook/host/frame/ApplicationFrame.h"
#include "Quillbook/tools/YORPuxURL.h"

// The dialog of comments and URLs. It builds, shows and destroys itself. Only one is open at a time: another one,
// or one with nothing to show, has asked for its destruction when its constructor returns.
class YORPuxCommentURLDlg : public YORFrmDialog {
  YOR_CLASS(YORPuxCommentURLDlg, YORFrmDialog)
  YOR_RESOURCES(YORPuxCommentURLDlg, YORFrmDialog)
  static constexpr const char* kEditingMode = "Marl";
  static constexpr const char* kUserMode = "User";

  // The short form, for one object. The opener gets the dialog's OK notification when it closes.
  YORPuxCommentURLDlg(YORDialog* opener, const YORIAllowUserInfo_var& object, const YORString& mode = {});

  // The tabbed form. The argument of a command header is null, or points to the mode as a YORString.
  explicit YORPuxCommentURLDlg(void* mode);

  ~YORPuxCommentURLDlg() override;

 private:
  void Build() override;
  bool ShortBuild(const YORIAllowUserInfo_var& object);
  void Open();
  void OnOkNotification();
  void GiveWay();

  static inline bool _bCommentURLDlgAlreadyLaunched = false;

  YORString mode_;
  YORWeak<YORDialog> opener_;
  bool isTheOpenOne_ = false;
};

// Opens the comment and the URLs of an object; for editing when it is named "Knowl".
class YORPuxCommentURLButton : public YORDlgPushButton {
 public:
  YORPuxCommentURLButton(YORDialog* father, const YORString& name, YORDlgStyle style = 0);

  virtual void SetAllowUserInfo(const YORIAllowUserInfo_var& object);

 private:
  bool Edits() const { return GetName() == "Knowl"; }
  void OnPushButtonPushBActivateNotification();

  YORIAllowUserInfo_var object_;
};
