/*
 * Lets the user pick a sheet or text file through one of two host choosers, a file dialog or a
 * document chooser. The constructor creates exactly one of them, and the other methods branch on
 * whether `fileDialog_` is set. The host's OK arrives at OnOK, which runs AcceptFile or
 * AcceptDocument; only an accepted choice is passed on to the father, and a refused one leaves the
 * chooser waiting. AcceptDocument stores its result in `selection_`, which the getters then prefer
 * to asking the host.
 */
#include "Quillbook/core/YORRymDTFileDlg.h"

#include "Quillbook/host/documents/FilePaths.h"
#include "Quillbook/host/frame/ApplicationFrame.h"
#include "Quillbook/host/frame/Boxes.h"
#include "Quillbook/host/knowledge/Switches.h"
#include "Quillbook/host/sheets/SheetFiles.h"

namespace {

constexpr YORMsgCatalog kTexts("YORCreateDTDialog");
constexpr YORMsgCatalog kImportTexts("YORRymImportServices");

constexpr const char* kExcelExtension = ".xls";
constexpr const char* kLotusExtension = ".123";
constexpr const char* kTextExtension = ".txt";

constexpr int kFirstRecordVersionWithoutAllFiles = 5;

bool IsDocumentChooserWanted() {
  // The variable is read once, at the first call; changing it later has no effect in the same
  // process.
  static const bool wanted = !YORGetEnv("DT_NO_ZRQNAV");
  return wanted;
}

// Old records chose their files under a filter that is no longer offered. One that is being made is no old one.
bool NeedsAllFilesFilter() {
  using namespace YORVudRecServices;
  // Replaying a record of version 4 gives true, while version 5 or no record gives false. An older
  // version is raised to 5 during recording, so the call can change the record.
  if (!RecordContext() || GetRecordVersion() >= kFirstRecordVersionWithoutAllFiles) return false;
  if (IsRecording()) SetRecordVersion(kFirstRecordVersionWithoutAllFiles);
  return IsReplaying();
}

bool HasSheetExtension(const YORUnicodeString& path) {
  return YORListValYORUnicodeString{"xls", "xlsx", "xlsm", "123"}.Contains(GetFileExtensionName(path).ToLower());
}

bool HasEmptyName(const YORUnicodeString& path) {
  // A name that is nothing but an extension, such as `.xls`, counts as empty.
  return YORListValYORUnicodeString{"", kExcelExtension, kTextExtension}.Contains(YORSplitPathEx(path).fileName);
}

bool Refuse(const YORUnicodeString& text, const YORUnicodeString& title = {}) {
  YORShowWarning(text, title);
  return false;
}

}  // namespace

YORRymDTFileDlg::YORRymDTFileDlg(YORDialog* father, const YORString& name, YORDlgStyle style, const Options& options)
    : YORDlgDialog(father, name), createMode_(style & YORDlgFileSave), options_(options) {
  // The chooser has to exist before the filters are offered, since HostChooser dereferences it.
  // `createMode_` is set by then and helps decide which one is made.
  CreateHostChooser(style);
  OfferFilters();
  HostChooser()->SetFather(this);
  On(HostChooser(), GetDiaOKNotification(), &YORRymDTFileDlg::OnOK);
  On(HostChooser(), GetDiaCANCELNotification(), &YORRymDTFileDlg::OnCancel);
}

YORRymDTFileDlg::~YORRymDTFileDlg() {
  YORDiscard(fileDialog_);
  YORDiscard(documentChooser_);
}

void YORRymDTFileDlg::CreateHostChooser(YORDlgStyle style) {
  YORDialog* parent = YORMainWindow(this);
  if (!createMode_ && IsDocumentChooserWanted()) {
    YORIDocChooser* const _PDMFileDialog = YORFileMenuMethods::CreateDocChooser(parent, GetName(), style);
    YOR_ASSERT(_PDMFileDialog);
    documentChooser_ = _PDMFileDialog;
  } else {
    YORIFmuDialogBox* const _FileDialog = YORFileMenuMethods::CreateCurrentDocEnvDialogBox(parent, GetName(), style);
    YOR_ASSERT(_FileDialog);
    fileDialog_ = _FileDialog;
    // The checks of name, existence and overwriting are done in AcceptFile instead.
    fileDialog_->LeaveChecksToFather();
  }
}

void YORRymDTFileDlg::OfferFilters() {
  std::vector<YORFileFilter> filters;
  const auto offer = [&](std::string_view nameKey, const char* pattern, const char* defaultExtension) {
    filters.push_back({kTexts(nameKey), pattern});
    // Grows in step with `filters`, because GetSelectedPath looks up the extension by the index of
    // the chosen filter.
    defaultExtensions_.push_back(defaultExtension);
  };

  if (YORRymSheet::IsExcelAvailable() && YORRymSheet::IsExcelXMLAvailable()) {
    offer("ExcelFile", "*.xlsx;*.xls;*.xlsm", kExcelExtension);
  } else if (YORRymSheet::IsExcelAvailable()) {
    offer("ExcelFile2003", "*.xls", kExcelExtension);
  }
  if (YORRymSheet::IsLotusAvailable()) offer("LotusFile", "*.123", kLotusExtension);
  // The index of the text filter is the number of filters before it: 2 when both Excel and Lotus
  // are available, 0 when neither is.
  const int textFilter = static_cast<int>(filters.size());
  offer("TextFile", "*.txt", kTextExtension);
  // `createMode_` is tested first, so a dialog for saving never reaches the version change in
  // NeedsAllFilesFilter.
  if (!createMode_ && NeedsAllFilesFilter()) offer("AllFile", "*.*", "");

  HostChooser()->SetFilters(std::move(filters));
  HostChooser()->SetFilterIndex(options_.textFilterFirst ? textFilter : 0);
}

