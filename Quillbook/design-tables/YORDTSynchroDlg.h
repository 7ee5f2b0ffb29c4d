#pragma once

#include <map>
#include <vector>

#include "Quillbook/design-tables/YORDTFiles.h"
#include "Quillbook/design-tables/YORDTSynchroReport.h"
#include "Quillbook/host/toolkit.h"

// Lists the design tables that the host wants healed, and offers the repair that suits the selected one.
// It shows itself, or ends at once when there is no such table.
class YORDTSynchroDlg : public YORDlgDialog {
  YOR_CLASS(YORDTSynchroDlg, YORDlgDialog)
  YOR_RESOURCES(YORDTSynchroDlg, YORDlgDialog)

  YORDTSynchroDlg();

 private:
  struct Entry {
    YORBaseUnknown_var object;
    YORDTRepairResults results{};

    YORIDesignTable_var Table() const { return object; }
    void Synchronize();
    void FetchFromDataManagement();
  };

  void Build();
  void BuildButtons();
  void UpdateList();

  void OnSelectTable();
  void OnSynchronize();
  void OnSynchronizeAll();
  void OnSynchronizeDataManagement();
  void OnChangeFile() { ChooseFile(YORDTFileUse::Read, &YORDTSynchroDlg::OnChangeFileOK); }
  void OnSaveAs() { ChooseFile(YORDTFileUse::Write, &YORDTSynchroDlg::OnSaveAsOK); }
  void OnClose();

  void ChooseFile(YORDTFileUse use, void (YORDTSynchroDlg::*onOK)());
  void OnChangeFileOK();
  void OnSaveAsOK();
  void OnFileCancel() { YORDiscard(fileChooser_); }

  std::vector<Entry> entries_;  // by line
  Entry* current_ = nullptr;    // that of the selected line; the repairs' buttons are insensitive without it
  YORWeak<YORRymDTFileDlg> fileChooser_;

  YORDlgMultiList* DesignTablesList = nullptr;
  YORDlgEditor* HelpEditor = nullptr;
  std::map<YORDTRepair, YORDlgPushButton*> repairButtons_;
};
