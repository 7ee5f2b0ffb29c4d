#pragma once

#include "Quillbook/core/YORConstraintLighting.h"
#include "Quillbook/core/YORRymSelectionAgent.h"
#include "Quillbook/core/YORRymSelectionDlg.h"
#include "Quillbook/host/commands/StateCommand.h"

// The base of the editors' commands. It runs one dialog until OK, Cancel or Close, hands it the parameters and
// publishers that the user picks, and shows the dimension constraints of a picked publisher.
class YORRymSelectionCmd : public YORStateCommand {
  YOR_CLASS(YORRymSelectionCmd, YORStateCommand)
  YOR_RESOURCES(YORRymSelectionCmd, YORStateCommand)
  // Without a dialog, a subclass supplies one in BuildDialog. The editor context's root is reset, here and at the end.
  explicit YORRymSelectionCmd(YORRymSelectionDlg* dialog = nullptr, YORString name = {},
                              YORBehavior behavior = YORDlgEngDefault, YORCommandMode mode = YORCommandMode::Shared,
                              bool emptyHighlight = true);
  ~YORRymSelectionCmd() override;

  YORStatusChange Activate(YORCommand* from, YORNotification* notification) override;
  YORStatusChange Desactivate(YORCommand* from, YORNotification* notification) override;

  // Hides the constraints and destroys the dialog.
  YORStatusChange Cancel(YORCommand* from, YORNotification* notification) override;

  void BuildGraph() override;

  // The actions of the graph. OnSelection calls the one of the other three that fits the picked object.
  virtual bool OnSelection();
  virtual bool OnLiteralSelection();
  virtual bool OnPublisherSelection();
  virtual bool OnFeatureSelection() { return true; }
  virtual bool OnOK();
  virtual bool OnCancel();
  virtual bool OnApply();

  virtual void OnOKButtonPressed() {}
  virtual void OnCancelButtonPressed() {}

  // Names the state, and with it the prompt. Call it before BuildGraph.
  virtual void SetInitialStateString(const YORUnicodeString& name) { initialStateString_ = name; }

  // An override makes, builds and shows its dialog, and hands it to AdoptDialog.
  virtual void BuildDialog() {}

  virtual YORListValYORISpecObject_var GetVisibleConstraints();

  void SetLightConstraintsMode(YORConstraintLighting::Mode mode) { lighting_.SetMode(mode); }
  void LightOnConstraints(const YORIUIActivate_var& uiActive);
  void LightOffConstraints();

 protected:
  // An agent for parameters, publishers and features.
  static YORRymSelectionAgent* NewSelectionAgent(YORString name, YORBehavior behavior);

  // Keeps the dialog and becomes its father.
  void AdoptDialog(YORRymSelectionDlg* dialog);

  // Notes what GetVisibleConstraints gives, to show it again at the end; not in the incremental mode.
  void RememberVisibleConstraints();

  // Hands the publisher on the path to the dialog, and shows its constraints.
  void Filter(const YORPathElement& path);

  YORWeak<YORRymSelectionDlg> dialog_;
  YORIParmPublisher_var root_;  // the editor context's, at construction
  YORUnicodeString initialStateString_;
  YORConstraintLighting lighting_{*this};

  // Made by BuildGraph; all but the selection agent only when there is a dialog.
  YORWeak<YORRymSelectionAgent> selectionAgent_;
  YORDialogState* state_ = nullptr;
  YORDialogAgent* okAgent_ = nullptr;
  YORDialogAgent* applyAgent_ = nullptr;
  YORDialogAgent* cancelAgent_ = nullptr;
  YORDialogAgent* closeAgent_ = nullptr;

 private:
  void BuildState();
};
