#pragma once

#include "Quillbook/host/toolkit.h"
#include "Quillbook/tools/YORPuxAddresses.h"

// The summary page: a line for each object under the root that has URLs or a comment, and a search over them.
class YORPuxAllURL : public YORDlgFrame {
  YOR_RESOURCES(YORPuxAllURL, YORDlgFrame)
  explicit YORPuxAllURL(YORDialog* parent);

  void Build();

  // Adds, rewrites or removes the object's line.
  void RefreshLine(const YORIAllowUserInfo_var& object);

 private:
  void Fill();
  void FollowSelection();
  void OnLineSelected();
  void OnLineActivated();
  void OnSearch();

  YORWeak<YORFrmEditor> editor_ = YORFrmEditor::GetCurrentEditor();
  YORPuxIndicators indicators_{editor_};
  YORListVal<YORIAllowUserInfo_var> objects_;  // one for each line
  YORDlgMultiList* list_ = nullptr;
  YORDlgEditor* searchField_ = nullptr;
};
