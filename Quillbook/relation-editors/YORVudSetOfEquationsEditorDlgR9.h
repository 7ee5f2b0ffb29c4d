#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "Quillbook/core/YORIdentityIndex.h"
#include "Quillbook/host/knowledge/SetOfEquations.h"
#include "Quillbook/relation-editors/YORVudRuleCheckEditorDlg.h"

// The editor of a set of equations. On one page the user writes the text and divides its parameters into known inputs
// and outputs to solve for; on the other they set the solver's options.
//
// The set is inactive while the dialog lives. Parsing and solving hand it the text, the lists and the options at once,
// and Cancel takes none of that back.
class YORVudSetOfEquationsEditorDlgR9 : public YORVudRuleCheckEditorDlg {
  YOR_CLASS(YORVudSetOfEquationsEditorDlgR9, YORVudRuleCheckEditorDlg)
  static constexpr YORMsgCatalog NLS_FILE{"YORVudGeneralMessages"};
  static constexpr YORMsgCatalog NLS_FILE2{"YORVudSoEResults"};

  // The relation must be a set of equations. The default text is shown in place of an empty body.
  YORVudSetOfEquationsEditorDlgR9(YORDialog* parent, YORString name, const YORIRymRelationExp_var& relation,
                                  YORUnicodeString defaultText, YORRymParser* parser,
                                  const YORIParmPublisher_var& publisher, YORDlgStyle style);
  ~YORVudSetOfEquationsEditorDlgR9() override;

  void Build() override { Build(/*withCallbacks=*/true); }
  virtual void Build(bool withCallbacks);

  // Each may be called again. Without these callbacks the dialog's OK and Apply go straight to its father.
  virtual void AddNotifications();
  virtual void RemoveNotifications();

  void SetEditorConst(bool isConst) override;
  void OnLiteralSelection(const YORIRymParm_var& picked) override;

  // Shows how the set's last solve has ended.
  virtual void ViewMessage(const YORIRymSetOfEquations_var& set);
  virtual void ViewDlgMessage(YORSolveStatus status);

  // Cancels, and gives the set back the lists and the options that it had at first. No button leads here.
  virtual void OnCANCELNotification();

  void OnParameterSelectInWizard();

 protected:
  // There is no incremental mode, and so no frame for its buttons.
  void CreateButtonMode() override {}
  void CreateTextArea() override;
  void CreateWizard() override;
  void PutAttachments() override;
  void BuildEditorTitle() override;
  void OnOKNotification(YORCommand* sender, YORNotification* notification, void* data) override;

  virtual void BuildOptions();

  // An empty key leaves the title, or the helps, as they are.
  virtual void SetItemTitle(YORDialog* widget, const YORString& titleKey, const YORString& helpKey);

  // From the set to the widgets, and back.
  virtual void GetAllAttributes();
  virtual void SetAllAttributes();
  virtual void RestoreOldAttributes();

  // In the widgets only.
  virtual void SetDefaultValues();
  virtual void OnPrecisionChange();

  virtual void OnInputValueChange();
  virtual void OnMoveToOutputsNotification();
  virtual void OnMoveToInputsNotification();
  virtual void OnSwitchIO();
  virtual void OnParseIO();

  // The request to solve; and what Apply does where there is a Solve button for that.
  virtual void OnAPPLYNotification();
  virtual void OnAPPLYNotification2();

 private:
  using Parameters = YORListVal<YORIRymParm_var>;

  // The set's parameters with the rows that show them, kept while no feature changes, for a set may name thousands.
  // The lists share the rows.
  struct ParameterRows {
    std::int64_t changes = -1;
    const YORBaseUnknown* relation = nullptr;
    Parameters all;
    YORIdentityIndex indexOf;       // in `all`, from 0
    std::vector<int> firstIndices;  // of each one's object, which a set may name twice
    std::vector<int> nameRanks;     // of each one's name among those of the rows; none for one that no row shows
    std::vector<int> byName;        // the indices of those that rows show, by rank and then in the set's order
    std::vector<int> rankStarts;    // where the indices of each rank start in byName, and where the last ends
    int emptyNameRank = -1;
    std::shared_ptr<std::vector<YORDlgMultiList::Cells>> rows;        // a name and a value, or nothing
    mutable std::unordered_map<std::u32string_view, int> rankOfName;  // made when first asked
  };
  using SharedRows = std::shared_ptr<const ParameterRows>;

  struct Options {
    double precision;
    bool gauss;
    bool stop;
    unsigned stopTime;
    bool errors;
  };

  static constexpr YORMsgCatalog kTexts{"YORVudSetOfEquationsEditorDlg"};

  // YORVudSetOfEquationsEditorDlgR9.cpp
  void CreatePages();
  void CreateMessageFrame();
  static void SetHelps(YORDialog& widget, const YORString& key);
  void RemoveLastSemiColon();
  bool StoreText(YORValidationFlags flags);
  void HandOverLists(const Parameters& inputs, const Parameters& outputs);
  void MarkAsUpdated();
  void MarkAsNotUpdated();
  void SignalModification();

