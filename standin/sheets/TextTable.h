// The text form of sheets and import files; see docs/file-formats.md.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "Quillbook/host/knowledge/Type.h"
#include "Quillbook/host/text/Catalog.h"

namespace standin {

inline constexpr YORMsgCatalog kSheetTexts("Sheets");

enum class TextForm { Tabs, Commas };

// Commas for a name that ends in ".csv".
TextForm TextFormOf(const std::filesystem::path& file);

struct TextRecord {
  int line = 0;  // where it starts in its file, from 1
  std::vector<YORUnicodeString> cells;
};

using TextTable = std::vector<TextRecord>;

// An error that names the file and the line.
YORError ErrorInFile(const std::filesystem::path& file, int line, const YORUnicodeString& reason);

// Empty lines give no record. It throws such an error, and needs `file` only to name it.
TextTable ParseTextTable(std::string_view bytes, TextForm form, const std::filesystem::path& file);

// Throws a YORError for a cell that the form cannot hold.
std::string FormatTextTable(std::span<const TextRecord> records, TextForm form, std::string_view lineEnd = "\n");

// The narrowest type of which each text is a value: Boolean, Integer, Real, a magnitude, or else String.
// Blank texts do not count, and without any other the type is null.
YORIRymType_var TypeOfTexts(std::vector<YORUnicodeString> texts);

}  // namespace standin
