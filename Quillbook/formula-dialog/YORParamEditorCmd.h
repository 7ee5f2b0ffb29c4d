#pragma once

#include "Quillbook/core/YORRymSelectionCmd.h"

class YORFormulaEditor;

// Runs the formula dialog on the root of what is being designed. Cancel keeps what was done in it.
class YORParamEditorCmd : public YORRymSelectionCmd {
  YOR_CLASS(YORParamEditorCmd, YORRymSelectionCmd)
  YOR_RESOURCES(YORParamEditorCmd, YORRymSelectionCmd)
  YORParamEditorCmd();
  ~YORParamEditorCmd() override;

  void BuildGraph() override;
  void BuildDialog() override;
  YORListValYORISpecObject_var GetVisibleConstraints() override;

  bool OnLiteralSelection() override;
  bool OnPublisherSelection() override;
  bool OnOK() override;
  YORStatusChange Cancel(YORCommand* from, YORNotification* notification) override;

 private:
  void EndWithoutRoot();

  YORWeak<YORFormulaEditor> formulaEditor_;
};
