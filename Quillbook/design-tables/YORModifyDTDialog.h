#pragma once

#include "Quillbook/core/YORRymSelectionDlg.h"
#include "Quillbook/design-tables/YORAssociationsFrame.h"
#include "Quillbook/design-tables/YORDTFilterFrame.h"

// Edits a design table: its name, comment and activity, its configuration and filter, its associations and its sheet.
// Each change is made on the table at once, and Cancel takes none of them back.
class YORModifyDTDialog : public YORRymSelectionDlg {
  YOR_CLASS(YORModifyDTDialog, YORRymSelectionDlg)
  YOR_RESOURCES(YORModifyDTDialog, YORRymSelectionDlg)
  static constexpr YORMsgCatalog kTexts{"YORModifyDTDialog"};

  // What SetDesignTable does about the associations of a table that has rows.
  enum class Setup {
    None,
    Activate,          // shows them at once, and activates a table that has some
    OfferAndActivate,  // before that, offers to associate by name when it has none
  };

  YORModifyDTDialog(YORDialog* parent, YORString name);
  ~YORModifyDTDialog() override;

  void Build() override;

  // Shows the dialog, on a table that has a sheet.
  void SetDesignTable(const YORIDesignTable_var& table, Setup setup);

  // Both are ignored until the associations have been shown.
  void OnLiteralSelection(const YORIRymParm_var& parameter) override;
  void OnPublisherSelection(const YORIParmPublisher_var& publisher) override;

  // From the table's name, activity and configuration.
  void SetTitle();
  using YORRymSelectionDlg::SetTitle;

  void UpdateList();
  void UpdateTree() const { UpdateTree(table_); }
  static void UpdateTree(const YORIRelationEvents_var& table);

 private:
  enum Page { kConfigurationsPage, kAssociationsPage };

  // YORModifyDTDialog.cpp
  void BuildProperties();
  void BuildPages();
  void ReplaceList();
  void ShowProperties();
  void SetUpAssociations(Setup setup);
  void FillAssociations();
  void ResetConfigurationBeyondRows();
  bool HasRows() const;
  bool HasValidConfiguration() const;
  int AssociationCount() const { return table_->AssociationNames().Size(); }
  void OnNameModification();
  void OnCommentModification();
  void OnActivityModification();
  void TryToActivate();
  void OnPropertySheetChange();
  void OnAssociationsChange();
  void OnConfigurationChange();
  void OnDoubleClickList();
  bool PassesActivationSteps();
  void OnApply();
  void OnOK();
  void OnCancel();

  // YORModifyDTDialogSheet.cpp
  void WatchSheet(const YORIRymSheet_var& sheet);
  void SettleSheetAccess(const YORIRymSheet_var& sheet);
  void OnCopyModeModification();
  void OnEditTable();
  bool FetchLocalCopy(const YORIRymSheet_var& sheet);
  void OnSheetModification();
  void ReloadSheet();
  bool RefusesToCloseDuringEdition() const;

  const YORIParmPublisher_var root_;
  YORIDesignTable_var table_;
  bool activity_ = false;  // what the user wants, which the table may have refused
  bool associationsFilled_ = false;
  bool associationsChanged_ = false;  // since the Configurations page was last shown
  bool hadSheetUpdateMessage_ = false;
  bool wasSynchronous_ = false;

  YORDlgEditor* nameEditor_ = nullptr;
  YORDlgEditor* commentEditor_ = nullptr;
  YORDlgCheckButton* activityCheck_ = nullptr;
  YORDlgTabContainer* pages_ = nullptr;
  YORDTFilterFrame* filterFrame_ = nullptr;
  YORDlgFrame* listFrame_ = nullptr;
  YORDTConfigurationsList* list_ = nullptr;
  YORAssociationsFrame* associationsFrame_ = nullptr;
  YORDlgPushButton* editTableButton_ = nullptr;
  YORDlgCheckButton* copyModeCheck_ = nullptr;
};
