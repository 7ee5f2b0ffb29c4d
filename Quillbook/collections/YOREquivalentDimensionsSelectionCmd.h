#pragma once

#include "Quillbook/collections/YOREquiDimSelectionAgent.h"
#include "Quillbook/core/YORConstraintLighting.h"
#include "Quillbook/core/YORRymSelectionDlg.h"
#include "Quillbook/host/commands/StateCommand.h"

// Runs beside the chooser of equivalent dimensions. It hands it the parameters and publishers that the user picks, and
// shows the dimension constraints of a picked publisher. Showing and hiding the chooser is left to its owner.
class YOREquivalentDimensionsSelectionCmd : public YORStateCommand {
  YOR_CLASS(YOREquivalentDimensionsSelectionCmd, YORStateCommand)
  YOR_RESOURCES(YOREquivalentDimensionsSelectionCmd, YORStateCommand)
  // Both become the dialog's father. The editor context's root is reset, here and at the end.
  YOREquivalentDimensionsSelectionCmd(YORRymSelectionDlg* dialog, YORString name, YORIRymRelation_var relation,
                                      YORBehavior behavior, YORCommandMode mode, bool emptyHighlight);
  YOREquivalentDimensionsSelectionCmd(YORRymSelectionDlg* dialog, YORString name, YORBehavior behavior,
                                      YORCommandMode mode, bool emptyHighlight)
      : YOREquivalentDimensionsSelectionCmd(dialog, std::move(name), nullptr, behavior, mode, emptyHighlight) {}
  ~YOREquivalentDimensionsSelectionCmd() override;

  // Hides the constraints and destroys the dialog.
  YORStatusChange Cancel(YORCommand* from, YORNotification* notification) override;

  void BuildGraph() override;

  // The actions of the graph. OnSelection calls the one of the other three that fits the picked object.
  virtual bool OnSelection();
  virtual bool OnLiteralSelection();
  virtual bool OnPublisherSelection();
  virtual bool OnFeatureSelection() { return true; }
  virtual bool OnOK() { return true; }
  virtual bool OnApply();

  // Names the state, and with it the prompt. Call it before BuildGraph.
  virtual void SetInitialStateString(const YORUnicodeString& name) { initialStateString_ = name; }

  // For a subclass that was given no dialog, to set `dialog_`.
  virtual void BuildDialog() {}

  virtual YORListValYORISpecObject_var GetVisibleConstraints();

  void SetLightConstraintsMode(YORConstraintLighting::Mode mode) { lighting_.SetMode(mode); }
  void LightOnConstraints(const YORIUIActivate_var& uiActive);
  void LightOffConstraints();

 protected:
  // Hands the publisher on the path to the dialog, and shows its constraints.
  void Filter(const YORPathElement& path);

  YORWeak<YORRymSelectionDlg> dialog_;

 private:
  void BuildState();

  YORIRymRelation_var relation_;
  YORIParmPublisher_var root_;  // the editor context's, at construction
  YORUnicodeString initialStateString_;
  YORConstraintLighting lighting_{*this, YORConstraintLighting::PerInstance::InPartDocuments};
  YOREquiDimSelectionAgent* selectionAgent_ = nullptr;
  YORDialogAgent* applyAgent_ = nullptr;
};
