#pragma once

#include <vector>

#include "Quillbook/core/YORPuxServices.h"
#include "Quillbook/core/YORRymSelectionDlg.h"
#include "Quillbook/expression-editor/YORVudBodyText.h"
#include "Quillbook/expression-editor/YORVudWithParserEditor.h"
#include "Quillbook/host/toolkit.h"
#include "Quillbook/host/visualization/PathElement.h"

class YORVudExternalSelectionCmd;
class YORVudExternalSelectionDlg;
class YORVudFindReplaceDlg;
class YORVudTypeWizard;
class YORVudWizard;

// The dialog in which the body of a relation is written: a text area, tools above it and a dictionary wizard below.
// What the user picks in the document is inserted at the caret.
//
// While it is open the host's parse is forced, so that parsing changes nothing. OK and Apply parse for real, and reach
// the father command only when the body is accepted; one that is refused leaves the relation with its former body.
//
// A subclass may build only some of the widgets: every operation copes with the absence of all but the text area.
class YORVudEditorDlg : public YORRymSelectionDlg {
  YOR_CLASS(YORVudEditorDlg, YORRymSelectionDlg)
  YOR_RESOURCES(YORVudEditorDlg, YORRymSelectionDlg)
  // In incremental mode the parser knows only the current parameter set, and what the user has picked since.
  enum class IncrementalMode { Off = -1, AsPreferred = 0, On = 1 };

  struct OKOutcome {
    YORParseStatus status = YORParseStatus::Valid;
    bool ok = false;
  };

  // The parser is not owned.
  YORVudEditorDlg(YORDialog* parent, YORString name, YORRymParser* parser, const YORIParmPublisher_var& publisher,
                  YORDlgStyle style, IncrementalMode incrementalMode = IncrementalMode::AsPreferred);
  ~YORVudEditorDlg() override;

  void Build() override;

  // The type wizard goes with it.
  void SetVisibility(YORVisibility visibility) override;

  // Before Build, the relation's type also decides the layout.
  void SetRelation(const YORIRymRelationExp_var& relation);
  void SetAgregationContext(const YORIParmPublisher_var& publisher);

  // Whether the command is to update the geometry after OK.
  void SetUpdateMode(bool updates) { updateMode_ = updates; }
  bool GetUpdateMode() const { return updateMode_; }

  void SetBehaviourOnEmptyText(bool accepts) { acceptsEmptyText_ = accepts; }

  // Whether OK offers to keep an invalid body.
  void SetBehaviorIfInvalidBody(bool asks) { asksOnInvalidBody_ = asks; }

  // Lets the user read the text but not change it. It has no effect before Build.
  virtual void SetEditorConst(bool isConst);
  bool IsEditable() const;

  // Lets a new relation take part in the update of its part, if the user's settings or their answer say so.
  static void OfferUpdateIntegration(const YORIRymRelation_var& relation);

  // The text

  // Leaves the text area alone.
  void SetBody(YORUnicodeString body) { body_ = std::move(body); }
  const YORUnicodeString& GetBody() const { return body_; }
  bool IsBodyEmpty() const { return textArea_->GetText().IsEmpty(); }
  int GetNbLine() const { return YORVudBodyText::LineCount(textArea_->GetText()); }

  // The character that far before the caret; the null character outside the text or while some of it is selected.
  char32_t GetChar(int offset) const;

  // Replaces the whole text as the user would, but without reformatting it.
  void ChangeText(const YORUnicodeString& text);

  bool IsAutoformatActive() const { return autoformatActive_; }

  // The caret stays on its character, or else goes to the end.
  void AutoformatText(bool keepCaret);

  void SetFocusOnTextArea();

  // The parameters that the text may name

  bool IsIncremental() const override;
  virtual void AddParameter(const YORListValYORBaseUnknown_var& parameters);
  virtual void AddParameter(const YORIRymParm_var& parameter);
  void RemoveParameter(const YORIRymParm_var& parameter);
  void FillTypeListOfWizardDependingOnPublisher(const YORListValYORBaseUnknown_var& parameters);

  // Picks

  void OnLiteralSelection(const YORIRymParm_var& picked) override;
  void OnLiteralSelectionForFilter(const YORIRymParm_var& parameter) override;
  void OnPublisherSelection(const YORIParmPublisher_var& publisher) override;
  void OnFeatureSelection(const YORIRymParm_var& parameter) override;
  virtual void OnPublisherSelectionForSonFilter(const YORIParmPublisher_var& publisher);

  // Lets the user choose among the parameters of a publisher of another document.
  virtual void OnPublisherSelectionInContext(const YORIParmPublisher_var& publisher, const YORPathElement& pickedPath,
                                             const YORPathElement& contextPath);

