#pragma once

#include <optional>
#include <vector>

#include "Quillbook/core/YORVudFilter.h"
#include "Quillbook/host/sheets/DesignTable.h"

class YORCreateDTParametersDlg;

YOR_NOTIFICATION(YORAssociationsChangeNotification);

// Shows the parameters that a design table could drive, its free columns and its associations, and lets the user change
// those. Each change is made on the table at once.
class YORAssociationsFrame : public YORDlgFrame {
  YOR_CLASS(YORAssociationsFrame, YORDlgFrame)
  YOR_RESOURCES(YORAssociationsFrame, YORDlgFrame)
  YORAssociationsFrame(YORDialog* parent, YORString name);
  ~YORAssociationsFrame() override;

  void Build();

  // Collects the root's parameters, at the first call only. It comes before SetDesignTable.
  void InitParameterList();
  const YORListValYORBaseUnknown_var& GetRootParameters() const { return rootCandidates_; }

  void SetDesignTable(const YORIDesignTable_var& table);

  // Gives each free column the first of the root's parameters that has its name and can be driven.
  void AssociateByName();

  // What the user has picked. A parameter that is not listed stands for its publisher.
  virtual void SelectParameter(const YORIRymParm_var& parameter);
  virtual void SetPublisher(const YORIParmPublisher_var& publisher);

  // Goes to the father after each change.
  virtual YORNotification* GetAssociationsChangeNotification() { return &changeNotification_; }

 private:
  struct Association {
    YORUnicodeString column;
    YORIRymParm_var parameter;
  };
  using Associations = std::vector<Association>;

  static constexpr YORMsgCatalog kTexts{"YORAssociationsFrame"};

  // YORAssociationsFrame.cpp
  void BuildLists();
  void BuildButtons();
  void BuildUpDownFrame();
  void FillAll();
  void OfferResetOfDamagedAssociations();
  void FillAssociations();
  void ShowAssociationLines();
  void AddAssociationLine(const Association& association);
  void FillParameterList();
  void RemoveExcludedParameters();
  void ShowNewAssociations(const Associations& added);
  void UpdateButtons();
  void OnNameFilter();
  void OnTypeFilter();
  void OnParametersListSelect();
  void OnAssociationsListSelect();

  // YORAssociationsFrameActions.cpp
  void ReportChange() { SendToFather(GetAssociationsChangeNotification()); }
  bool AddColumnAssociation(const Association& association);
  void OnAddAssociation();
  bool IsOfRoot(const YORIRymParm_var& parameter) const;
  bool AssociateOrExplain(const Association& association);
  Associations MatchesByName() const;
  void OnRemoveAssociation();
  void OnMoveUp() { MoveSelectedAssociation(-1); }
  void OnMoveDown() { MoveSelectedAssociation(+1); }
  void MoveSelectedAssociation(int offset);
  void OnRename();
  Associations SelectedAssociations() const;
  void OnCreateParameters();
  void OnCreateParametersOK();
  void CloseCreateParametersDialog();

  const YORIParmPublisher_var root_;
  YORIParmPublisher_var publisher_;  // whose parameters are offered
  YORIDesignTable_var table_;
  std::optional<YORVudFilterParm> parameterFilter_;
  YORAssociationsChangeNotification changeNotification_;

  YORListValYORBaseUnknown_var rootCandidates_;
  YORListValYORBaseUnknown_var candidates_;          // the publisher's
  YORListValYORBaseUnknown_var filteredCandidates_;  // after the last filter, by name or by type

  // Each is parallel to the lines of its list. The free columns are the lines of theirs.
  YORListVal<YORIRymParm_var> offeredParameters_;
  Associations associations_;

  YORVudFilterDlg* filterFrame_ = nullptr;
  YORDlgSelectorList* parametersList_ = nullptr;
  YORDlgSelectorList* columnsList_ = nullptr;
  YORDlgMultiList* associationsList_ = nullptr;
  YORDlgPushButton* addButton_ = nullptr;
  YORDlgPushButton* removeButton_ = nullptr;
  YORDlgPushButton* createButton_ = nullptr;
  YORDlgPushButton* renameButton_ = nullptr;
  YORWeak<YORCreateDTParametersDlg> createDialog_;
};
