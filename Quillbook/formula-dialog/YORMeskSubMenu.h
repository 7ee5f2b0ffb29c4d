#pragma once

#include "Quillbook/host/frame/ObjectMenu.h"

// The menu of relations, reactions, optimizations and their sets. It offers what any selected object does, each once.
class YORMeskSubMenu : public YORExtIContextualSubMenu {
 public:
  YORCmdAccesses GetContextualSubMenu() override;
};
