#pragma once

#include "Quillbook/host/documents/LinkEditing.h"
#include "Quillbook/host/documents/SourceControl.h"
#include "Quillbook/host/knowledge/Restore.h"
#include "standin/documents/Feature.h"
#include "standin/sheets/SheetContent.h"
#include "standin/sheets/SheetStorage.h"

namespace standin {

// Runs `work`; a YORError that it throws goes to the error manager, and gives E_FAIL.
HRESULT ReportingErrors(const YORBaseUnknown_var& source, const std::function<void()>& work);

// Holds the content that its table works with, and watches the file from which that came.
YOR_HANDLE(Sheet);
class Sheet : public Feature,
              public YORIRymSheet,
              public YORIRymOleSheet,
              public YORIRymModelSheet,
              public YORIParmRestore,
              public YORIBreak,
              public YORIExternalSourceControl {
  YOR_INTERFACE(Sheet)
  static constexpr const char* kLateType = "DTSheet";
  using Status = YORIRymSheet::Status;
  using BreakStatus = YORIBreak::Status;

  explicit Sheet(std::string_view lateType, DesignTableFileKind kind = DesignTableFileKind::Text);

  // Null while it has none.
  const SharedContent& Content() const { return content_; }
  const std::filesystem::path& File() const { return storage_.file; }

  // These throw a YORError that says why they cannot, and then have changed nothing.
  SharedContent ReadContent(const std::filesystem::path& file) const;
  void WriteLines(const std::vector<SheetContent::Cells>& lines);
  void AppendLine(const SheetContent::Cells& cells);

  // From now on it has that file, and the content that was just read from it.
  void Take(const std::filesystem::path& file, SharedContent content);

  // Whether its file is there and makes sense.
  bool CanReadFile() const { return GetStatus() == Status::Normal || GetStatus() == Status::ReadOnly; }

  // It keeps its content, and has no file any more.
  void BecomeModelSheet();

  Status GetStatus() const override;
  TypeCode GetTypeCode() const override;
  YORUnicodeString GetFilePath() const override { return File().string(); }
  void SetFilePath(const YORUnicodeString& path) override;
  void ForceRefreshOfFilePath() override;
  void SetOrientation(Orientation orientation) override;
  int LineCount() const override { return content_ ? content_->LineCount() : 0; }
  int ColumnCount() const override { return content_ ? content_->ColumnCount() : 0; }
  bool IsCopyMode() const override { return copyMode_; }
  void SetCopyMode(bool copyMode) override;
  bool HoldsData() const override { return copyMode_ && content_; }
  bool IsFileModified() const override { return CanReadFile() && Look().content != content_; }
  bool CreateEmptyFile(const YORUnicodeString& path) override;
  HRESULT ExportContentToFile(const YORUnicodeString& path) const override;
  HRESULT OpenForEdition() override;
  bool IsOpenInEditor() const override;

  int GetSheetIndex() const override { return storage_.sheetIndex; }
  void SetSheetIndex(int index) override;
  YORISpecObject_var GetLinkedObject() const override { return GetSpecObject(YORRYM_SPECATTR_excelSheet); }
  void SetLinkedObject(const YORISpecObject_var& object) override;

  // Takes the file's content if it has none.
  void Restore() override;

  std::optional<BreakStatus> GetBreakStatus() const override;
  HRESULT Break() override;

  bool CanSolveSource() const override { return GetStatus() != Status::NoFile; }
  bool NeedsProjection() const override { return IsBehind(Version::Pointed); }
  bool CanSynchronizeSource() const override;
  std::optional<YOROctetSequence> GetSourceName() const override;
  HRESULT SetSourceName(const YOROctetSequence& name) override;
  bool IsBehind(Version version) const override;
  HRESULT SynchronizeWith(Version version) override;

  bool AllowsUserAppend() const override { return false; }
  void SaveState(Properties& state) const override;
  void LoadState(const Properties& state) override;

 protected:
  bool Declines(const IID& id) const override;

 private:
  enum class Link { ToFile = 0, Broken = 1, Model = 2 };

  // The file as it was last seen. Its content is null if it was bad, and the sheet's own if the two were alike.
  struct Sight {
    SheetStorage::Version version;
    SharedContent content;
  };

  const Sight& Look() const;
  SheetStorage StorageAt(const std::filesystem::path& file) const;
  void MoveTo(const std::filesystem::path& file);
  void NoteChange();

  DesignTableFileKind kind_;
  SheetStorage storage_;
  Orientation orientation_ = Orientation::Vertical;
  Link link_ = Link::ToFile;
  bool copyMode_ = false;
  SharedContent content_;
  mutable std::optional<Sight> sight_;
};

}  // namespace standin
