#pragma once

#include "Quillbook/formula-dialog/YORSelectedObjectsCmd.h"

// Hides the selected parameters that are shown, and shows those that are hidden.
class YORHideShowParamCmd : public YORSelectedObjectsCmd {
  YOR_CLASS(YORHideShowParamCmd, YORSelectedObjectsCmd)
  YOR_RESOURCES(YORHideShowParamCmd, YORSelectedObjectsCmd)
  YORHideShowParamCmd() : YORSelectedObjectsCmd("HideShowParam") {}
  void BuildGraph() override;

 private:
  bool Hide();
};

// Hides the selected knowledge objects. It is YORRelationSetCmd that shows them again.
class YORHideShowRelCmd : public YORSelectedObjectsCmd {
  YOR_CLASS(YORHideShowRelCmd, YORSelectedObjectsCmd)
  YOR_RESOURCES(YORHideShowRelCmd, YORSelectedObjectsCmd)
  YORHideShowRelCmd() : YORSelectedObjectsCmd("HideShowRel") {}
  void BuildGraph() override;

 private:
  bool Hide();
};
