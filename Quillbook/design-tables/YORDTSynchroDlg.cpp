/*
 * Shows the tables waiting to be healed in a list and runs repairs on them. A repair stores its
 * outcome in the results of the line's entry, and UpdateList then rebuilds the lines from the
 * tables' present state and those results. The rebuild selects a line again, which refreshes the
 * help text and decides which repair button is sensitive. The entries are gathered once in the
 * constructor and not added to later, which keeps current_, a pointer into their vector, valid.
 */
#include "Quillbook/design-tables/YORDTSynchroDlg.h"

#include "Quillbook/core/YORFrameStyles.h"

#include <algorithm>

#include "Quillbook/host/component/ScopedValue.h"
#include "Quillbook/host/documents/SourceControl.h"
#include "Quillbook/host/frame/ApplicationFrame.h"
#include "Quillbook/host/frame/Boxes.h"
#include "Quillbook/host/text/Catalog.h"

namespace {

using Version = YORIExternalSourceControl::Version;

constexpr YORMsgCatalog kTexts("YORDTSynchroDlg");

constexpr int kNameWidth = 15;
constexpr int kStateWidth = 35;
constexpr int kHelpLines = 4;
constexpr int kHelpWidth = 45;

// The list with its buttons beside it, then the help below.
enum GridRow { kListRow, kHelpLabelRow, kHelpRow };
constexpr int kButtonsColumn = 1;
enum ListColumn { kNameColumn, kStateColumn };

// The buttons, one a row, in three groups parted by spacers.
enum ButtonRow {
  kSynchronizeRow,
  kSynchronizeDataManagementRow,
  kSynchronizeAllRow,
  kUpperSpacerRow,
  kChangeFileRow,
  kLowerSpacerRow,
  kSaveAsRow,
};

}  // namespace

YORDTSynchroDlg::YORDTSynchroDlg()
    : YORDlgDialog(YORMainWindow(), "YORDTSynchroDlg", YORDlgWndClose | YORDlgWndButtonsBelow | YORDlgGridLayout) {
  Build();
  for (const YORBaseUnknown_var& table : YORRymDesignTable::GetListDTToHeal()) entries_.push_back({table});
  if (entries_.empty()) {
    RequestDelayedDestruction();
    return;
  }
  UpdateList();
  Show();
}

void YORDTSynchroDlg::Build() {
  SetGridRowResizable(kListRow);
  SetGridColumnResizable(0);

  DesignTablesList = Add<YORDlgMultiList>({kListRow, 0}, "DesignTablesList", YORDlgLstMultiSelect);
  DesignTablesList->SetColumnTitles({kTexts("ListTitle"), kTexts("State")});
  DesignTablesList->SetColumnTextWidth(kNameColumn, kNameWidth);
  DesignTablesList->SetColumnTextWidth(kStateColumn, kStateWidth);
  BuildButtons();

  Add<YORDlgLabel>({kHelpLabelRow, 0}, "HelpLabel");
  HelpEditor = Add<YORDlgEditor>({kHelpRow, 0}, "HelpEditor", YORDlgEdtReadOnly | YORDlgEdtMultiline);
  HelpEditor->SetVisibleTextHeight(kHelpLines);
  HelpEditor->SetVisibleTextWidth(kHelpWidth);

  On(DesignTablesList, &YORDTSynchroDlg::OnSelectTable);
  On(this, GetWindCloseNotification(), &YORDTSynchroDlg::OnClose);
}

void YORDTSynchroDlg::BuildButtons() {
  auto* frame = Add<YORDlgFrame>({kListRow, kButtonsColumn}, "ButtonsFrame", YORBareGridFrame);
  const auto add = [&](int row, const char* name, void (YORDTSynchroDlg::*onPush)()) {
    auto* button = frame->Add<YORDlgPushButton>({row, 0}, name);
    On(button, onPush);
    return button;
  };
  // Only the buttons kept in repairButtons_ follow the selected line's advice; the one for
  // synchronizing all tables is not among them.
  repairButtons_[YORDTRepair::Synchronize] = add(kSynchronizeRow, "SynchroButton", &YORDTSynchroDlg::OnSynchronize);
  repairButtons_[YORDTRepair::SynchronizeDataManagement] =
      add(kSynchronizeDataManagementRow, "SynchroPDMButton", &YORDTSynchroDlg::OnSynchronizeDataManagement);
  add(kSynchronizeAllRow, "SynchroAllButton", &YORDTSynchroDlg::OnSynchronizeAll);
  frame->Add<YORDlgLabel>({kUpperSpacerRow, 0}, "Empty1")->SetTitle({});
  repairButtons_[YORDTRepair::ChangeFile] = add(kChangeFileRow, "ChangeFileButton", &YORDTSynchroDlg::OnChangeFile);
  frame->Add<YORDlgLabel>({kLowerSpacerRow, 0}, "Empty2")->SetTitle({});
  repairButtons_[YORDTRepair::SaveAs] = add(kSaveAsRow, "SaveAsButton", &YORDTSynchroDlg::OnSaveAs);
}

