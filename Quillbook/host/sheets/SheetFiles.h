#pragma once

#include <optional>

#include "Quillbook/host/documents/DocId.h"

// Where the file of a chosen document is to be read.
struct YORResolvedSheetFile {
  // The kind of a document that is a file.
  static constexpr const char* kFileKind = "HALDEN5";

  YORUnicodeString path;
  YORUnicodeString kind;
  YOROctetSequence dataManagementName;
};

namespace YORRymSheet {

// Text sheets can always be read.
bool IsExcelAvailable();
bool IsExcelXMLAvailable();
bool IsLotusAvailable();

// None when the document cannot be resolved.
std::optional<YORResolvedSheetFile> GetRealDTPathFromDocChooser(const YORIDocId_var& document);

}  // namespace YORRymSheet
