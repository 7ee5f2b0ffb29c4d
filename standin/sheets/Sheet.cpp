/*
 * Keeps a sheet in step with the file it names. Two readings are held: sight_, what the file holds
 * now, which Look renews when the file's version changes, and content_, what the sheet has taken
 * over. Take makes a reading the sheet's own; WriteLines and AppendLine write the file, read it
 * back and hand the result to Take. link_ tells whether the sheet follows a file, has broken away
 * from it or belongs to a model. Cells saved with the sheet are brought back by LoadState without
 * the file.
 */
#include "standin/sheets/Sheet.h"

#include "Quillbook/host/knowledge/Errors.h"
#include "standin/documents/Document.h"
#include "standin/documents/DocumentFile.h"
#include "standin/host/Answers.h"

namespace standin {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSheetName = "Sheet";
constexpr const char* kSourceName = "SourceName";

constexpr const char* kLinkedObjectType = "YOROleSite";
constexpr const char* kLinkedObjectCatalog = "Literals.feat";
constexpr const char* kLinkedFile = "File";

const FeatureClass kSheets(Sheet::kLateType, FeatureClass::Blank<Sheet>);

// Empty text stays an empty path, which the File().empty() tests below take to mean that there is
// no file.
fs::path PathOf(const YORUnicodeString& text) { return text.IsEmpty() ? fs::path() : FullPath(text.Utf8()); }

[[noreturn]] void Fail(std::string_view key, const fs::path& file = {}) {
  throw YORError(kSheetTexts(key, file.string()).Utf8());
}

// Throws for a number outside first to last, so that a saved state cannot put an unlisted value
// into a field. The callers pass the two ends of the range they accept.
template <class Enum>
Enum SavedEnum(const Properties& state, std::string_view name, Enum first, Enum last) {
  const auto value = static_cast<Enum>(state.Require<int>(name));
  if (value < first || value > last) throw YORError("\"" + std::string(name) + "\" is out of range");
  return value;
}

}  // namespace

// Runs work and turns a YORError into a message about source and E_FAIL. Internal errors go on to
// the caller, as do exceptions of other types.
HRESULT ReportingErrors(const YORBaseUnknown_var& source, const std::function<void()>& work) {
  try {
    work();
    return S_OK;
  } catch (const YORInternalError&) {
    throw;
  } catch (const YORError& error) {
    YORThrowError(error.what(), source, YORErrorSeverity::Error, kSheetTexts("Title"));
    return E_FAIL;
  }
}

Sheet::Sheet(std::string_view lateType, DesignTableFileKind kind) : Feature(lateType, kSheetName), kind_(kind) {}

// These are the ids for which Declines can return true; keep the list in step with it.
const bool kDeclines = YORBaseUnknown::MayDecline({&YORIRymOleSheet::Id(), &YORIRymModelSheet::Id()});

// Text sheets and model sheets decline the OLE interface, and sheets other than model sheets
// decline the model one. Ids are compared by address, so a copy of an id matches neither.
bool Sheet::Declines(const IID& id) const {
  if (&id == &YORIRymOleSheet::Id()) return kind_ == DesignTableFileKind::Text || link_ == Link::Model;
  return &id == &YORIRymModelSheet::Id() && link_ != Link::Model;
}

// The sight must go even if the file is untouched: after a change of orientation, for instance,
// the version is the same, and Look would return cells laid out the old way.
void Sheet::NoteChange() {
  sight_.reset();
  Touch();
}

// The file

SheetStorage Sheet::StorageAt(const fs::path& file) const { return {file, storage_.sheetIndex}; }

const Sheet::Sight& Sheet::Look() const {
  const SheetStorage::Version version = storage_.CurrentVersion();
  if (sight_ && sight_->version == version) return *sight_;

  // Stored before the read, so that a failure is remembered too: the content stays empty, and the
  // file is not read again until its version changes.
  sight_ = {.version = version};
  try {
    if (version.exists) sight_->content = ReadContent(File());
  } catch (const YORError&) {
    return *sight_;  // whoever needs the content reads it, and says why it cannot
  }
  // When the cells are equal, both readings share one object instead of keeping two copies.
  if (content_ && sight_->content && content_->HasSameCells(*sight_->content)) sight_->content = content_;
  return *sight_;
}

