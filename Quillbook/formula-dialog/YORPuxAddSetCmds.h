#pragma once

#include "Quillbook/formula-dialog/YORSelectedObjectsCmd.h"

// Makes a parameter set under each selected publisher. For one that refuses, it makes the root's first set instead.
class YORPuxAddParameterSetCmd : public YORSelectedObjectsCmd {
  YOR_CLASS(YORPuxAddParameterSetCmd, YORSelectedObjectsCmd)
  YOR_RESOURCES(YORPuxAddParameterSetCmd, YORSelectedObjectsCmd)
  YORPuxAddParameterSetCmd() : YORSelectedObjectsCmd("AddParameterSet", "SetAgent", kPrehighlightedSelection) {}
  void BuildGraph() override;

 private:
  bool AddParameterSet();
};

// Makes a relation set under each selected publisher.
class YORPuxAddRelationSetCmd : public YORSelectedObjectsCmd {
  YOR_CLASS(YORPuxAddRelationSetCmd, YORSelectedObjectsCmd)
  YOR_RESOURCES(YORPuxAddRelationSetCmd, YORSelectedObjectsCmd)
  YORPuxAddRelationSetCmd() : YORSelectedObjectsCmd("AddRelationSet", "SetAgent", kPrehighlightedSelection) {}
  void BuildGraph() override;

 private:
  bool AddRelationSet();
};
