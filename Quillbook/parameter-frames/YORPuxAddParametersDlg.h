#pragma once

#include "Quillbook/core/YORPuxServices.h"
#include "Quillbook/core/YORRymSelectionDlg.h"
#include "Quillbook/formula-dialog/YORParameterImporter.h"
#include "Quillbook/host/knowledge/Automation.h"
#include "Quillbook/host/toolkit.h"

class YORCreateParamButton;
class YORPuxRangeFrame;
class YORRymParamFrame;

// Lists the parameters of one publisher, adds and removes them, and edits the current one below the list.
// Every change is written at once: OK and Apply only update the geometry, and Cancel undoes nothing.
class YORPuxAddParametersDlg : public YORRymSelectionDlg {
  YOR_CLASS(YORPuxAddParametersDlg, YORRymSelectionDlg)
  YOR_RESOURCES(YORPuxAddParametersDlg, YORRymSelectionDlg)
  YORPuxAddParametersDlg();

  // The first destination is the publisher that is selected, if one is.
  void Build() override;

  void OnPublisherSelection(const YORIParmPublisher_var& publisher) override;
  void OnLiteralSelection(const YORIRymParm_var& parameter) override;

  // Redraws the publishers that were changed, and the current parameter.
  void RedrawTouched();

 private:
  static constexpr YORMsgCatalog kTexts{"YORPuxAddParametersDlg"};
  static constexpr YORMsgCatalog kInspectorTexts{"YORParamInspectorFrame"};
  static constexpr int kMultipleValuesLine = 1;

  // YORPuxAddParametersDlgLayout.cpp
  void BuildDestination();
  void BuildList();
  void BuildAddRow();
  void BuildRemoveRow();
  void BuildCurrentParameter();
  void BuildProperties();
  void BuildFlags(YORDialog& properties);

  // YORPuxAddParametersDlg.cpp: the list
  YORDlgMultiList::Cells LineOf(const YORIRymParm_var& parameter) const;
  void RefreshList();
  void Append(const YORIRymParm_var& parameter);
  void SelectLine(int line);
  void OnListSelect();
  void OnListActivate();
  void OpenFormulaEditor();
  void OnParameterEvent();

  void OnTypeSelected();
  void OnAdd();
  void OpenMultipleValues(const YORIRymParm_var& created);
  void OnMultipleValuesClosed(const YORIRymParm_var& created, const YORIParmPublisher_var& destination);
  void OnRemove();
  bool RemoveFromDocument(const YORIRymParm_var& parameter);

  void OnImport();
  void OnImportAccepted(const YORRymImportServices::Outcome& outcome);

  void OnApply();
  void OnOK();
  void NoteDestinationChanged();
  static void RedrawPublisher(const YORIRedrawEvent_var& publisher);

  // YORPuxAddParametersDlgCurrent.cpp: the current parameter
  void SetCurrentParameter(const YORIRymParm_var& parameter);
  void UpdateFields();
  void UpdateNames();
  void OnLocalNameChanged();
  void OnCompleteNameChanged();
  void OnResetName();
  void NoteRenaming();
  void OnCommentChanged();
  void OnConstantChanged();
  void OnHiddenChanged();

  YORIRymParm_var placeholder_;
  YORIRymParm_var currentParm_;  // the placeholder when there is none
  YORIParmPublisher_var root_;
  YORIParmPublisher_var destination_;
  OrvelParameters_var parametersCollection_;  // the destination's
  YORListVal<YORIRymParm_var> shownParms_;    // one for each line
  YORListVal<YORIParmPublisher_var> touchedPublishers_;

  YORDlgEditor* featureEditor_ = nullptr;
  YORDlgFrame* parametersFrame_ = nullptr;
  YORDlgMultiList* list_ = nullptr;
  YORDlgFrame* addFrame_ = nullptr;
  YORCreateParamButton* addButton_ = nullptr;
  YORDlgCombo* valueCountCombo_ = nullptr;
  YORDlgPushButton* removeButton_ = nullptr;
  YORDlgPushButton* importButton_ = nullptr;

  YORDlgFrame* parameterFrame_ = nullptr;
  YORRymParamFrame* valueEditor_ = nullptr;
  YORDlgEditor* localNameEditor_ = nullptr;
  YORDlgEditor* completeNameEditor_ = nullptr;
  YORDlgPushButton* resetButton_ = nullptr;
  YORDlgEditor* commentEditor_ = nullptr;
  YORDlgCheckButton* constantBox_ = nullptr;
  YORDlgCheckButton* hiddenBox_ = nullptr;
  YORPuxRangeFrame* rangeFrame_ = nullptr;

  YORParameterImporter importer_;
};