  // YORVudSetOfEquationsEditorDlgR9Options.cpp
  YORDlgFrame& AddOptionsFrame(int row, const YORString& name, const YORString& spacerName);
  void BuildSolverOptions(YORDlgFrame& frame);
  void BuildStopOptions(YORDlgFrame& frame);
  void ShowOptions(const Options& options);
  void OnRestoreDefaultValues();
  static void Get1Attribute(YORDlgCheckButton& widget, bool value) { widget.SetChecked(value); }
  static void Get1Attribute(YORDlgEditor& widget, double value) { widget.SetRealValue(value); }
  static void Get1Attribute(YORDlgSpinner& widget, unsigned value) { widget.SetValue(value); }
  static bool Set1Attribute(const YORDlgCheckButton& widget) { return widget.IsChecked(); }
  static double Set1Attribute(const YORDlgEditor& widget) { return widget.GetRealValue(); }
  static unsigned Set1Attribute(const YORDlgSpinner& widget) { return static_cast<unsigned>(widget.GetValue()); }

  // YORVudSetOfEquationsEditorDlgR9Lists.cpp
  static bool IsFeatureBound(const YORIRymParm_var& parameter);
  void BuildInputFrame();
  YORDlgMultiList* AddList(int column, const YORString& side);
  SharedRows ParametersOfSet();
  static void RankByName(ParameterRows& set, std::vector<int> shown);
  void UpdateInputsPanel(bool reparse = false);
  void RefillLists(const SharedRows& set);
  void FollowParametersOfSet(const SharedRows& set);
  static void Fill(YORDlgMultiList& list, const ParameterRows& set, const std::vector<int>& places);
  void UpdateInputs(const SharedRows& set);
  void UpdateInputs(const SharedRows& set, const std::vector<int>& inputRanks, const std::vector<int>& outputRanks);
  const Parameters& Inputs();
  const Parameters& Outputs();
  void ListsFromPlaces();
  static int RankOfLine(const YORDlgMultiList& list, int line, const ParameterRows& set);
  static std::vector<int> RanksOfLines(const YORDlgMultiList& list, const ParameterRows& set);
  void Move(YORDlgMultiList& from, YORDlgMultiList& to);
  int FindParmInInputListByItsName(const YORUnicodeString& name);
  void GiveTypedValue(const YORIRymParm_var& input, int line);
  void ReportParseError();

  // YORVudSetOfEquationsEditorDlgR9Solving.cpp
  bool CheckIfCanBeEvaluated();
  bool Commit();
  void SubscribeDelayedRun();
  bool SynchronizationFlag() const;
  void SettleSynchronization(bool flag);
  void DelayedRun();
  void SolveHere();
  void WatchThread(const YORThreads_var& thread);

  const YORIRymSetOfEquations_var set_;
  SharedRows parameterRows_;

  // The inputs and the outputs, read through Inputs and Outputs. The lists follow the set and move as places in its
  // rows, which touch none of the parameters; they become parameters again where they are read.
  Parameters inputs_;
  Parameters outputs_;
  struct Places {
    SharedRows set;  // while null, the parameters stand
    std::vector<int> inputs;
    std::vector<int> outputs;
  };
  Places places_;

  // As the set was when the dialog opened.
  const Parameters restoreInputs_;
  const Parameters restoreOutputs_;
  Options savedOptions_{};
  bool activeAtOpening_ = true;

  bool owesActivity_ = false;  // it has deactivated the set, and no OK has ended that
  std::vector<YORCallback> callbacks_;

  YORDlgTabContainer* tabs_ = nullptr;
  YORDlgTabPage* editorsPage_ = nullptr;
  YORDlgFrame* editorsFrame_ = nullptr;
  YORDlgFrame* wizardFrame_ = nullptr;
  YORDlgFrame* inputsFrame_ = nullptr;
  YORDlgMultiList* inputsList_ = nullptr;
  YORDlgMultiList* outputsList_ = nullptr;
  YORDlgPushButton* parseButton_ = nullptr;
  YORDlgPushButton* moveToInputsButton_ = nullptr;
  YORDlgPushButton* moveToOutputsButton_ = nullptr;
  YORDlgPushButton* switchButton_ = nullptr;

  YORDlgTabPage* optionsPage_ = nullptr;
  YORDlgEditor* precisionField_ = nullptr;
  YORDlgCheckButton* gaussCheck_ = nullptr;
  YORDlgCheckButton* stopCheck_ = nullptr;
  YORDlgSpinner* timeSpinner_ = nullptr;
  YORDlgPushButton* defaultButton_ = nullptr;

  // Null before YORRymVersion13.
  YORDlgCheckButton* errorsCheck_ = nullptr;
  YORDlgPushButton* solveButton_ = nullptr;
  YORDlgLabel* messageLabel_ = nullptr;
};
