/*
 * Presents the sheet file of a design table as an external link: what it points to, whether
 * another file may take its place, and how it is replaced, refreshed or broken. The methods start
 * from the table behind GetImpl and reach the file through its sheet, which may be absent.
 * SetDocument and Refresh both change the file through the table's ChangeDTFile. A table whose
 * father is an optimization log is treated apart in GetLinkedObject and CheckSetDocumentAllowed.
 */
#include "Quillbook/design-tables/YORDTPartLinksImpl.h"

#include "Quillbook/host/documents/FileDocuments.h"
#include "Quillbook/host/documents/FilePaths.h"
#include "Quillbook/host/documents/SourceControl.h"
#include "Quillbook/host/features/Attributes.h"
#include "Quillbook/host/knowledge/Errors.h"
#include "Quillbook/host/knowledge/OptimizationLog.h"
#include "Quillbook/host/sheets/SheetFiles.h"
#include "Quillbook/host/text/Catalog.h"

namespace {

constexpr YORMsgCatalog kLevelTexts("YORRymDTFileDlg");
constexpr YORMsgCatalog kFileTexts("YORCreateDTDialog");
constexpr YORMsgCatalog kTableTexts("YORRymDesignTable");

// Empty for a text sheet, which has no linked object.
YORUnicodeString InsertedObjectOf(const YORISpecAttrAccess_var& sheet) {
  const YORISpecAttrAccess_var linked = sheet ? sheet->GetSpecObject(YORRYM_SPECATTR_excelSheet) : nullptr;
  return linked ? linked->GetString(YORInsertedObjectAttribute) : YORUnicodeString();
}

}  // namespace

int YORSheetNotAModelSheet(YORBaseUnknown* object, const IID&) {
  const YORIDesignTable_var table = object;
  // An object that is no design table also gives true. The interface asked for plays no part.
  return object && !(table && table->GetSheet().Answers<YORIRymModelSheet>());
}

YORISpecObject_var YORDTPartLinksImpl::OptimizationLog() const {
  const YORISpecObject_var father = YORRym_GetFather(GetImpl());
  return father.Answers<YORIOptimizationLog>() ? father : nullptr;
}

YORUnicodeString YORDTPartLinksImpl::GetLinkTypeName() const {
  if (!Sheet()) return {};
  switch (Table()->GetState()) {
    case YORIRymNaming::State::User: return kLevelTexts("User");
    case YORIRymNaming::State::Applicative: return kLevelTexts("Applicative");
    default: return kLevelTexts("Hidden");
  }
}

YORBaseUnknown_var YORDTPartLinksImpl::GetLinkedObject() const {
  if (!Sheet()) return nullptr;
  const YORISpecObject_var log = OptimizationLog();
  if (!log) return GetImpl();
  // For a table in an optimization log, the log stands as the linked object, but only while it has
  // a father itself.
  return log->GetFather() ? log : nullptr;
}

HRESULT YORDTPartLinksImpl::GetPointedElement(YORBaseUnknown_var& element, bool) {
  element = nullptr;
  return E_FAIL;
}

std::optional<YORDocumentIdentifier> YORDTPartLinksImpl::GetPointedDocumentIdentifier() {
  const YORIRymSheet_var sheet = Sheet();
  if (!sheet) return std::nullopt;

  // A PDM-based sheet is known by its source name alone. If it has none there is no identifier,
  // and the file path is not tried.
  if (const YORIExternalSourceControl_var source = sheet; source && YORRymSheet::IsSheetPDMBased(sheet)) {
    const std::optional<YOROctetSequence> name = source->GetSourceName();
    return name ? std::optional(YORDocumentIdentifier(name->begin(), name->end())) : std::nullopt;
  }
  const YORUnicodeString inserted = InsertedObjectOf(sheet);
  // An inserted object goes before the file path, which is used only when there is no such object.
  return inserted.IsEmpty() ? GetDocumentLinkableName(sheet->GetFilePath(), "YORUnloadable") : inserted.Utf8();
}

HRESULT YORDTPartLinksImpl::OnLinkChanged() {
  const HRESULT result = Refresh();
  // Refresh gives S_FALSE when there was nothing to do; here that counts as plain success.
  return FAILED(result) ? result : S_OK;
}

YORLinkVerdict YORDTPartLinksImpl::CheckSetDocumentAllowed() const {
  if (!YORISpecObject_var(GetImpl())) return {E_FAIL};
  // S_FALSE also passes SUCCEEDED, so a caller must compare with S_OK to notice a table that
  // belongs to an optimization log.
  return {OptimizationLog() ? S_FALSE : S_OK};
}

YORLinkVerdict YORDTPartLinksImpl::CheckDocument(const YORIDocId_var& document) const {
  const std::optional<YORResolvedSheetFile> file = YORRymSheet::GetRealDTPathFromDocChooser(document);
  if (!file) return {E_FAIL};
  // Any result but S_OK rejects the name, so S_FALSE does too.
  if (CheckFileName(file->path, YORFileNameForm::Path) != S_OK) return {E_FAIL, kFileTexts("InvalidFileName")};
  return {};
}

HRESULT YORDTPartLinksImpl::SetDocument(const YORIDocId_var& document) {
  // A null document fails in the same way as one that leads to no file.
  const auto file = document ? YORRymSheet::GetRealDTPathFromDocChooser(document) : std::nullopt;
  if (!file) return E_FAIL;

  const YORIDesignTable_var dtImpl = Table();
  YOR_ASSERT(dtImpl);
  if (!dtImpl->ChangeDTFile(file->path)) {
    YORThrowError(kTableTexts("ReplacementFailed"), dtImpl);
    return E_FAIL;
  }
  // The sheet is asked for after the change, so that the source name goes to the one that the
  // table has now. A file without a data management name passes none on.
  const YORIExternalSourceControl_var source = Sheet();
  if (source && file->kind == YORResolvedSheetFile::kFileKind && !file->dataManagementName.empty()) {
    source->SetSourceName(file->dataManagementName);
  }
  return S_OK;
}

HRESULT YORDTPartLinksImpl::Refresh() {
  const YORIRymSheet_var sheet = Sheet();
  if (!sheet) return S_OK;
  // Only a sheet whose file was not found is linked again; any other is left alone.
  if (sheet->GetStatus() != YORIRymSheet::Status::NotFound) return S_FALSE;
  // This must come before GetFilePath below, so that the table gets the refreshed path.
  sheet->ForceRefreshOfFilePath();
  return Table()->ChangeDTFile(sheet->GetFilePath()) ? S_OK : E_FAIL;
}

std::optional<YORIBreak::Status> YORDTPartLinksImpl::GetBreakStatus() const {
  const YORIBreak_var sheet = Sheet();
  // Without a sheet, or with one that cannot be broken, there is no status. IsLinkListed does not
  // take that for Broken, so a sheet of this kind stays listed.
  return sheet ? sheet->GetBreakStatus() : std::nullopt;
}

HRESULT YORDTPartLinksImpl::Break() {
  const YORIBreak_var sheet = Sheet();
  // Here the same cases are a failure, not an empty answer.
  return sheet ? sheet->Break() : E_FAIL;
}