YORIRymSheet::Status Sheet::GetStatus() const {
  if (link_ != Link::ToFile || File().empty()) return Status::NoFile;
  if (NeedsProjection() || !Look().version.exists) return Status::NotFound;
  // Look has just filled sight_ in the test above, so it can be used here directly.
  if (!sight_->content) return Status::NotReadable;
  return sight_->version.isReadOnly ? Status::ReadOnly : Status::Normal;
}

YORIRymSheet::TypeCode Sheet::GetTypeCode() const {
  if (link_ == Link::Model) return TypeCode::Model;
  if (kind_ == DesignTableFileKind::Text) return TypeCode::Text;
  return kind_ == DesignTableFileKind::Excel ? TypeCode::Excel : TypeCode::Lotus;
}

void Sheet::SetFilePath(const YORUnicodeString& path) {
  storage_.file = PathOf(path);
  NoteChange();
}

void Sheet::ForceRefreshOfFilePath() {
  YORDocument* document = GetDocument();
  if (!document || GetStatus() != Status::NotFound) return;
  // Tries the same file name in the document's folder: for /old/sizes.txt and a document in /new,
  // that is /new/sizes.txt. A document without a folder gives a relative path, which is refused
  // below.
  const fs::path beside = Document::Of(*document).File().parent_path() / File().filename();
  if (beside.is_absolute() && StorageAt(beside).CurrentVersion().exists) SetFilePath(beside.string());
}

void Sheet::SetOrientation(Orientation orientation) {
  // Content is laid out by the orientation it was read with, so the orientation must be set before
  // there is any.
  YOR_ASSERT(!content_);
  orientation_ = orientation;
  NoteChange();
}

void Sheet::SetSheetIndex(int index) {
  YOR_ASSERT(index >= 1);
  storage_.sheetIndex = index;
  NoteChange();
}

void Sheet::SetLinkedObject(const YORISpecObject_var& object) {
  if (const YORISpecObject_var former = GetLinkedObject(); former && former != object) former->Remove();
  // If the object cannot be appended, the sheet keeps its present path.
  if (!Append(object)) return;
  SetSpecObject(YORRYM_SPECATTR_excelSheet, object);
  SetFilePath(Feature::Of(object)->Attributes().Get<fs::path>(kLinkedFile).string());
}

// Reading

SharedContent Sheet::ReadContent(const fs::path& file) const {
  if (file.empty()) Fail("NoFile");
  TextTable records = ParseTextTable(StorageAt(file).Read(), TextFormOf(file), file);
  return std::make_shared<const SheetContent>(std::move(records), orientation_, file);
}

// Makes file the sheet's source, whatever its link was before. The path is set first, because
// Kind() depends on it. A text file gets no linked object, and a former one is removed.
void Sheet::MoveTo(const fs::path& file) {
  storage_.file = file;
  kind_ = storage_.Kind();
  link_ = Link::ToFile;
  const bool isText = kind_ == DesignTableFileKind::Text;
  SetLinkedObject(
      isText ? nullptr
             : YORCreateOleLinkedObject(file.string(), GetFeatContainer(), kLinkedObjectType, kLinkedObjectCatalog));
  Touch();
}

void Sheet::Take(const fs::path& file, SharedContent content) {
  if (file != File() || link_ != Link::ToFile) MoveTo(file);
  // Equal cells leave the present object in place, so taking the same content again does not count
  // as a change.
  if (!content_ || !content_->HasSameCells(*content)) {
    content_ = std::move(content);
    if (copyMode_) Touch();
  }
  // Records the present version along with the content, so the next Look need not read the file
  // again unless it changes.
  sight_ = {storage_.CurrentVersion(), content_};
}

void Sheet::Restore() {
  if (!content_ && CanReadFile()) content_ = Look().content;
}

// A model sheet ignores the call, and so does a sheet already in the wanted mode. Switching copy
// mode off also mends a broken link: the held cells are dropped and read again from the file, and
// the sheet is left without content if that fails.
void Sheet::SetCopyMode(bool copyMode) {
  if (link_ == Link::Model || std::exchange(copyMode_, copyMode) == copyMode) return;
  Touch();
  if (copyMode_) return;
  link_ = Link::ToFile;
  content_ = nullptr;
  Restore();
}

