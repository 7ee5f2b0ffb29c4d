// The table's sheet: its copy mode, and its edition in another program.
#include "Quillbook/design-tables/YORModifyDTDialog.h"
#include "Quillbook/host/frame/Boxes.h"

namespace {

using Status = YORIRymSheet::Status;
using TypeCode = YORIRymSheet::TypeCode;

bool HasUnusableFile(const YORIRymSheet_var& sheet) {
  const Status status = sheet->GetStatus();
  return status == Status::NotFound || status == Status::NotReadable;
}

// Whether the data in the document may be all that there is.
bool MayLackFile(const YORIRymSheet_var& sheet) {
  return YORRymSheet::IsSheetPDMBased(sheet) || HasUnusableFile(sheet) || sheet->GetStatus() == Status::NoFile;
}

bool IsSpreadsheet(const YORIRymSheet_var& sheet) {
  return sheet && (sheet->GetTypeCode() == TypeCode::Excel || sheet->GetTypeCode() == TypeCode::Lotus);
}

// These three are false for a sheet that is not in data management.
bool HasLocalCopy(const YORIRymSheet_var& sheet) { return YORRymSheet::IsProjectionDone(sheet) == true; }
// IsProjectionDone gives an optional, and an empty one equals neither true nor false. This is
// therefore not the negation of HasLocalCopy: outside data management both are false, and
// OnEditTable then goes on without asking to fetch a copy.
bool LacksLocalCopy(const YORIRymSheet_var& sheet) { return YORRymSheet::IsProjectionDone(sheet) == false; }
bool IsFrozenVersion(const YORIRymSheet_var& sheet) { return YORRymSheet::IsEditableVersion(sheet) == false; }

}  // namespace

void YORModifyDTDialog::WatchSheet(const YORIRymSheet_var& sheet) {
  const YORIRymOleSheet_var spreadsheet = sheet;
  if (!spreadsheet || HasUnusableFile(sheet) || !spreadsheet->GetLinkedObject()) return;
  // Dropping the dialog's callbacks on this sheet first leaves a single subscription however often
  // the same sheet is watched; with two, one modification would reload the table twice.
  RemoveSubscriberCallbacks(this, spreadsheet.get());
  AddCallback(this, spreadsheet.get(), YORIRymOleSheet::ModificationEvent(), &YORModifyDTDialog::OnSheetModification);
}

// A version that cannot be changed can always be looked at.
void YORModifyDTDialog::SettleSheetAccess(const YORIRymSheet_var& sheet) {
  // Write access is given first and taken back below for a frozen version, so the order of these
  // steps decides the outcome. The last line likewise makes the button available again for a
  // frozen version whose file is unusable or whose type is Model.
  if (HasLocalCopy(sheet)) YORSetWriteMode(sheet->GetFilePath());
  if (HasUnusableFile(sheet) || sheet->GetTypeCode() == TypeCode::Model) editTableButton_->SetSensitive(false);
  if (!IsFrozenVersion(sheet)) return;
  if (HasLocalCopy(sheet)) YORSetReadOnlyMode(sheet->GetFilePath());
  editTableButton_->SetSensitive(true);
}

// The sheet still tells the old mode here, since the table is changed last. The question is thus
// asked when copy mode is being left and the file may be missing; any answer but Yes ticks the box
// again and leaves the table as it was.
void YORModifyDTDialog::OnCopyModeModification() {
  const YORIRymSheet_var sheet = table_->GetSheet();
  if (sheet && sheet->IsCopyMode() && MayLackFile(sheet) &&
      YORAskQuestion(kTexts("CopyModeQuestion"), kTexts("CopyModeHd")) != YORAnswer::Yes) {
    return copyModeCheck_->SetChecked(true);
  }
  if (const OrvelDesignTable_var automation = table_) automation->SetCopyMode(copyModeCheck_->IsChecked());
}

// The edition of a spreadsheet lasts until its program has saved it.
void YORModifyDTDialog::OnEditTable() {
  const YORIRymSheet_var sheet = table_->GetSheet();
  if (!sheet) return;
  // The edition starts before the fetch, so a declined question and a failed synchronisation both
  // have to end it.
  table_->StartSheetEdition();
  if (LacksLocalCopy(sheet) && !FetchLocalCopy(sheet)) return table_->EndSheetEdition();

  if (sheet->GetStatus() == Status::ReadOnly) {
    YORShowWarning(kTexts("ReadOnlyDesignTableWarning"), kTexts("EditDesignTable"));
  }
  // A spreadsheet that opened keeps its edition going until OnSheetModification ends it. A failed
  // opening, or a sheet of another kind, ends it here.
  if (FAILED(sheet->OpenForEdition()) || !sheet.Answers<YORIRymOleSheet>()) table_->EndSheetEdition();
  if (sheet->GetTypeCode() == TypeCode::Text && !sheet->IsOpenInEditor()) ReloadSheet();
}

bool YORModifyDTDialog::FetchLocalCopy(const YORIRymSheet_var& sheet) {
  if (YORAskQuestion(kTexts("FileProjectionQuestion"), kTexts("FileProjectionHd")) != YORAnswer::Yes) return false;
  if (FAILED(YORRymSheet::Synchronize(table_))) return false;
  if (IsFrozenVersion(sheet)) YORSetReadOnlyMode(sheet->GetFilePath());
  SetDesignTable(table_, Setup::None);
  return true;
}

void YORModifyDTDialog::OnSheetModification() {
  ReloadSheet();
  table_->EndSheetEdition();
}

// Until the associations have been filled, their frame is not given the table. Its sensitivity is
// settled either way, because a reload can bring the first row or take away the last.
void YORModifyDTDialog::ReloadSheet() {
  table_->ReloadFromSheet();
  UpdateList();
  if (associationsFilled_) associationsFrame_->SetDesignTable(table_);
  associationsFrame_->SetSensitive(HasRows());
  SetTitle();
}

// Not a silent test: it shows the error itself when it refuses. A table without a sheet, or with
// one that is no spreadsheet, never holds the dialog open.
bool YORModifyDTDialog::RefusesToCloseDuringEdition() const {
  const bool isBeingEdited = IsSpreadsheet(table_->GetSheet()) && hadSheetUpdateMessage_ &&
                             YORRymSheet::DuringSheetEdition_() && !table_->IsSheetUpdateMessageActivated();
  if (isBeingEdited) YORShowError(kTexts("CloseExcel"), kTexts("CloseExcelHd"));
  return isBeingEdited;
}
