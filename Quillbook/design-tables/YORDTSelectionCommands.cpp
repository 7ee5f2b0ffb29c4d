/*
 * Runs three one-shot commands on the design table found in the first element of the current
 * editor's selection. Adding a row and synchronizing do their work in the constructor and then ask
 * to be destroyed. The export instead lives on while its file dialog is open, and ends from the
 * dialog's OK or Cancel handler.
 */
#include "Quillbook/design-tables/YORDTSelectionCommands.h"

#include "Quillbook/design-tables/YORDTFiles.h"
#include "Quillbook/host/frame/ApplicationFrame.h"
#include "Quillbook/host/frame/Boxes.h"
#include "Quillbook/host/frame/Editor.h"
#include "Quillbook/host/text/Catalog.h"

namespace {

constexpr YORMsgCatalog kFileTexts("YORCreateDTDialog");
constexpr YORMsgCatalog kTableTexts("YORRymDesignTable");

// Null without an editor or a selection, and also when the first element holds no design table;
// later elements are not tried.
YORIDesignTable_var SelectedTable() {
  YORFrmEditor* editor = YORFrmEditor::GetCurrentEditor();
  if (!editor || editor->GetCSO()->Elements().IsEmpty()) return nullptr;
  return editor->GetCSO()->Elements().First().Find<YORIDesignTable>();
}

}  // namespace

YORDTAddRowCmd::YORDTAddRowCmd() : YORCommand(nullptr, "YORDTAddRowCmd") {
  const OrvelDesignTable_var table = SelectedTable();
  if (table && FAILED(table->AddNewRow())) YORShowError(kTableTexts("AddRowFailed"), {});
  RequestDelayedDestruction();
}

YORDTSynchroHaldenCmd::YORDTSynchroHaldenCmd() : YORCommand(nullptr, "YORDTSynchroHaldenCmd") {
  if (const YORIDesignTable_var table = SelectedTable()) YORRymSheet::Synchronize(table);
  RequestDelayedDestruction();
}

// table_ is fixed here, so a selection that changes while the file dialog is open does not
// redirect the export.
YORDTExportContentCmd::YORDTExportContentCmd() : YORCommand(nullptr, "YORDTExportContentCmd"), table_(SelectedTable()) {
  if (!table_) {
    RequestDelayedDestruction();
    return;
  }
  fileChooser_ = YORNewDTFileDlg(YORMainWindow(), YORDTFileUse::Write);
  fileChooser_->SetFather(this);
  On(fileChooser_, YORDlgDialog::GetDiaOKNotification(), &YORDTExportContentCmd::OnFileOK);
  On(fileChooser_, YORDlgDialog::GetDiaCANCELNotification(), [this] { RequestDelayedDestruction(); });
  fileChooser_->Show();
}

YORDTExportContentCmd::~YORDTExportContentCmd() { YORDiscard(fileChooser_); }

void YORDTExportContentCmd::OnFileOK() {
  if (!fileChooser_) return;
  ExportTo(fileChooser_->GetSelectedPath());
  YORDiscard(fileChooser_);
  RequestDelayedDestruction();
}

void YORDTExportContentCmd::ExportTo(const YORUnicodeString& path) const {
  const YORIRymSheet_var sheet = table_->GetSheet();
  if (!sheet) return;
  // A failed export returns before the question, so the table is not pointed at a file that was
  // not written.
  if (FAILED(sheet->ExportContentToFile(path))) return YORShowWarning(kFileTexts("FileCreationFailed"), {});
  if (YORAskQuestion(kFileTexts("FileReplacement"), {}) != YORAnswer::Yes) return;
  if (!table_->ChangeDTFile(path)) YORShowError(kTableTexts("ReplacementFailed"), {});
}
