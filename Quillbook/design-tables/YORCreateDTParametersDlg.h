#pragma once

#include <map>
#include <vector>

#include "Quillbook/host/frame/ApplicationFrame.h"
#include "Quillbook/host/knowledge/Automation.h"
#include "Quillbook/host/sheets/DesignTable.h"
#include "Quillbook/host/toolkit.h"

// Creates a parameter for each of a table's columns that the user selects, and sends OK or Cancel to its father.
// Unless it has sent OK, it leaves no parameter behind.
class YORCreateDTParametersDlg : public YORFrmDialog {
  YOR_CLASS(YORCreateDTParametersDlg, YORFrmDialog)
  YOR_RESOURCES(YORCreateDTParametersDlg, YORFrmDialog)
  YORCreateDTParametersDlg(YORDialog* parent, YORCommand* father, YORString name);
  ~YORCreateDTParametersDlg() override;

  // Both come before Build.
  void SetColumnNames(YORListValYORUnicodeString names) { columnNames_ = std::move(names); }
  void SetDesignTable(YORIDesignTable_var table) { table_ = std::move(table); }

  void Build() override;

  // After OK, each parameter has its column's name at the same position.
  const YORListVal<YORIRymParm_var>& GetCreatedParameters() const { return createdParameters_; }
  const YORListValYORUnicodeString& GetColumnNames() const { return columnNames_; }

 private:
  void Fill();
  void OnOK();
  void OnCancel();
  bool CreateParameterOfLine(int line, OrvelParameters& collection);
  void Confirm(const std::vector<int>& lines);
  void RemoveUnconfirmed();

  YORDlgMultiList* parametersList_ = nullptr;
  YORIDesignTable_var table_;
  YORListValYORUnicodeString columnNames_;
  std::vector<YORIRymType_var> columnTypes_;
  std::map<int, YORIRymParm_var> unconfirmed_;  // by line; they outlast an OK that has stopped halfway
  YORListVal<YORIRymParm_var> createdParameters_;
};
