#pragma once

#include <optional>

#include "Quillbook/host/documents/ExternalLink.h"
#include "Quillbook/host/features/SpecObject.h"

YOR_HANDLE(YORIRymSheet);
YOR_HANDLE(YORIRymOleSheet);

enum class DesignTableFileKind { Excel = 1, Text = 2, Lotus = 3 };

// The rows of a design table, and the file that they come from. It is a feature of late type "DTSheet", and also
// answers YORIParmRestore, YORIBreak and YORIExternalSourceControl.
class YORIRymSheet : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIRymSheet)
  enum class Status { ReadOnly = 0, NotFound = 1, Normal = 2, NoFile = 3, NotReadable = 4 };
  enum class TypeCode { Text = 0, Excel = 1, Lotus = 2, Model = 3 };
  enum class Orientation { Horizontal = 0, Vertical = 1 };

  virtual Status GetStatus() const = 0;
  virtual TypeCode GetTypeCode() const = 0;

  // Setting the path reads nothing. Refreshing looks beside the document for a file that is not found.
  virtual YORUnicodeString GetFilePath() const = 0;
  virtual void SetFilePath(const YORUnicodeString& path) = 0;
  virtual void ForceRefreshOfFilePath() = 0;

  // How the file lies, vertically at first. It is set before the file is read. Lines and columns are the logical ones
  // in either case, and the first line holds the columns' names.
  virtual void SetOrientation(Orientation orientation) = 0;
  virtual int LineCount() const = 0;
  virtual int ColumnCount() const = 0;

  // In copy mode the data is kept in the document, and follows the file only when it is told to.
  virtual bool IsCopyMode() const = 0;
  virtual void SetCopyMode(bool copyMode) = 0;
  virtual bool HoldsData() const = 0;

  // Whether the file can be read and differs from what was last taken from it.
  virtual bool IsFileModified() const = 0;

  // Both replace a file that exists. They tell the error manager why they fail, but the first does not for a
  // spreadsheet whose program is missing.
  virtual bool CreateEmptyFile(const YORUnicodeString& path) = 0;
  virtual HRESULT ExportContentToFile(const YORUnicodeString& path) const = 0;

  // Hands the file to its editor, which may still have it when the call returns.
  virtual HRESULT OpenForEdition() = 0;
  virtual bool IsOpenInEditor() const = 0;
};

// The attribute of a sheet that holds its linked object, and the text attribute in which that names its document.
inline constexpr const char* YORRYM_SPECATTR_excelSheet = "excelSheet";
inline constexpr const char* YORInsertedObjectAttribute = "YORInsertedObject";

// What the sheet of a spreadsheet answers too.
class YORIRymOleSheet : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIRymOleSheet)
  // Published by the sheet when its file is saved in its editor.
  static constexpr const char* ModificationEvent() { return "OleSheetModified"; }

  // Among the sheets of the file, from 1.
  virtual int GetSheetIndex() const = 0;
  virtual void SetSheetIndex(int index) = 0;

  // The object gives the sheet its file path.
  virtual YORISpecObject_var GetLinkedObject() const = 0;
  virtual void SetLinkedObject(const YORISpecObject_var& object) = 0;
};

// Marks a sheet that has no file, and lives in its document alone.
class YORIRymModelSheet : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIRymModelSheet)
};

// A feature of that late type, as the catalog of features defines it, that stands for a spreadsheet file. Null when the
// file or its program is missing.
YORISpecObject_var YORCreateOleLinkedObject(const YORUnicodeString& path, const YORIContainer_var& container,
                                            std::string_view lateType, std::string_view catalog);

namespace YORRymRelationFeatureFactory {
// The sheets of all loaded documents. One leaves the list when it is removed.
YORListVal<YORIRymSheet_var> SheetsList();
}  // namespace YORRymRelationFeatureFactory

namespace YORRymSheet {

// Whether some sheet is being edited.
bool& DuringSheetEdition_();

// The last three give none for a sheet that is not in data management, or is null.
bool IsSheetPDMBased(const YORIRymSheet_var& sheet);
std::optional<bool> IsProjectionDone(const YORIRymSheet_var& sheet);  // whether it has a local copy
std::optional<bool> IsEditableVersion(const YORIRymSheet_var& sheet);
std::optional<YORISynchronize::State> IsSynchroWithPDMVersion(const YORIRymSheet_var& sheet);

}  // namespace YORRymSheet

// Protect a local copy of what lies in data management, and release it.
void YORSetReadOnlyMode(const YORUnicodeString& path);
void YORSetWriteMode(const YORUnicodeString& path);