  // Each of these three describes the next pick.
  void StoreSelectionPath(const YORPathElement& pickedPath, const YORPathElement& contextPath);
  void ExternalSelection(bool isExternal, YORPuxServices::ContextKind kind = YORPuxServices::ContextKind::Other);
  void IncludePublisher(bool includes) { includesPublisher_ = includes; }

  // Parsing

  // Restarts the wait for a pause in the typing, if auto-parse is on.
  void AddParseTimeOut();
  void RemoveParseTimeOut();
  void SmartShowError(const YORUnicodeString& text);

 protected:
  virtual void CreateButtonMode();
  virtual void CreateTextArea();
  virtual void CreateWizard();
  virtual void PutAttachments();
  virtual void PutCallbacks();

  // For the overrides of CreateTextArea and CreateWizard: the splitter when there is one, else the dialog.
  YORDialog* SplitterOrDialog();

  // Makes editorFrame_ in `parent`, filled by textArea_. The size is in characters and lines.
  void AddTextArea(YORDialog* parent, YORDlgStyle style, int width, int height = 0);

  // For a subclass's own frame, in either layout. SetEditorConst disables it with the text.
  void PlaceAboveText(YORDialog* frame);

  // Sets the text area and the body; nothing else follows from it.
  void ShowText(const YORUnicodeString& text);

  // Inserts at the caret, or over the selection. The snippet may hold the caret marker.
  void AddToBody(YORUnicodeString snippet);

  virtual void OnSelectionNotification();
  virtual void UpdateLocalVariables();
  void OnDisplayWizardNotification();
  void OnParameterSelectInWizardNotification();

  virtual YORParseStatus ValidateText(YORValidationFlags flags);
  virtual void ParseOnTimeOutDetected(bool forced);

  // Follows every background parse.
  virtual void OnParse([[maybe_unused]] YORParseStatus status) {}

  // The notification is the dialog's OK or its Apply.
  virtual void OnOKNotification(YORCommand* sender, YORNotification* notification, void* data);
  virtual OKOutcome OnOKNotificationWithReturnedInfos(YORNotification* notification);

  // A subclass's last word on an accepted body.
  virtual bool OnOKPostTreatment(const YORIRymType_var& type, YORParseStatus status, bool isApply);
  virtual void FillFeature(YORParseStatus status, const YORIRymType_var& type);

  // The notification is the dialog's Cancel or its window's Close.
  virtual void OnCancelNotification(YORCommand* sender, YORNotification* notification, void* data);

  YORRymParser* const parser_;
  const YORIParmPublisher_var publisher_;
  YORIRymRelationExp_var relation_;
  YORListValYORBaseUnknown_var knownParameters_;
  YORUnicodeString body_;

  // The layout that records older than version 3 were made with: tabulations, and a wizard that starts hidden.
  bool legacyLayout_ = false;

  // A subclass's constructor may switch these off.
  bool hasFullButtonBar_ = true;
  bool autoformatAvailable_ = true;
  bool autoformatActive_ = false;

  YORDlgFrame* modeFrame_ = nullptr;
  YORDlgFrame* editorFrame_ = nullptr;
  YORVudWithParserEditor* textArea_ = nullptr;
  YORVudWizard* wizard_ = nullptr;
  YORDlgSplitter* splitter_ = nullptr;

  // PutCallbacks binds OK to OnOKNotification under this identifier.
  YORCallback okCallback_ = 0;

 private:
  static constexpr YORMsgCatalog kTexts{"YORVudEditorDlg"};
  static constexpr const char* kIncrementalPreference = "Incremental";
  static constexpr const char* kAutoformatPreference = "Autoformat";
  static constexpr const char* kAutoParsePreference = "AutoParse";

  // YORVudEditorDlg.cpp
  static bool IsPreferred(const YORString& key, bool fallback = false);
  static void SetPreferred(const YORString& key, bool on);
  bool ReplaysOldRecord() const;
  YORIRymType_var RelationType() const;
  void GetInitialListOfKnownParameters();
  void AdoptPublisher(const YORIParmPublisher_var& publisher);
  void OnIncrementalSwitched();

  // YORVudEditorDlgLayout.cpp
  void CreateSplitter();
  void CreateToolButtons();
  void CreateParseButtons();
  void CreateAutoformatButton();
  void PutLegacyAttachments();
  void ShowSwitchIcons();
  YORString SashPreference() const { return GetName() + "sposition"; }