// Writing

bool Sheet::CreateEmptyFile(const YORUnicodeString& path) {
  const SheetStorage target = StorageAt(PathOf(path));
  // Without a program for the file the answer is false and no message is shown; a failed write
  // does report its error.
  return target.HasProgram() && SUCCEEDED(ReportingErrors(this, [&] { target.Write({}); }));
}

HRESULT Sheet::ExportContentToFile(const YORUnicodeString& path) const {
  return ReportingErrors(this, [&] {
    if (!content_) Fail("NoContent", File());
    const fs::path file = PathOf(path);
    // The form follows the name of the target, which may differ from the sheet's own file. The
    // sheet's path and link do not change.
    StorageAt(file).Write(FormatTextTable(content_->Records(), TextFormOf(file)));
  });
}

void Sheet::WriteLines(const std::vector<SheetContent::Cells>& lines) {
  if (File().empty()) Fail("NoFile");
  const TextTable records = SheetContent::RecordsOf(lines, orientation_);
  storage_.Write(FormatTextTable(records, TextFormOf(File())));
  // Reads the file back, so that content_ holds what the file yields and not merely what was
  // passed in.
  Take(File(), ReadContent(File()));
}

// In a vertical sheet the lines that are there stay as they are, byte for byte.
void Sheet::AppendLine(const SheetContent::Cells& cells) {
  if (GetStatus() == Status::NoFile) Fail("NoFile");
  // Compares with a fresh reading. If the file had moved on, a horizontal sheet would overwrite
  // its changes with the held lines, and a vertical one would mix them with the new line.
  if (!content_ || !ReadContent(File())->HasSameCells(*content_)) Fail("NotSynchronized", File());

  // Only in a vertical sheet is a line one record that can go at the end of the file; here the
  // table is laid out and written anew.
  if (orientation_ == Orientation::Horizontal) {
    std::vector<SheetContent::Cells> lines;
    for (int line = 1; line <= LineCount(); ++line) lines.push_back(content_->Line(line));
    lines.push_back(cells);
    return WriteLines(lines);
  }
  std::string text = storage_.Read();
  const std::string_view lineEnd = text.find("\r\n") == text.npos ? "\n" : "\r\n";
  // Without this the new cells would join the last line: 1,2 followed by 3,4 would read 1,23,4.
  if (!text.ends_with('\n')) text += lineEnd;
  storage_.Write(text + FormatTextTable(TextTable{{.cells = cells}}, TextFormOf(File()), lineEnd));
  Take(File(), ReadContent(File()));
}

// Its editor

HRESULT Sheet::OpenForEdition() {
  // TheAnswers() decides whether the editor opens; success leaves a recorded call and nothing
  // else.
  return ReportingErrors(this, [this] {
    if (GetStatus() == Status::NoFile) Fail("NoFile");
    if (GetStatus() == Status::NotFound || !TheAnswers().sheetEditor.opens) Fail("NotOpened", File());
    RecordCall("OpenForEdition " + File().filename().string());
  });
}

bool Sheet::IsOpenInEditor() const { return TheAnswers().sheetEditor.keepsFileOpen; }

// Its link

std::optional<YORIBreak::Status> Sheet::GetBreakStatus() const {
  if (link_ == Link::Broken) return BreakStatus::Broken;
  // A link can be broken only when there is content, since the sheet has to live on those cells
  // afterwards.
  return content_ && link_ == Link::ToFile ? BreakStatus::Breakable : BreakStatus::Unbreakable;
}

HRESULT Sheet::Break() {
  if (GetBreakStatus() != BreakStatus::Breakable) return E_FAIL;
  // Copy mode makes the sheet keep its own cells. The path stays, so SetCopyMode(false) can link
  // to the file again.
  copyMode_ = true;
  link_ = Link::Broken;
  NoteChange();
  return S_OK;
}

// The path is emptied through SetFilePath, which also drops the sight and marks the change.
void Sheet::BecomeModelSheet() {
  copyMode_ = true;
  link_ = Link::Model;
  SetFilePath({});
}

// Data management

bool Sheet::CanSynchronizeSource() const { return TheAnswers().managedSheets.areManaged; }

