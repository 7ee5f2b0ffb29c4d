/*
 * Turns a text file into checked import records and single value texts into types and values.
 * ReadImportFile gets the parsed table from RecordsIn, cleans each record's cells with UsedCellsOf
 * and throws at the first record that breaks a rule, so a caller gets the whole list or nothing.
 */
#include "standin/sheets/ImportFile.h"

#include <algorithm>
#include <unordered_set>

#include "Quillbook/host/knowledge/Names.h"
#include "standin/sheets/SheetStorage.h"
#include "standin/sheets/TextTable.h"

namespace standin {
namespace {

constexpr std::size_t kColumnCount = 4;

TextTable RecordsIn(const std::filesystem::path& file) {
  const SheetStorage storage{file};
  if (storage.Kind() != DesignTableFileKind::Text) throw YORError(kImportTexts("Spreadsheet", file.string()).Utf8());
  return ParseTextTable(storage.Read(), TextFormOf(file), file);
}

// Trimmed, and without the blank ones at the end.
std::vector<YORUnicodeString> UsedCellsOf(const TextRecord& record) {
  // Blank cells between others stay, so that a comment after an empty formula keeps its column.
  std::vector<YORUnicodeString> cells;
  for (const YORUnicodeString& cell : record.cells) cells.push_back(cell.Trimmed());
  while (!cells.empty() && cells.back().IsEmpty()) cells.pop_back();
  return cells;
}

}  // namespace

std::vector<ImportRecord> ReadImportFile(const std::filesystem::path& file) {
  std::vector<ImportRecord> records;
  std::unordered_set<YORUnicodeString> names;
  for (const TextRecord& record : RecordsIn(file)) {
    std::vector<YORUnicodeString> cells = UsedCellsOf(record);
    if (cells.empty()) continue;
    // Back-quotes go before the duplicate check, so a quoted A and a bare A count as one name.
    const YORUnicodeString name = YORRymValueServices::SuppressBackQuote(cells.front());
    const auto require = [&](bool holds, std::string_view key) {
      if (!holds) throw ErrorInFile(file, record.line, kImportTexts(key, name));
    };

    require(cells.size() <= kColumnCount, "TooManyCells");
    // A short record such as A, 5 grows to A, 5, blank, blank, so cells[1] to cells[3] can be read
    // below.
    cells.resize(kColumnCount);
    require(!name.IsEmpty(), "NoName");
    require(!cells[1].IsEmpty(), "NoValue");
    require(names.insert(name).second, "NameTwice");
    records.push_back({record.line, name, cells[1], cells[2], cells[3]});
  }
  if (records.empty()) throw YORError(kImportTexts("Empty", file.string()).Utf8());
  return records;
}

YORIRymType_var TypeOfImportedValue(const YORUnicodeString& text) { return TypeOfTexts({text}); }

std::optional<YORRymValue> ParseImportedValue(const YORUnicodeString& text, const YORIRymType_var& type) {
  if (!type->IsKindOf(YORRymContext::AtomType())) return std::nullopt;
  // Only the text for a string type goes through RemoveDoubleCote; for other atom types it is
  // parsed as it stands.
  const bool isText = type->IsKindOf(YORParmDictionary::StringType());
  return YORRymValue::Parse(isText ? YORRymContext::RemoveDoubleCote(text) : text, type);
}

}  // namespace standin
