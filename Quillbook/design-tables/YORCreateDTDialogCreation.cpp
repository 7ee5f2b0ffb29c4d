// From the accepted file to a working design table.
#include <algorithm>

#include "Quillbook/design-tables/YORCreateDTDialog.h"
#include "Quillbook/design-tables/YORModifyDTCmd.h"
#include "Quillbook/host/documents/FilePaths.h"
#include "Quillbook/host/documents/Files.h"
#include "Quillbook/host/documents/SourceControl.h"
#include "Quillbook/host/frame/Boxes.h"
#include "Quillbook/host/knowledge/Errors.h"
#include "Quillbook/host/knowledge/Journal.h"
#include "Quillbook/host/knowledge/Restore.h"
#include "Quillbook/host/knowledge/Sets.h"

namespace {

using Kind = DesignTableFileKind;

constexpr int kFirstSheet = 1;
constexpr int kFirstRow = 1;

Kind KindOfFile(const YORUnicodeString& path) {
  const YORUnicodeString extension = GetFileExtensionName(YORRealPathOrSame(path)).ToLower();
  if (extension == "xls" || extension == "xlsx" || extension == "xlsm") return Kind::Excel;
  return extension == "123" || path.EndsWith(".123") ? Kind::Lotus : Kind::Text;
}

const char* NameOf(Kind kind) {
  switch (kind) {
    case Kind::Excel: return "Excel";
    case Kind::Text: return "Text";
    case Kind::Lotus: return "Lotus 1-2-3";
  }
  return "Excel or Lotus 1-2-3 or Text";
}

// Under whatever spelling.
bool IsFileOfOpenSheet(const YORUnicodeString& path) {
  const YORUnicodeString file = YORRealPathOrSame(path);
  const auto hasIt = [&](const YORIRymSheet_var& sheet) { return YORRealPathOrSame(sheet->GetFilePath()) == file; };
  return !path.IsEmpty() && std::ranges::any_of(YORRymRelationFeatureFactory::SheetsList(), hasIt);
}

// None when there is no such file, or it cannot be read.
std::optional<std::string> ContentOf(const YORUnicodeString& path) {
  try {
    return YORReadFile(path.Utf8());
  } catch (const YORError&) {
    return std::nullopt;
  }
}

// A creation that fails must not cost the user the file that it was to replace.
void PutBack(const YORUnicodeString& path, const std::optional<std::string>& formerContent) {
  if (formerContent && ContentOf(path) != formerContent) YORWriteFile(path.Utf8(), *formerContent);
}

bool IsSevere(const YORVUDError_var& error) { return error->GetSeverity() == YORErrorSeverity::Error; }

}  // namespace

void YORCreateDTDialog::OnFileOK() {
  if (!fileChooser_) return;
  undoAtCancel_ = false;

  const YORUnicodeString path = fileChooser_->GetSelectedPath();
  if (IsFromCurrentValues() && IsFileOfOpenSheet(path)) {
    YORShowError(kTexts("CanNotOverwriteFile"), kTexts("CanNotOverwriteFileHd"));
    chosenParameters_.RemoveAll();
    return OnFileCancel();
  }

  const std::optional<std::string> formerContent = IsFromCurrentValues() ? ContentOf(path) : std::nullopt;
  succeeded_ = CompleteTable(path);
  YORDiscard(fileChooser_);
  if (!succeeded_) PutBack(path, formerContent);
  if (!succeeded_) return SendToFather(GetDiaCANCELNotification());

  RecordCreation();
  new YORModifyDTCmd(table_, /*isCreation=*/true);
  SendToFather(GetDiaOKNotification());
}

bool YORCreateDTDialog::CompleteTable(const YORUnicodeString& path) {
  const Kind kind = KindOfFile(path);
  CreateSheet(kind);
  if (IsFromCurrentValues() && !CreateFile(path, kind)) return false;
  if (!LinkFile(path, kind)) return false;

  NameTable();
  table_->SetSheet(sheet_);
  if (!FillTable()) return false;

  const YORIParmRestore_var sheetRestore = sheet_;
  YOR_ASSERT(sheetRestore != NULL_var);
  sheetRestore->Restore();
  table_->EndSheetEdition();
  if (YORRymDesignTable::GetCopyModeSetting()) sheet_->SetCopyMode(true);
  return true;
}