YORIFmuDialogBox* YORRymDTFileDlg::HostChooser() const { return fileDialog_ ? fileDialog_.get() : &*documentChooser_; }

YORIDocId_var YORRymDTFileDlg::ChosenDocument() const {
  const YORListVal<YORIDocId_var> documents = documentChooser_->GetChosenDocuments();
  return documents.IsEmpty() ? nullptr : documents.First();
}

void YORRymDTFileDlg::SetTitle(const YORUnicodeString& title) { HostChooser()->SetTitle(title); }

void YORRymDTFileDlg::SetVisibility(YORVisibility visibility) { HostChooser()->SetVisibility(visibility); }

void YORRymDTFileDlg::SetDirectory(const YORUnicodeString& directory) {
  // Has no effect with the document chooser; the same goes for SetFileName.
  if (fileDialog_) fileDialog_->SetDirectory(directory);
}

void YORRymDTFileDlg::SetFileName(const YORUnicodeString& name) {
  if (fileDialog_) fileDialog_->SetFileName(name);
}

YORUnicodeString YORRymDTFileDlg::GetSelection() const {
  if (!selection_.IsEmpty()) return selection_;
  if (fileDialog_) return fileDialog_->GetSelection();
  const YORIDocId_var document = ChosenDocument();
  return document ? document->GetPath() : YORUnicodeString();
}

YORUnicodeString YORRymDTFileDlg::GetDirectory() const {
  if (selection_ == kUnresolved) return {};
  return fileDialog_ ? fileDialog_->GetDirectory() : YORSplitPathEx(GetSelection()).directory;
}

YORUnicodeString YORRymDTFileDlg::GetSelectedPath() const {
  const YORUnicodeString path = GetSelection();
  // Only a path to be saved without an extension is completed: `report` under the text filter
  // becomes `report.txt`. An index beyond the offered filters leaves the path alone.
  if (!createMode_ || !GetFileExtensionName(path).IsEmpty()) return path;
  const std::size_t filter = HostChooser()->GetFilterIndex();
  return filter < defaultExtensions_.size() ? path + defaultExtensions_[filter] : path;
}

HRESULT YORRymDTFileDlg::GetQMBName_B(YOROctetSequence& name) const {
  // Succeeds only after AcceptDocument has stored a path, so it fails whenever the file dialog is
  // in use.
  if (selection_.IsEmpty() || selection_ == kUnresolved) return E_FAIL;
  name = dataManagementName_;
  return S_OK;
}

void YORRymDTFileDlg::OnOK() {
  if (fileDialog_ ? AcceptFile() : AcceptDocument()) Answer(GetDiaOKNotification());
}

void YORRymDTFileDlg::OnCancel() { Answer(GetDiaCANCELNotification()); }

void YORRymDTFileDlg::Answer(YORNotification* notification) {
  Hide();
  SendToFather(notification);
}

bool YORRymDTFileDlg::AcceptFile() const {
  if (HasEmptyName(GetSelection())) return Refuse(kTexts("NameEmpty"), kTexts("NameEmptyHd"));
  if (createMode_) return MayOverwrite();
  return SUCCEEDED(YORFileAccess(GetSelection())) || Refuse(kImportTexts("FileDontExist"));
}

bool YORRymDTFileDlg::MayOverwrite() const {
  if (YORRecord::IsMainActive()) return true;

  const YORUnicodeString path = GetSelectedPath();
  // Whatever has no sheet extension counts as text, so `report.csv` falls under the text option
  // and `report.xls` under the sheet option.
  const bool isText = !HasSheetExtension(path);
  const bool isSheet = !isText || path.Find(kLotusExtension) > 0;
  const bool isProtected = (isText && options_.textOverwriteCheck) || (isSheet && options_.sheetOverwriteCheck);
  // The question is asked only if the option for this kind is set and the file can be reached. Any
  // answer but No lets the overwriting go ahead.
  if (!isProtected || FAILED(YORFileAccess(path))) return true;
  return YORAskQuestion(kTexts("OverwriteQuestion", path), kTexts("OverwriteQuestionHd")) != YORAnswer::No;
}

bool YORRymDTFileDlg::AcceptDocument() {
  const YORIDocId_var document = ChosenDocument();
  if (!document) return false;

  const std::optional<YORResolvedSheetFile> file = YORRymSheet::GetRealDTPathFromDocChooser(document);
  if (!file) {
    // An unresolved document is still accepted; the marker makes GetDirectory return nothing and
    // GetQMBName_B fail.
    selection_ = kUnresolved;
    return true;
  }
  if (options_.fileNameCheck && FAILED(CheckFileName(file->path, YORFileNameForm::Path))) {
    return Refuse(kTexts("InvalidFileName"), kTexts("FromFileRButton.Title"));
  }
  // For any other kind `selection_` stays empty, and GetSelection falls back on the path of the
  // chosen document.
  selection_ = file->kind == YORResolvedSheetFile::kFileKind ? file->path : YORUnicodeString();
  dataManagementName_ = file->dataManagementName;
  return true;
}
