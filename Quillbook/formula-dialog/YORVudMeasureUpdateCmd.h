#pragma once

#include "Quillbook/host/commands/Command.h"

// Takes the measures of what is being designed again, as one step for Undo.
class YORVudMeasureUpdateCmd : public YORCommand {
  YOR_CLASS(YORVudMeasureUpdateCmd, YORCommand)
  YORVudMeasureUpdateCmd() : YORCommand("VudMeasureUpdate", YORCommandMode::Exclusive) {}

  YORStatusChange Activate(YORCommand* from, YORNotification* notification) override;
};
