#pragma once

#include "Quillbook/core/YORRymSelectionCmd.h"

// Runs the add-parameters dialog, and hands it the destination that the user picks.
class YORPuxAddParametersCmd : public YORRymSelectionCmd {
  YOR_CLASS(YORPuxAddParametersCmd, YORRymSelectionCmd)
  YOR_RESOURCES(YORPuxAddParametersCmd, YORRymSelectionCmd)
  YORPuxAddParametersCmd();

  YORStatusChange Cancel(YORCommand* from, YORNotification* notification) override;
};
