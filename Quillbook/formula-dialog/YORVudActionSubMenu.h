#pragma once

#include "Quillbook/host/frame/ObjectMenu.h"

// The menu of an action, a script macro or a constraint satisfaction. It is about the first selected object.
class YORVudActionSubMenu : public YORExtIContextualSubMenu {
 public:
  YORCmdAccesses GetContextualSubMenu() override;
};