  // YORVudEditorDlgText.cpp
  void SetCurseur(int position);
  void ShowCurrentLine();
  void OnInput(const YORUnicodeString& text);
  void ParseAfterChange(int formerLength);
  void OnAutoformatSwitched();
  void OnClear();
  void StepAside();
  void OnUndoRedo(void (YORQZEditorDlg::*step)());
  void OnUndoRedoAvailability(YORCommand* sender, YORNotification* notification, void* data);
  void OnGotoLine();
  void OnFindAndReplace();

  // YORVudEditorDlgParse.cpp
  static int ParseDelay();
  void OnTimeOutDetected();
  bool ParseInStages(bool forced);
  void ParseInBackground(const YORListValYORBaseUnknown_var& parameters);
  void ShowParseResult();
  void ParseOnce();
  void SelectErrorLine();
  void OnAutoParseSwitched();
  void OnShowErrorLineButtonPushed();
  bool IsAcceptedEmptyText() const { return acceptsEmptyText_ && IsBodyEmpty(); }

  // YORVudEditorDlgPicks.cpp
  static YORIRymParm_var AsParameter(const YORBaseUnknown_var& feature);
  void InsertPicked(const YORIRymParm_var& parameter);
  void OfferParametersOf(const YORIParmPublisher_var& publisher);
  void IncludeInOffer(const YORIParmPublisher_var& publisher);
  void OnExternalSelectionOK();
  void NoteContextOf(const YORIRymParm_var& chosen, bool isParameter);
  void EndExternalSelection();

  // YORVudEditorDlgWizards.cpp
  YORString TypeWizardPreference() const { return GetName() + "Wizard"; }
  void ToggleTypeWizard();
  void OnTypeWizardClosed();
  void OnAttributeChosen();
  void OnMethodChosen();
  void OnTypeChosen();
  void InsertChoice(const YORUnicodeString& snippet);
  void LetTypeWizardFollow(const YORBaseUnknown_var& object);
  bool PresentLocalVariable(const YORUnicodeString& name);
  bool PresentParameter(const YORUnicodeString& name);
  void BuildContextualMenu(YORDlgContextualMenu& menu);

  // YORVudEditorDlgClosing.cpp
  OKOutcome ValidateForOK(bool isApply);
  bool KeepsInvalidBody(bool isApply);
  bool Accept(YORParseStatus status, bool isApply);
  bool SettlePlacement();
  bool IsSafeToSave();
  void Reopen();

  const IncrementalMode incrementalMode_;
  const int recordVersion_;
  bool updateMode_ = true;
  bool acceptsEmptyText_ = false;
  bool asksOnInvalidBody_ = true;
  bool isConst_ = false;
  bool closing_ = false;

  YORListValYORBaseUnknown_var singlyAddedParameters_;  // picked, imported or formal: no publisher need offer them
  YORIdentitySet visitedPublishers_;
  YORIParmPublisher_var selectedPublisher_;

  bool autoParseActive_ = false;
  bool parsePostponed_ = false;
  YORParseStatus lastParseStatus_ = YORParseStatus::Invalid;

  YORPathElement pickedPath_;
  YORPathElement contextPath_;
  bool externalSelection_ = false;
  YORPuxServices::ContextKind externalSelectionKind_ = YORPuxServices::ContextKind::Other;
  bool includesPublisher_ = false;
  YORIRymParm_var publisherLiteral_;  // stands for the publisher that was included in its own offer

  YORUnicodeString analysedBody_;
  std::vector<YORVudBodyText::LocalVariable> localVariables_;
  YORBaseUnknown_var pointedObject_;  // what the name under the caret means
  std::vector<YORWeak<YORDialog>> menuItems_;

  YORDialog* frameAboveText_ = nullptr;
  YORDlgFrame* buttonFrame_ = nullptr;
  YORDlgCheckButton* incrementalCheck_ = nullptr;
  YORDlgCheckButton* autoParseCheck_ = nullptr;
  YORDlgCheckButton* autoformatCheck_ = nullptr;
  YORDlgEditor* gotoLineField_ = nullptr;
  YORDlgPushButton* findButton_ = nullptr;
  YORDlgPushButton* typeWizardButton_ = nullptr;
  YORDlgPushButton* showLineButton_ = nullptr;
  YORDlgPushButton* clearButton_ = nullptr;
  YORDlgPushButton* undoButton_ = nullptr;
  YORDlgPushButton* redoButton_ = nullptr;
  YORDlgPushButton* displayWizardButton_ = nullptr;

  YORVudFindReplaceDlg* findReplaceDialog_ = nullptr;
  YORVudTypeWizard* typeWizard_ = nullptr;
  YORWeak<YORVudExternalSelectionDlg> externalDialog_;
  YORWeak<YORVudExternalSelectionCmd> externalCommand_;
};
