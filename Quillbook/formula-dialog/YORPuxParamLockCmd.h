#pragma once

#include "Quillbook/core/YORRymSelectionCmd.h"

class YORPuxParamLockDlg;

// Locks or unlocks the selected parameters, and those that the user then picks.
class YORPuxParamLockCmd : public YORRymSelectionCmd {
  YOR_CLASS(YORPuxParamLockCmd, YORRymSelectionCmd)
  YOR_RESOURCES(YORPuxParamLockCmd, YORRymSelectionCmd)
  // It locks when the argument points to "Lock", and otherwise unlocks.
  explicit YORPuxParamLockCmd(void* argument);
  ~YORPuxParamLockCmd() override;

  void BuildGraph() override;
  void BuildDialog() override;
  YORStatusChange Activate(YORCommand* from, YORNotification* notification) override;

 private:
  YORString argument_;
  YORWeak<YORPuxParamLockDlg> lockDialog_;
};
