// The dialog and the command with which the user of the expression editor chooses a parameter of another document.
#pragma once

#include "Quillbook/core/YORRymParameterSelectionDlg.h"
#include "Quillbook/core/YORRymSelectionCmd.h"
#include "Quillbook/host/frame/Editor.h"

class YORVudExternalSelectionDlg : public YORRymParameterSelectionDlg {
  YOR_CLASS(YORVudExternalSelectionDlg, YORRymParameterSelectionDlg)
  YOR_RESOURCES(YORVudExternalSelectionDlg, YORRymParameterSelectionDlg)
  using YORRymParameterSelectionDlg::YORRymParameterSelectionDlg;
};

// Hands the dialog what is picked outside the context being designed. Any other pick cancels the dialog.
class YORVudExternalSelectionCmd : public YORRymSelectionCmd {
  YOR_CLASS(YORVudExternalSelectionCmd, YORRymSelectionCmd)
  YOR_RESOURCES(YORVudExternalSelectionCmd, YORRymSelectionCmd)
  // The dialog starts with the publisher's parameters. The name is the caller's label for the pick: the command's own
  // name, which its resources go by, is always the same.
  YORVudExternalSelectionCmd(const YORIParmPublisher_var& publisher, YORRymSelectionDlg* dialog,
                             const YORString& name = {}, YORBehavior behavior = YORDlgEngWithoutUndo,
                             YORCommandMode mode = YORCommandMode::Shared);

  void BuildGraph() override;
  bool OnLiteralSelection() override;
  bool OnPublisherSelection() override;
  bool OnOK() override { return true; }
  virtual bool OnSelectionMultiDoc();

 private:
  bool IsPickInOtherContext() const;
  bool CancelDialog();

  YOROtherDocumentAgent* otherDocumentAgent_ = nullptr;
  YORWeak<YORFrmEditor> homeEditor_ = YORFrmEditor::GetCurrentEditor();
};
