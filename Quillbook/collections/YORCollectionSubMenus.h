// The contextual sub-menus of the collections. Each is about the first selected object.
#pragma once

#include "Quillbook/host/frame/ObjectMenu.h"

class YOREquivalentDimensionsSubMenu : public YORExtIContextualSubMenu {
 public:
  YORCmdAccesses GetContextualSubMenu() override;
};

class YORLoopSubMenu : public YORExtIContextualSubMenu {
 public:
  YORCmdAccesses GetContextualSubMenu() override;
};

class YORListSubMenu : public YORExtIContextualSubMenu {
 public:
  YORCmdAccesses GetContextualSubMenu() override;
};
