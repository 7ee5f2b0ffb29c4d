// The files from which parameters and formulas are imported; see docs/file-formats.md.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "Quillbook/host/knowledge/Value.h"
#include "Quillbook/host/text/Catalog.h"

namespace standin {

inline constexpr YORMsgCatalog kImportTexts("YORRymImportServices");

struct ImportRecord {
  int line = 0;
  YORUnicodeString name;  // without back-quotes
  YORUnicodeString value;
  YORUnicodeString formula;  // may be empty, as may the comment
  YORUnicodeString comment;
};

// Each has a name of its own and a value, and there is at least one. Throws a YORError that names the file.
std::vector<ImportRecord> ReadImportFile(const std::filesystem::path& file);

YORIRymType_var TypeOfImportedValue(const YORUnicodeString& text);

// None when the text is no value of the type.
std::optional<YORRymValue> ParseImportedValue(const YORUnicodeString& text, const YORIRymType_var& type);

}  // namespace standin
