#pragma once

#include <functional>
#include <memory>

#include "Quillbook/core/YORRymSelectionCmd.h"
#include "Quillbook/host/documents/Part.h"
#include "Quillbook/host/frame/Editor.h"
#include "Quillbook/host/knowledge/Parser.h"

class YORVudEditorDlg;

// Runs an expression editor on one relation. It hands the dialog what the user picks, in this document or in another,
// and after OK puts a new relation into the document and brings everything up to date.
//
// However it ends, it deletes a relation that has no father by then; without OK, also one that it has made itself.
class YORVudRelationEditorCmd : public YORRymSelectionCmd {
  YOR_CLASS(YORVudRelationEditorCmd, YORRymSelectionCmd)
  YOR_RESOURCES(YORVudRelationEditorCmd, YORRymSelectionCmd)
  // Without a dialog or a relation, a subclass supplies them in BuildDialog. `appends` lets OK put a new relation into
  // the document, and take one whose text was emptied out of it.
  YORVudRelationEditorCmd(YORVudEditorDlg* dialog, YORString name, YORIRymRelationExp_var relation, bool appends,
                          YORBehavior behavior = YORDlgEngDefault, YORCommandMode mode = YORCommandMode::Shared);
  ~YORVudRelationEditorCmd() override;

  // Where a new relation is to go; null for the current relation set.
  virtual void SetAgregationContext(const YORIParmPublisher_var& publisher);

  // Overrules the user's preference. Call it before the command starts.
  virtual void ForceIncremental() { forcesIncremental_ = true; }

  void BuildGraph() override;

  // An override makes, builds, adopts and shows its dialog, and then calls this.
  void BuildDialog() override;

  YORStatusChange Activate(YORCommand* from, YORNotification* notification) override;
  YORStatusChange Cancel(YORCommand* from, YORNotification* notification) override;
  bool OnOK() override;

  // A single pick: a parameter is inserted, and a publisher has its parameters offered.
  bool OnSelection() override;
  virtual bool OnLiteralFilter();
  virtual bool OnPublisherFilter();
  virtual bool OnFeatureFilter() { return true; }

  // A double pick, which follows its single one: a feature is inserted.
  virtual bool OnDClickSelection();
  bool OnLiteralSelection() override { return true; }
  bool OnPublisherSelection() override;
  bool OnFeatureSelection() override;

  virtual bool OnLiteralSelectionMultiDoc();

 protected:
  static constexpr YORMsgCatalog kTexts{"YORVudRelationEditorCmd"};

  // Null until there is one, and after the end.
  YORVudEditorDlg* EditorDialog() const;

  virtual void CreateSelectors();

  // Edits a relation that the command has just made, and that only OK will keep.
  void AdoptNewRelation(YORIRymRelationExp_var relation);

  // For the relation. False when the host has none for it.
  bool CreateParser(const YORIParmPublisher_var& publisher);

  virtual void AppendRelation();

  // False when the publisher does not take it.
  bool AppendUnder(const YORIParmPublisher_var& publisher);

  // It leaves a relation alone that lies in a feature and is not the user's; any other is also forgotten.
  void RemoveRelation();

  void DisplayMultiValWarning(const YORListVal<YORIRymParm_var>& parameters) const;

  YORIRymRelationExp_var relation_;
  YORIParmPublisher_var aggregationContext_;
  std::unique_ptr<YORRymParser> parser_;
  bool relationExists_;  // it needs no appending
  bool forcesIncremental_ = false;

 private:
  struct Pick {
    YORPathElement path;
    YORPathElement uiActivePath;
  };

  // YORVudRelationEditorCmdPicks.cpp
  void AddPickAgents();
  bool HandlePick(const YORPathElementAgent* agent, void (YORVudRelationEditorCmd::*handle)(Pick&));
  void InsertParameter(Pick& pick);
  void OfferPublisher(Pick& pick);
  void InsertPublisher(Pick& pick);
  void InsertFeature(Pick& pick);
  void InsertFromOtherDocument(Pick& pick);
  bool ChoosesInOtherContext(Pick& pick);
  void InsertReferenceTo(const YORIRymFeature_var& feature);

  // YORVudRelationEditorCmdPlacement.cpp
  void EnterShapeBody();
  void OfferShapeBody();
  void RestrictPicksToParameters();
  bool AppendBehindCurrentFeature();
  bool AppendBesideOutput();
  void MoveIntoContainerOf(const YORIParmPublisher_var& publisher);
  void RestoreCurrentFeature();

  // YORVudRelationEditorCmd.cpp
  bool HasLiveRelation() const;
  void ProtectForeignRelation();
  bool WasEmptied() const;
  void UpdateRelation() const;

  const bool appends_;
  const int formerNamingMode_;
  const YORWeak<YORFrmEditor> ownEditor_;
  bool isProvisional_ = false;  // made here, and not yet confirmed

  bool appendedAtBuild_ = false;
  YORIPrtPart_var currentPart_;  // the part whose in-work object the relation has become
  YORISpecObject_var formerCurrentFeature_;

  YORWeak<YORRymSelectionAgent> doubleClickAgent_;
  YORWeak<YORRymOtherDocumentAgent> otherDocumentAgent_;
};