void YORDTSynchroDlg::UpdateList() {
  // Read before the lines are cleared. A negative index becomes 0, the first line.
  const int selected = std::max(DesignTablesList->GetSelect(), 0);
  DesignTablesList->ClearLines();
  for (const Entry& entry : entries_) {
    const YORIAlias_var alias = entry.object;
    DesignTablesList->AddLine({alias ? alias->GetAlias() : "", YORDTShortState(entry.Table(), entry.results)});
  }
  // The notification runs OnSelectTable, without which the help and buttons would still show the
  // advice from before the repair.
  DesignTablesList->SetSelect(selected, YORNotify::Yes);
}

void YORDTSynchroDlg::OnSelectTable() {
  const int line = DesignTablesList->GetSelect();
  // The line number serves as the index because UpdateList adds one line per entry in order.
  current_ = line == YORNoLine ? nullptr : &entries_[line];

  const YORDTAdvice advice = current_ ? YORDTAdviceFor(current_->Table(), current_->results) : YORDTAdvice();
  // Without a current entry the advice names no repair, so no button matches and the stored ones
  // all turn insensitive.
  for (const auto& [repair, button] : repairButtons_) button->SetSensitive(repair == advice.repair);
  HelpEditor->SetText(advice.text);
}

void YORDTSynchroDlg::OnClose() {
  // Drops the tables from the pending list whether or not they were repaired.
  YORRymDesignTable::GetListDTToHeal().RemoveAll();
  RequestDelayedDestruction();
}

// Synchronizing

void YORDTSynchroDlg::Entry::Synchronize() {
  // An object that cannot be synchronized counts as a failed attempt, not as none.
  const YORISynchronize_var table = object;
  results.synchronize = table && SUCCEEDED(table->Synchronize());
}

void YORDTSynchroDlg::OnSynchronize() {
  if (!current_) return;
  current_->Synchronize();
  UpdateList();
}

void YORDTSynchroDlg::OnSynchronizeAll() {
  for (Entry& entry : entries_) {
    // Tables in another state are skipped and keep their earlier results.
    if (const auto state = GetTableState(entry.Table()); state && state->IsDesynchronized()) entry.Synchronize();
  }
  UpdateList();
}

void YORDTSynchroDlg::Entry::FetchFromDataManagement() {
  const YORIRymSheet_var sheet = Table()->GetSheet();
  const YORIExternalSourceControl_var source = sheet;
  // Assumes failure first, so the early returns below leave false and not the outcome of an
  // earlier attempt.
  results.projection = false;
  if (!source) return;

  Table()->StartSheetEdition();
  // Ends the edition on the early return too, and on the full path only after the last
  // synchronization.
  const YORScopeExit endEdition([this] { Table()->EndSheetEdition(); });
  // Comparing with true makes an unknown projection state a failure as well.
  if (FAILED(source->SynchronizeWith(Version::Pointed)) || YORRymSheet::IsProjectionDone(sheet) != true) return;

  results.projection = true;
  if (source->IsBehind(Version::Latest) && YORAskQuestion(kTexts("SynchroLastVersion"), {}) == YORAnswer::Yes) {
    results.lastVersion = SUCCEEDED(source->SynchronizeWith(Version::Latest));
  }
  YORISynchronize_var(object)->Synchronize();
  if (const std::optional<bool> isEditable = YORRymSheet::IsEditableVersion(sheet)) results.editable = isEditable;
}

void YORDTSynchroDlg::OnSynchronizeDataManagement() {
  if (!current_) return;
  current_->FetchFromDataManagement();
  UpdateList();
}

// Another file

void YORDTSynchroDlg::ChooseFile(YORDTFileUse use, void (YORDTSynchroDlg::*onOK)()) {
  fileChooser_ = YORNewDTFileDlg(this, use);
  On(fileChooser_, GetDiaOKNotification(), [this, onOK] {
    // The handler reads the path from the chooser, so it must run before the chooser is discarded;
    // the list is rebuilt last to show the new result.
    if (current_) (this->*onOK)();
    YORDiscard(fileChooser_);
    UpdateList();
  });
  On(fileChooser_, GetDiaCANCELNotification(), &YORDTSynchroDlg::OnFileCancel);
  fileChooser_->Show();
}

void YORDTSynchroDlg::OnChangeFileOK() {
  current_->results.changeFile = current_->Table()->ChangeDTFile(fileChooser_->GetSelectedPath());
}

void YORDTSynchroDlg::OnSaveAsOK() {
  const YORIDesignTable_var table = current_->Table();
  const YORIRymSheet_var sheet = table->GetSheet();
  const YORUnicodeString path = YORRealPathOrSame(fileChooser_->GetSelectedPath());
  // The table moves to the new file only if the export succeeded, since && stops at a failure.
  // Without a sheet saveAs keeps its former value.
  if (sheet) current_->results.saveAs = SUCCEEDED(sheet->ExportContentToFile(path)) && table->ChangeDTFile(path);
}
