#pragma once

#include "Quillbook/formula-dialog/YORSelectedObjectsCmd.h"

// Deactivates the selected objects that are active, and activates the others.
class YORMeskActivateCmd : public YORSelectedObjectsCmd {
  YOR_CLASS(YORMeskActivateCmd, YORSelectedObjectsCmd)
  YOR_RESOURCES(YORMeskActivateCmd, YORSelectedObjectsCmd)
  YORMeskActivateCmd() : YORSelectedObjectsCmd("RuleActivate") {}
  void BuildGraph() override;

 private:
  bool DoAction();
};
