#pragma once

#include "Quillbook/host/sheets/DesignTable.h"
#include "standin/knowledge/Relation.h"
#include "standin/sheets/Sheet.h"

namespace standin {

// Its configuration parameter, its sheet and its filter are its children.
YOR_HANDLE(DesignTable);
class DesignTable : public Relation, public YORIDesignTable, public YORISynchronize {
  YOR_INTERFACE(DesignTable)
  static constexpr const char* kLateType = "DesignTable";

  using Relation::Relation;

  YORIRymParm_var ConfigurationParameter() const override {
    return InputList().empty() ? nullptr : InputList().front();
  }
  int GetConfiguration() const override;
  void SetConfiguration(int row) override;

  YORIRymSheet_var GetSheet() const override { return OwnSheet(); }
  void SetSheet(const YORIRymSheet_var& sheet) override;
  YORListValYORUnicodeString ColumnNames() const override;
  YORIRymType_var ColumnType(int column) const override;
  YORUnicodeString GetCellText(int line, int column) const override;
  double GetCellValue(int line, int column) const override;
  YORUnicodeString GetCellToShow(int line, int column) const override;

  // Asks no question, not even whether the two lists are parallel.
  void SetAssociations(YORListValYORUnicodeString names, ParameterList parameters);
  YORListValYORUnicodeString AssociationNames() const override { return names_; }
  int AssociationIndexOf(const YORIRymParm_var& parameter) const override;
  YORIRymParm_var ParameterOfColumn(const YORUnicodeString& name) const override;
  HRESULT AddAssociation(const YORUnicodeString& name, const YORIRymParm_var& parameter) override;
  void RemoveAssociation(const YORUnicodeString& name) override;
  bool MoveAssociation(int from, int to) override;
  HRESULT CheckAssociationsSizes() const override { return names_.size() == OutputList().size() ? S_OK : E_FAIL; }
  void ResetAssociations() override { SetAssociations({}, {}); }
  void SetResetSwitch(bool on) override { resetSwitch_ = on; }
  bool IsResetSwitchOn() const { return resetSwitch_; }
  bool UpdateAssociations() override;
  bool CheckAssociations() override;

  YORIRymRelationExp_var GetFilter() const override;
  void SetFilter(const YORIRymRelationExp_var& filter) override;
  YORRawCollint RejectedRows() const override;

  bool WriteColumnNames(const YORListValYORBaseUnknown_var& parameters, const YORIParmPublisher_var& root) override;
  HRESULT AddNewRow();
  void SetCopyMode(bool copyMode);
  HRESULT ReloadFromSheet() override;
  void ForceRestoreIfNeeded() override;
  bool ChangeDTFile(const YORUnicodeString& path) override;
  std::optional<bool> SynchronizeStatus() const override;
  YORISynchronize::State GetSynchronizationState() override;
  HRESULT Synchronize() override;
  bool IsUnresolved() const override;
  bool IsLightBroken() const override { return Content() && MissingColumn(*Content()); }

  void StartSheetEdition() override;
  void EndSheetEdition() override;
  bool IsSheetUpdateMessageActivated() const override { return !sheetIsEdited_; }

  void OnOutputLost(Parameter& output) override;
  void SaveState(Properties& state) const override;
  void FinishLoading(const Properties& state) override;

 protected:
  void CreateOwnParameters() override;
  void Compute() override;
  void OnRestore() override { ForceRestoreIfNeeded(); }
  void Replace(const Replacement& replacement) override;
  void OnRemove() override;

 private:
  // Both are null when there is none.
  Sheet* OwnSheet() const { return sheet_ && !sheet_->IsRemoved() ? sheet_.get() : nullptr; }
  const SheetContent* Content() const { return OwnSheet() ? sheet_->Content().get() : nullptr; }

  // These throw a YORError that says what is amiss.
  Sheet& RequireSheet() const;
  const SheetContent& RequireContent() const;
  const std::filesystem::path& RequireFile() const;
  void RequireParallelLists() const;
  void RequireFree(const YORUnicodeString& name, const Parameter& parameter) const;
  YORRymValue ValueFor(const Parameter& output, const YORUnicodeString& name, int row) const;
  void SynchronizeWith(const std::filesystem::path& file);

  std::optional<YORUnicodeString> MissingColumn(const SheetContent& content) const;
  void KeepAssociations(const std::function<bool(const YORUnicodeString& name, const Parameter& output)>& keeps);
  void FollowSheet();

  Sheet_var sheet_;
  YORListValYORUnicodeString names_;
  bool resetSwitch_ = false;
  bool sheetIsEdited_ = false;
};

}  // namespace standin
