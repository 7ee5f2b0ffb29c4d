#pragma once

#include "Quillbook/host/commands/Command.h"

// Makes each selected relation a function that other expressions can call by the relation's name.
class YORRymUseAsFunctionCmd : public YORCommand {
  YOR_CLASS(YORRymUseAsFunctionCmd, YORCommand)
  YORRymUseAsFunctionCmd() : YORCommand("UseAsFunction", YORCommandMode::Exclusive) {}

  YORStatusChange Activate(YORCommand* from, YORNotification* notification) override;
};
