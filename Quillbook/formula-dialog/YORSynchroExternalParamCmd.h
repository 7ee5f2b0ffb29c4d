#pragma once

#include "Quillbook/formula-dialog/YORSelectedObjectsCmd.h"

// Gives each selected external parameter the value of the one that it points to.
class YORSynchroExternalParamCmd : public YORSelectedObjectsCmd {
  YOR_CLASS(YORSynchroExternalParamCmd, YORSelectedObjectsCmd)
  YORSynchroExternalParamCmd() : YORSelectedObjectsCmd("SynchroParam") {}
  void BuildGraph() override;

 private:
  bool Synchronize();
};
