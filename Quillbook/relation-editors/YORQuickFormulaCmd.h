#pragma once

#include "Quillbook/core/YORPuxServices.h"
#include "Quillbook/core/YORRymSelectionCmd.h"

class YORRymParseError;

// Waits for the pick of one parameter, and makes a formula that gives its value to the target. The pick ends the
// command even when it gives no formula.
class YORQuickFormulaCmd : public YORRymSelectionCmd {
  YOR_CLASS(YORQuickFormulaCmd, YORRymSelectionCmd)
  // The path leads to what was UI-active when the target's frame was made, which must still be so.
  explicit YORQuickFormulaCmd(YORIRymParm_var target = nullptr, YORPathElement framePath = {});

  void BuildGraph() override;
  void BuildDialog() override;
  bool OnLiteralSelection() override;

  // The target's frames then show its value again, in place of what was typed.
  YORStatusChange Cancel(YORCommand* from, YORNotification* notification) override;

 protected:
  // Null when the pick means none.
  YORIRymParm_var PickedParameter() const;

  void AddExplanation(const YORUnicodeString& text);
  void Finish();

 private:
  // By its name, or else by its present value.
  enum class InputUse { ByName, ByValue };

  bool TakeFromOtherContext(YORPathElement path, YORPuxServices::ContextKind kind);
  void CreateQuickFormula(const YORIRymParm_var& input, InputUse use);
  void ShowParseError(const YORRymParseError& error);
  void AddFormula(const YORRymBody& body);

  const YORIRymParm_var target_;
  const YORPathElement framePath_;
};
