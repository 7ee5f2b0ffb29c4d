#pragma once

#include "Quillbook/host/frame/ObjectMenu.h"

// The menu of a parameter or a parameter set. It is about the first selected object.
class YORParamSubMenu : public YORExtIContextualSubMenu {
 public:
  YORCmdAccesses GetContextualSubMenu() override;
};
