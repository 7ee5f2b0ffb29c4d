#pragma once

#include "Quillbook/host/knowledge/Scripts.h"
#include "Quillbook/tools/YORPuxScriptSelectInputsCmd.h"

// Runs the selected script. Unless it has inputs to ask for, it is over as soon as it is constructed.
class YORPuxRunVBScriptCmd : public YORPuxScriptSelectInputsCmd {
  YOR_CLASS(YORPuxRunVBScriptCmd, YORPuxScriptSelectInputsCmd)
  YOR_RESOURCES(YORPuxRunVBScriptCmd, YORPuxScriptSelectInputsCmd)
  YORPuxRunVBScriptCmd();

 private:
  void Launch(const YORIVudVBScript_var& script);
  void AskForInputs(const YORIVudVBScript_var& script, const YORListValYORUnicodeString& names);
};
