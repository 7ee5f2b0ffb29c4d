/*
 * Converts between the bytes of a text file and records of cells, and guesses the type of a column
 * from its texts. The file's extension picks the form: commas with quoting, or tabs without.
 * Parser consumes its input from the front and counts lines as it goes, so that errors can name
 * the place. Formatting refuses what the tab form couldn't read back.
 */
#include "standin/sheets/TextTable.h"

#include <algorithm>

#include "Quillbook/host/knowledge/Value.h"
#include "standin/host/Files.h"
#include "standin/knowledge/Types.h"

namespace standin {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr char kQuote = '"';

char SeparatorOf(TextForm form) { return form == TextForm::Commas ? ',' : '\t'; }

class Parser {
 public:
  Parser(std::string_view bytes, TextForm form, const fs::path& file) : rest_(bytes), form_(form), file_(file) {
    Skip(kByteOrderMark);
  }

  TextTable Parse() {
    TextTable records;
    while (!rest_.empty()) {
      // Blank lines make no record but are counted, which is why each record carries its own line
      // number.
      if (!SkipLineEnd()) records.push_back(Record());
    }
    return records;
  }

 private:
  bool Skip(std::string_view text) {
    if (!rest_.starts_with(text)) return false;
    rest_.remove_prefix(text.size());
    return true;
  }

  bool SkipLineEnd() {
    // The pair is tried first; otherwise "\r\n" would count as two lines.
    const bool skipped = Skip("\r\n") || Skip("\n") || Skip("\r");
    line_ += skipped;
    return skipped;
  }

  std::string_view Take(std::size_t length) {
    const std::string_view taken = rest_.substr(0, length);
    rest_.remove_prefix(taken.size());
    return taken;
  }

  TextRecord Record() {
    // The line is noted before the cells are read, since a quoted cell may run over several lines.
    TextRecord record{.line = line_};
    do {
      record.cells.push_back(form_ == TextForm::Commas && Skip("\"") ? QuotedCell() : PlainCell());
    } while (Skip({&separator_, 1}));
    // A plain cell stops only at a separator, a line end or the end of the input, so anything else
    // left here follows a closing quote.
    if (!rest_.empty() && !SkipLineEnd()) Fail("TextAfterQuote");
    return record;
  }

  YORUnicodeString PlainCell() {
    const auto end = std::ranges::find_if(rest_, [this](char c) { return c == separator_ || c == '\r' || c == '\n'; });
    return Decoded(Take(end - rest_.begin()));
  }

  YORUnicodeString QuotedCell() {
    std::string cell;
    // A doubled quote stands for one and continues the cell: after the opening quote, a""b" gives
    // a"b. Without a closing quote, Take uses up the rest and the error names the line where the
    // cell began.
    for (;; cell += kQuote) {
      cell += Take(rest_.find(kQuote));
      if (!Skip("\"")) Fail("OpenQuote");
      if (!Skip("\"")) break;
    }
    line_ += std::ranges::count(cell, '\n');
    return Decoded(cell);
  }

  YORUnicodeString Decoded(std::string_view bytes) const {
    YORUnicodeString text(bytes);
    const bool isPlain = std::ranges::all_of(bytes, [](unsigned char c) { return c > 0 && c < 0x80; });
    // Bytes that aren't valid UTF-8 don't come back the same after decoding and encoding. Plain
    // ASCII skips this test, and a zero byte is refused outright.
    if (!isPlain && (bytes.find('\0') != bytes.npos || text.Utf8() != bytes)) Fail("NoText");
    return text;
  }

  [[noreturn]] void Fail(std::string_view key) const { throw ErrorInFile(file_, line_, kSheetTexts(key)); }

  std::string_view rest_;
  const TextForm form_;
  // Initialized from form_, which therefore has to be declared before it.
  const char separator_ = SeparatorOf(form_);
  const fs::path& file_;
  int line_ = 1;
};

std::string Quoted(const YORUnicodeString& cell) { return kQuote + cell.ReplacedAll("\"", "\"\"").Utf8() + kQuote; }

std::string FormatCell(const YORUnicodeString& cell, TextForm form) {
  const std::string text = cell.Utf8();
  if (form == TextForm::Commas) return text.find_first_of(",\"\r\n") == text.npos ? text : Quoted(cell);
  // The tab form has no quoting, so such a cell would be read back as several cells or records.
  if (text.find_first_of("\t\r\n") != text.npos) throw YORError(kSheetTexts("CellNeedsQuotes", cell).Utf8());
  return text;
}

std::string FormatRecord(const TextRecord& record, TextForm form) {
  std::string line;
  for (const YORUnicodeString& cell : record.cells) {
    // The address tells the first cell from the others, even where their texts are equal.
    if (&cell != record.cells.data()) line += SeparatorOf(form);
    line += FormatCell(cell, form);
  }
  if (!line.empty()) return line;
  return form == TextForm::Commas ? Quoted({}) : "\t";  // an empty line would be no record
}

}  // namespace

TextForm TextFormOf(const fs::path& file) {
  // Every extension other than .csv, in whatever case, means tabs.
  return YORUnicodeString(file.extension().string()).ToLower() == ".csv" ? TextForm::Commas : TextForm::Tabs;
}

YORError ErrorInFile(const fs::path& file, int line, const YORUnicodeString& reason) {
  return YORError(kSheetTexts("InFile", file.string(), YORUnicodeString::FromNumber(line), reason).Utf8());
}

TextTable ParseTextTable(std::string_view bytes, TextForm form, const fs::path& file) {
  return Parser(bytes, form, file).Parse();
}

std::string FormatTextTable(std::span<const TextRecord> records, TextForm form, std::string_view lineEnd) {
  std::string text;
  // The last record gets a line end too.
  for (const TextRecord& record : records) text.append(FormatRecord(record, form)).append(lineEnd);
  return text;
}

YORIRymType_var TypeOfTexts(std::vector<YORUnicodeString> texts) {
  using namespace YORParmDictionary;
  // Blank cells say nothing about the type; the list was taken by value so that they can be
  // dropped.
  std::erase_if(texts, [](const YORUnicodeString& text) { return text.Trimmed().IsEmpty(); });
  if (texts.empty()) return nullptr;
  if (std::ranges::all_of(texts, [](const auto& text) { return text.ToInteger().has_value(); })) return IntegerType();

  YORListVal<YORIRymType_var> candidates = {BooleanType(), RealType()};
  candidates.AppendAll(Magnitudes());
  // The first type under which all texts parse wins, so the order matters: bare numbers such as
  // "3" and "4.5" are tried as reals before any magnitude. One text that spoils every candidate
  // makes the whole column a string.
  for (const YORIRymType_var& type : candidates) {
    const auto isValue = [&](const YORUnicodeString& text) { return YORRymValue::Parse(text, type).has_value(); };
    if (std::ranges::all_of(texts, isValue)) return type;
  }
  return StringType();
}

}  // namespace standin
