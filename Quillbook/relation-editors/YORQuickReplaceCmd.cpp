/*
 * Reuses the pick and the dialog of YORQuickFormulaCmd but makes no formula: the picked parameter
 * is handed to the frame, and the command finishes only if the frame takes it.
 */
#include "Quillbook/relation-editors/YORQuickReplaceCmd.h"

#include "Quillbook/parameter-frames/YORRymParamFrame.h"

namespace {

constexpr YORMsgCatalog kTexts("YORQuickReplaceCmd");

}  // namespace

YORQuickReplaceCmd::YORQuickReplaceCmd(YORRymParamFrame* frame, YORIRymParm_var target)
    : YORQuickFormulaCmd(std::move(target)), frame_(frame) {}

void YORQuickReplaceCmd::BuildGraph() {
  SetInitialStateString(kTexts("YORQuickReplaceCmd.CancelQuickFormula_.FirstHelp"));
  // Calls past the direct base, whose check compares against a frame path that this class leaves
  // empty.
  YORRymSelectionCmd::BuildGraph();
}

void YORQuickReplaceCmd::BuildDialog() {
  YORQuickFormulaCmd::BuildDialog();
  dialog_->SetTitle(kTexts("YORQuickReplaceCmd.CancelQuickFormula_.Title"));
  AddExplanation(kTexts("YORQuickReplaceCmd.CancelQuickFormula_.Text"));
}

bool YORQuickReplaceCmd::OnLiteralSelection() {
  if (!selectionAgent_->GetValue()) return false;
  // The frame is held weakly and may be gone, in which case the pick has no effect.
  if (frame_ && frame_->ReplaceForReference(PickedParameter(), /*asReference=*/true)) Finish();
  return true;
}
