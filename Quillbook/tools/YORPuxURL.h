#pragma once

#include "Quillbook/host/toolkit.h"
#include "Quillbook/tools/YORPuxAddresses.h"

class YORPuxAllURL;
class YORPuxNameOfURL;

// Shows and edits the comment and the named URLs of one object.
class YORPuxURL : public YORDlgFrame {
  YOR_RESOURCES(YORPuxURL, YORDlgFrame)
  enum class UserMode { Reading = 0, Editing = 1 };
  enum class CBMode { FollowsSelection = 0, Fixed = 1 };
  enum class VisuMode { Comment = 0, URLs = 1, Both = 2 };

  YORPuxURL(YORDialog* parent, UserMode userMode, CBMode cbMode, VisuMode visuMode, YORIAllowUserInfo_var object);
  ~YORPuxURL() override;

  void Build();

  // That frame is told when the object's summary changes.
  void SetAllURLFrame(YORPuxAllURL* frame);

  void SetComment(const YORUnicodeString& comment);

  // Does nothing for an address that cannot be resolved.
  static void RunURL(const YORUnicodeString& address);

  // A null object stands for the selected one, or else the preselected one.
  void ChangeSelectedfeature(const YORIAllowUserInfo_var& object);

  // A null object stands for the frame's.
  void ChangeIndicatorFeature(const YORIAllowUserInfo_var& object);

  // Shows the object afresh.
  void ModifyDlg();

 private:
  void BuildUrlPart(YORDlgFrame& frame);
  void BuildCommentPart();

  void CSOGloballyChanged() { ChangeSelectedfeature(nullptr); }
  void PSOGloballyChanged();
  void UpdateSelectedFeature(const YORIAllowUserInfo_var& object);
  YORIAllowUserInfo_var PointedObject() const;

  void FillURLList();
  void SelectCurrentURL();
  void SetUrlButtonsSensitive(bool sensitive);
  void RefreshSummary(const YORIAllowUserInfo_var& object) const;

  void OnURLSelected();
  void OnGo();
  void OnAdd();
  void OnModify();
  void OnRemove();
  void OpenNameDialog(const char* titleKey, const YORUserURL& proposed, int position);
  void SetURLInListOfURL(const YORIAllowUserInfo_var& object, int position);

  const UserMode userMode_;
  const VisuMode visuMode_;
  const YORWeak<YORFrmEditor> editor_ = YORFrmEditor::GetCurrentEditor();
  const bool followsSelection_;
  YORPuxIndicators indicators_{followsSelection_ ? editor_.get() : nullptr};
  YORIAllowUserInfo_var object_;
  int selectedIndex_ = 0;
  YORWeak<YORPuxNameOfURL> nameDialog_;
  YORWeak<YORPuxAllURL> allUrlFrame_;

  // Those of a part that the frame lacks stay null.
  YORDlgLabel* featureName_ = nullptr;
  YORDlgEditor* addressField_ = nullptr;
  YORDlgSelectorList* urlList_ = nullptr;
  std::vector<YORDlgPushButton*> urlButtons_;  // those that need a selected URL
  YORDlgEditor* commentField_ = nullptr;
};
