#pragma once

#include "Quillbook/host/commands/Command.h"
#include "Quillbook/host/frame/ObjectMenu.h"

// The menu of a knowledge pattern.
class YORVudPatternSubMenu : public YORExtIContextualSubMenu {
 public:
  YORCmdAccesses GetContextualSubMenu() override;
};

// Executes the selected pattern, or lists what it depends on that is not up to date; all in its constructor.
class YORVudPatternSubMenuCmd : public YORCommand {
  YOR_CLASS(YORVudPatternSubMenuCmd, YORCommand)
  // The argument points to "Execute", "ExecuteWithUpgrade" or "DebugUpdate".
  explicit YORVudPatternSubMenuCmd(void* argument);
};
