#pragma once

#include "Quillbook/relation-editors/YORQuickFormulaCmd.h"

class YORRymParamFrame;

// Waits for the pick of a parameter that a frame accepts, as a reference, in place of the one that it shows.
class YORQuickReplaceCmd : public YORQuickFormulaCmd {
  YOR_CLASS(YORQuickReplaceCmd, YORQuickFormulaCmd)
  explicit YORQuickReplaceCmd(YORRymParamFrame* frame = nullptr, YORIRymParm_var target = nullptr);

  void BuildGraph() override;
  void BuildDialog() override;
  bool OnLiteralSelection() override;

 private:
  const YORWeak<YORRymParamFrame> frame_;
};
