#pragma once

#include "Quillbook/host/commands/StateCommand.h"
#include "Quillbook/host/frame/ApplicationFrame.h"

// Runs one dialog until OK, Cancel or Close. Like the state commands of the host, it answers their class.
class YORRymStandardCmd : public YORStateCommand {
  YOR_RESOURCES(YORRymStandardCmd, YORStateCommand)
  // Becomes the dialog's father, shows it, and resets the editor context's root.
  explicit YORRymStandardCmd(YORFrmDialog* dialog = nullptr, YORString name = {},
                             YORBehavior behavior = YORDlgEngDefault, YORCommandMode mode = YORCommandMode::Shared);

  // Call it before BuildGraph. It is for the caller to set the dialog's father and to show it.
  void SetDialog(YORFrmDialog* dialog) { dialog_ = dialog; }

  // Whether the command destroys the dialog at its end, as it does at first.
  void SetDialogDestructionMode(bool destroysDialog) { destroysDialog_ = destroysDialog; }
  bool GetDialogDestructionMode() const { return destroysDialog_; }

  YORStatusChange Cancel(YORCommand* from, YORNotification* notification) override;
  void BuildGraph() override;

  // Names the state, and with it the prompt. Call it before BuildGraph.
  virtual void SetInitialStateString(const YORUnicodeString& name) { initialStateString_ = name; }

  virtual bool OK();

 protected:
  YORWeak<YORFrmDialog> dialog_;
  YORUnicodeString initialStateString_;
  YORDialogState* state_ = nullptr;  // made by BuildGraph when there is a dialog

 private:
  void ReleaseDialog();

  bool destroysDialog_ = true;
};
