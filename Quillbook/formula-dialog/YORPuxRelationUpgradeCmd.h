#pragma once

#include "Quillbook/formula-dialog/YORSelectedObjectsCmd.h"

// Brings the selected relations, and those of the selected sets, to the host's knowledge level.
class YORPuxRelationUpgradeCmd : public YORSelectedObjectsCmd {
  YOR_CLASS(YORPuxRelationUpgradeCmd, YORSelectedObjectsCmd)
  YOR_RESOURCES(YORPuxRelationUpgradeCmd, YORSelectedObjectsCmd)
  YORPuxRelationUpgradeCmd() : YORSelectedObjectsCmd("RelationUpgrade") {}
  void BuildGraph() override;

 private:
  bool Upgrade();
};