std::optional<YOROctetSequence> Sheet::GetSourceName() const {
  if (!IsValuated(kSourceName)) return std::nullopt;
  const std::string name = GetString(kSourceName).Utf8();
  return YOROctetSequence(name.begin(), name.end());
}

HRESULT Sheet::SetSourceName(const YOROctetSequence& name) {
  // An empty name removes the attribute, so GetSourceName then returns nothing and not an empty
  // sequence.
  name.empty() ? RemoveAttribute(kSourceName) : SetString(kSourceName, std::string(name.begin(), name.end()));
  return S_OK;
}

// A file that is not managed is never behind. Pointed asks for a local copy; the other case asks
// whether it is the last version.
bool Sheet::IsBehind(Version version) const {
  const Answers::ManagedSheets& managed = TheAnswers().managedSheets;
  return managed.areManaged && (version == Version::Pointed ? !managed.haveLocalCopy : managed.areLastVersion == false);
}

HRESULT Sheet::SynchronizeWith(Version version) {
  Answers::ManagedSheets& managed = TheAnswers().managedSheets;
  const bool isLatest = version == Version::Latest;
  if (!managed.areManaged || !(isLatest ? managed.givesLastVersion : managed.givesLocalCopy)) return E_FAIL;

  RecordCall((isLatest ? "FetchLastVersion " : "FetchLocalCopy ") + File().filename().string());
  // Either fetch leaves a local copy, but only fetching the latest changes areLastVersion.
  managed.haveLocalCopy = true;
  if (isLatest) managed.areLastVersion = true;
  return S_OK;
}

// Saving

void Sheet::SaveState(Properties& state) const {
  state.Set("kind", static_cast<int>(kind_));
  if (!File().empty()) state.Set("file", File());
  state.Set("sheetIndex", storage_.sheetIndex);
  state.Set("orientation", static_cast<int>(orientation_));
  state.Set("link", static_cast<int>(link_));
  state.Set("copyMode", copyMode_);
  // The cells are saved with commas whatever the form of the file, and LoadState must parse them
  // the same way.
  if (HoldsData()) state.Set("data", YORUnicodeString(FormatTextTable(content_->Records(), TextForm::Commas)));
}

void Sheet::LoadState(const Properties& state) {
  kind_ = SavedEnum(state, "kind", DesignTableFileKind::Excel, DesignTableFileKind::Lotus);
  // The path may be absent, as SaveState leaves out an empty one. An index below 1 is raised to 1,
  // the lowest SetSheetIndex accepts.
  storage_ = {state.Get<fs::path>("file"), std::max(state.Require<int>("sheetIndex"), 1)};
  orientation_ = SavedEnum(state, "orientation", Orientation::Horizontal, Orientation::Vertical);
  link_ = SavedEnum(state, "link", Link::ToFile, Link::Model);
  copyMode_ = state.Require<bool>("copyMode");
  if (const auto* data = state.FindAs<YORUnicodeString>("data")) {
    // The sheet's display name takes the place of a file name for the parser and the content, as
    // these cells come from the saved state.
    const fs::path name = DisplayName().Utf8();
    content_ =
        std::make_shared<const SheetContent>(ParseTextTable(data->Utf8(), TextForm::Commas, name), orientation_, name);
  }
  // Reads the file only if no cells were saved, since Restore does nothing once there is content.
  Restore();
}

}  // namespace standin

YORISpecObject_var YORCreateOleLinkedObject(const YORUnicodeString& path, const YORIContainer_var& container,
                                            std::string_view lateType, std::string_view catalog) {
  using namespace standin;
  const SheetStorage storage{PathOf(path)};
  const YORHandle<Container> owner = container;
  const bool isKnown = lateType == kLinkedObjectType && catalog == kLinkedObjectCatalog;
  // Returns null, without a message, for a foreign container, another type or catalog, a file
  // without a program or one that does not exist.
  if (!owner || !isKnown || !storage.HasProgram() || !storage.CurrentVersion().exists) return nullptr;

  const Feature_var object = owner->Create(lateType, storage.file.filename().string());
  // SetLinkedObject reads this attribute back to set the sheet's path.
  object->SetAttribute(kLinkedFile, storage.file);
  object->SetString(YORInsertedObjectAttribute, "ole:" + storage.file.filename().string());
  return object;
}