void YORCreateDTDialog::CreateSheet(Kind kind) {
  const YORIRymSheet_var NewSheet = Factory()->CreateSheet({}, kind);
  YOR_ASSERT(NewSheet != NULL_var);
  sheet_ = NewSheet;

  const YORIExternalSourceControl_var source = sheet_;
  if (YOROctetSequence name; source && SUCCEEDED(fileChooser_->GetQMBName_B(name))) source->SetSourceName(name);
  if (const YORIRymOleSheet_var spreadsheet = sheet_; spreadsheet && kind != Kind::Text) {
    spreadsheet->SetSheetIndex(std::max(SheetIndexEditor->GetIntegerValue(), kFirstSheet));
  }
  if (HorizontalButton->IsChecked()) sheet_->SetOrientation(YORIRymSheet::Orientation::Horizontal);
}

bool YORCreateDTDialog::CreateFile(const YORUnicodeString& path, Kind kind) {
  {
    const YORErrorScope errors;
    const bool isCreated = sheet_->CreateEmptyFile(path);
    if (std::ranges::any_of(errors.Errors(), IsSevere)) return false;
    if (isCreated) return true;
  }
  YORShowWarning(kTexts("CreationError", NameOf(kind)), kTexts("CreationErrorHeader"));
  return false;
}

bool YORCreateDTDialog::LinkFile(const YORUnicodeString& path, Kind kind) {
  if (kind == Kind::Text) {
    sheet_->SetFilePath(path);
    return true;
  }
  const YORISpecObject_var linked = YORCreateOleLinkedObject(path, Factory(), "YOROleSite", "Literals.feat");
  if (!linked) {
    YORShowWarning(kTexts("LinkError"), kTexts("LinkErrorHeader"));
    return false;
  }
  const YORIRymOleSheet_var spreadsheet = sheet_;
  spreadsheet ? spreadsheet->SetLinkedObject(linked) : linked->Remove();
  return spreadsheet != nullptr;
}

void YORCreateDTDialog::NameTable() {
  if (table_->Name() != NameEditor->GetText()) table_->Rename(NameEditor->GetText());
  table_->SetComment(CommentEditor->GetText());
}

// The mode decides, since parameters that were chosen for a file chooser outlive its cancellation.
bool YORCreateDTDialog::FillTable() {
  const YORErrorScope errors;
  return (!IsFromCurrentValues() || AssociateChosenParameters()) && table_->ReloadFromSheet() == S_OK;
}

bool YORCreateDTDialog::AssociateChosenParameters() {
  const YORListVal<YORIRymParm_var> parameters = YOROnly<YORIRymParm>(chosenParameters_);
  const bool canDriveAll = std::ranges::none_of(parameters, [](const auto& each) { return each->IsReadOnly(); });
  if (!table_->WriteColumnNames(chosenParameters_, root_)) return false;

  table_->Deactivate();
  bool isAnyRefused = false;
  for (const YORIRymParm_var& parameter : parameters) {
    isAnyRefused |= table_->AddAssociation(parameter->RelativeName(root_), parameter) != S_OK;
  }
  if (isAnyRefused) YORDovErrorManager::Instance()->Clear(YORErrorDisposal::Report);

  table_->UpdateAssociations();
  if (canDriveAll) table_->Activate();
  table_->SetConfiguration(kFirstRow);
  return true;
}

void YORCreateDTDialog::RecordCreation() const {
  if (!YORIExecLogEnv::IsLogActive()) return;
  constexpr int kRecordedCopyMode = 0;
  YORIExecLogEnv::LogCall(YORRymParmServices::GetRelationSet(root_), "OrvelRelations", "CreateDesignTable",
                          {table_->Name(), table_->GetComment(), kRecordedCopyMode,
                           YORRealPathOrSame(sheet_->GetFilePath()), YORRymValue(YORBaseUnknown_var(table_))});
}
