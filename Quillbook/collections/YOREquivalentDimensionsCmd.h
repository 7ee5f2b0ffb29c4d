#pragma once

#include "Quillbook/host/commands/StateCommand.h"
#include "Quillbook/host/knowledge/EquivalentDimensions.h"

class YORDialog;
class YOREquivalentDimensionsDialog;

YOR_NOTIFICATION(YORCloseEquivalentDimensionsNotification);

// Edits equivalent dimensions, or creates them from the selected parameters. Cancelling takes nothing back.
class YOREquivalentDimensionsCmd : public YORStateCommand {
  YOR_CLASS(YOREquivalentDimensionsCmd, YORStateCommand)
  YOR_RESOURCES(YOREquivalentDimensionsCmd, YORStateCommand)
  static constexpr YORMsgCatalog NLS_FILE{"YOREquivalentDimensionsDialog"};

  // On the first active equivalent dimensions that a selected parameter is an element of, or else on new ones.
  YOREquivalentDimensionsCmd();
  explicit YOREquivalentDimensionsCmd(const YORIRymRelation_var& relation);
  ~YOREquivalentDimensionsCmd() override;

  void BuildGraph() override;

  // Creates the relation when there is none. Without a factory for it, the command ends.
  void OpenPanel();

  // The actions of the graph. The last two send a YORCloseEquivalentDimensionsNotification to the father.
  bool InitDialogForPreSelectionItems();
  bool Ok();
  bool Close();

  // For callers elsewhere. No transition waits for Add, and the panel hides and shows itself.
  bool Add() { return true; }
  void SetDialogToHideShow(YORDialog*) {}

 private:
  void EndForLackOfRoot();
  void AddPreselectionAgent(bool fullEdition);
  bool HasUsablePreselection() const;
  void BuildEditionState(YORDialogState* state);
  void PlaceNewRelation();
  bool PlaceInShapeBody(const YORISpecObject_var& inWork);

  YORIParmPublisher_var root_;
  YORIRymRelation_var relation_;
  YORIEquivalentDimensions_var dimensions_ = relation_;
  YORPathElementAgent* preselectionAgent_ = nullptr;
  YORWeak<YOREquivalentDimensionsDialog> panel_;
};
