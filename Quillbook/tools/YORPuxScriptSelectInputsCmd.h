#pragma once

#include "Quillbook/core/YORRymStandardCmd.h"

// Runs a YORPuxSelectScriptInputs, and hands it what the user picks.
class YORPuxScriptSelectInputsCmd : public YORRymStandardCmd {
  YOR_CLASS(YORPuxScriptSelectInputsCmd, YORRymStandardCmd)
  YOR_RESOURCES(YORPuxScriptSelectInputsCmd, YORRymStandardCmd)
  using YORRymStandardCmd::YORRymStandardCmd;

  void BuildGraph() override;
  bool OnBaseSelection();

 private:
  YORPathElementAgent* baseAgent_ = nullptr;
};
