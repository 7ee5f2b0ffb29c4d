#pragma once

#include <optional>

#include "Quillbook/core/YORVudFilter.h"

class YORCreateParamButton;
class YORFormulaEditor;
class YORListParamFormula;
class YORSettingRepository;

YOR_NOTIFICATION(YORImportNotification);
YOR_NOTIFICATION(YORRootFilterNotification);

// The body of the formula dialog. It decides which parameters the list shows, and has the buttons that act on them.
class YORParamInspectorFrame : public YORDlgFrame {
  YOR_CLASS(YORParamInspectorFrame, YORDlgFrame)
  YOR_RESOURCES(YORParamInspectorFrame, YORDlgFrame)
  using Parameters = YORListVal<YORIRymParm_var>;

  static constexpr YORMsgCatalog kTexts{"YORParamInspectorFrame"};

  YORParamInspectorFrame(YORDialog* father, YORFormulaEditor* formulaEditor, YORIParmPublisher_var root,
                         const YORString& name, YORDlgStyle style);
  ~YORParamInspectorFrame() override;

  // Both go to the formula dialog: the user wants to import, and the frame has gone back to its top publisher.
  YORNotification* GetButtonImportNotification() { return &importNotification_; }
  YORNotification* GetRootFilterNotification() { return &rootFilterNotification_; }

  // In the incremental mode the top publisher is the current parameter set instead of the root, and a publisher shows
  // only its own parameters.
  bool IsIncremental() const;

  YORUnicodeString GetCurrentFilter() const { return typeFilter_; }
  bool ShowsAllTypes() const;

  // The one whose parameters are shown.
  const YORIParmPublisher_var& PreviousPublisher() const { return shownPublisher_; }

  void ClearSelect();
  void SetSelect(int line);

  // A parameter that is not listed has its owner's parameters shown.
  void OnLiteralSelection(const YORIRymParm_var& parameter);
  void OnPublisherSelection(const YORIParmPublisher_var& publisher);

  // Fills the list afresh, and resets the name filter.
  void OnTypeFilter();

  virtual void OnTypeChooserComboChange();

  // The parameters that UpdateForNewParam is to take in.
  void SetNewParameters(const Parameters& created) { newParameters_ = created; }

  // Takes in the new parameters, sees to it that they are shown, and empties their list.
  void UpdateForNewParam();

  // For a formula that is about to be deleted.
  void ForgetActivityOf(const YORIRymRelation_var& formula);

  // For a parameter that something else has removed: the list is filled afresh without it.
  void ForgetRemoved(const YORIRymParm_var& parameter);

 private:
  // YORParamInspectorFrame.cpp
  void BuildTopRow();
  void BuildFilter();
  void BuildButtons();
  void ShowIncrementalMode();

  void ShowTopPublisher();
  void GetInitialListOfKnownParameters();
  void CollectParametersOf(const YORIParmPublisher_var& publisher);
  YORListValYORUnicodeString FillTypeListAndUpdateDialog();
  void SetTypeFilter(const YORUnicodeString& type);
  void ShowUserParameters();
  YORIRymParm_var KnownFormOf(const YORIRymParm_var& parameter) const;
  bool MakeCurrent(const YORIRymParm_var& parameter);

  void OnCheckIncrementalModeNotification();
  void OnImport();
  void OnNameFilter();

  // YORParamInspectorFrameActions.cpp
  void NewParam();
  bool WantsMultipleValues(const YORIRymParm_var& parameter) const;
  void OpenMultiValuesDlg(const YORIRymParm_var& parameter);
  void DestroyMultiValuesDlg(bool confirmed);
  void TakeInAsCurrent();
  void Remember(const Parameters& created);
  void OfferTypesOf(const Parameters& created);
  void AddRowsFor(const Parameters& created);
  void Forget(const YORIRymParm_var& parameter);

  void DeleteParam();
  void AddFormula();
  void DeleteFormula();

  YORFormulaEditor* const formulaEditor_;
  const YORIParmPublisher_var root_;
  YORSettingRepository* const settings_;  // may be null
  YORIParmPublisher_var parameterSet_;    // the top publisher in the incremental mode; the root may have none
  YORIParmPublisher_var shownPublisher_;

  YORVudFilter::Objects allKnown_;       // those of the top publisher, and those made since
  YORVudFilter::Objects known_;          // those of the shown publisher
  YORVudFilter::Objects shown_;          // those of them that pass the type filter
  YORListValYORUnicodeString allTypes_;  // the lines of the type filter for `allKnown_`
  YORUnicodeString typeFilter_;

  YORDlgCheckButton* incrementalButton_ = nullptr;
  YORVudFilterDlg* filterFrame_ = nullptr;
  std::optional<YORVudFilterParm> filter_;
  YORListParamFormula* list_ = nullptr;
  YORCreateParamButton* newButton_ = nullptr;
  YORDlgCombo* valuesCombo_ = nullptr;

  YORIRymParm_var newParameter_;          // while it is being made
  Parameters newParameters_;              // to be taken in
  YORWeak<YORDialog> multipleValuesDlg_;  // while its allowed values are asked for

  YORImportNotification importNotification_;
  YORRootFilterNotification rootFilterNotification_;
};
