#pragma once

#include "Quillbook/tools/YORVudDebugWidgets.h"

// Shows a line for each evaluation while the user has it switched on. The text can be cleared, searched and saved.
class YORVudDebugConsoleFrm : public YORDlgFrame {
  YOR_CLASS(YORVudDebugConsoleFrm, YORDlgFrame)
  YOR_RESOURCES(YORVudDebugConsoleFrm, YORDlgFrame)
  explicit YORVudDebugConsoleFrm(YORDialog* father);
  ~YORVudDebugConsoleFrm() override;

 private:
  void Build();
  void OnTrace(const YOREvent& event);
  void ShowNewTraces();
  void ScrollTo(int position);

  void OnCheckButtonActivateTracesChkBModifyNotification();
  void OnPushButtonFileSavePushBActivateNotification();
  void OnBrowserOK();
  void OnBrowserCancel() { YORDiscard(saveBox_); }
  void OnPushButtonClearTracesPushBActivateNotification() { console_->SetText({}); }
  void OnPushButtonFindPushBActivateNotification();
  void OnEditorTraceEditFocusInNotification();

  int findPosition_ = 0;
  YORDlgCheckButton* activateTraces_ = nullptr;
  YORWeak<YORIFmuDialogBox> saveBox_;
  YORDlgEditor* searchField_ = nullptr;
  YORDlgEditor* console_ = nullptr;
  YORUnicodeString newTraces_;
};
