#include "standin/sheets/SheetContent.h"

#include <algorithm>

namespace standin {
namespace {

using namespace YORParmDictionary;

constexpr int kHeadingLine = 1;

bool IsBlank(const YORUnicodeString& cell) { return cell.Trimmed().IsEmpty(); }

// Looks at characters and not at their order: "1.5e3" passes, while "12mm" or "1 2" does not.
// CellToShow uses it to tell whether a cell already carries a unit or other text.
bool IsBareNumber(const YORUnicodeString& cell) {
  const auto isOfNumber = [](char32_t c) {
    return (c >= U'0' && c <= U'9') || c == U'.' || c == U'-' || c == U'+' || c == U'e' || c == U'E';
  };
  return !cell.IsEmpty() && std::ranges::all_of(cell.Characters(), isOfNumber);
}

}  // namespace

SheetContent::SheetContent(TextTable records, Orientation orientation, const std::filesystem::path& file)
    : records_(std::move(records)), orientation_(orientation) {
  // Must come before the line count below: at least one used column means at least one record,
  // without which max_element would have nothing to point at.
  const int columnCount = LastUsedColumn();
  if (columnCount == 0) throw ErrorInFile(file, 1, kSheetTexts("NoColumns"));

  for (int column = 1; column <= columnCount; ++column) {
    const YORUnicodeString& name = columns_.emplace_back(ColumnOf(Cell(kHeadingLine, column))).name;
    // Names are compared without their units, so "Width (mm)" and "Width (cm)" clash as "Width"
    // when both units are known. A blank heading before the last used column fails here too.
    if (!name.IsEmpty() && columnByName_.emplace(name, column).second) continue;
    throw ErrorInFile(file, LineInFile(kHeadingLine, column),
                      name.IsEmpty() ? kSheetTexts("UnnamedColumn", YORUnicodeString::FromNumber(column))
                                     : kSheetTexts("NameTwice", name));
  }
  const auto cellCount = [](const TextRecord& record) { return record.cells.size(); };
  // The heading line is counted. In a horizontal sheet the longest record decides: records of 2, 5
  // and 4 cells give 5 lines, and Cell fills the gaps with empty text.
  lineCount_ = IsVertical() ? records_.size() : cellCount(*std::ranges::max_element(records_, {}, cellCount));
}

int SheetContent::LastUsedColumn() const {
  std::size_t last = 0;
  for (std::size_t index = 0; index < records_.size(); ++index) {
    const Cells& cells = records_[index].cells;
    // Counts the cells up to the last one that isn't blank: for "a", "", "b", "" this is 3. A
    // vertical sheet takes the widest record, a horizontal one the position of its last record
    // with any text.
    const std::size_t used = cells.rend() - std::find_if_not(cells.rbegin(), cells.rend(), IsBlank);
    if (used > 0) last = std::max(last, IsVertical() ? used : index + 1);
  }
  return static_cast<int>(last);
}

SheetContent::Column SheetContent::ColumnOf(const YORUnicodeString& heading) {
  const YORUnicodeString text = heading.Trimmed();
  // The last parenthesis counts, so a name may hold others: in "Width (outer) (mm)" it stands at
  // 14 of 18 characters, and 18 - 14 - 2 leaves the two of "mm". If the unit is unknown, the whole
  // text stays the name.
  const int open = text.FindLast("(");
  if (open == YORUnicodeString::kNotFound || !text.EndsWith(")")) return {text};
  const YORIRymUnit_var unit = FindUnit(text.SubString(open + 1, text.Length() - open - 2).Trimmed());
  return {unit ? text.SubString(0, open).Trimmed() : text, unit};
}

TextTable SheetContent::RecordsOf(const std::vector<Cells>& lines, Orientation orientation) {
  TextTable records;
  for (const Cells& line : lines) {
    if (orientation == Orientation::Vertical) {
      records.push_back({.cells = line});
      continue;
    }
    // Turns lines into records, one per column: {a, b} and {1, 2} become {a, 1} and {b, 2}. The
    // lines must be equally long, since each one sets the number of records anew.
    records.resize(line.size());
    for (std::size_t column = 0; column < line.size(); ++column) records[column].cells.push_back(line[column]);
  }
  return records;
}

YORUnicodeString SheetContent::Heading(const YORUnicodeString& name, const YORIRymType_var& type) {
  const YORIRymMagnitude_var magnitude = type;
  // The same form that ColumnOf takes apart again, so a written heading gives back its name and
  // unit.
  return magnitude ? name + " (" + magnitude->DisplayUnit()->Symbol() + ")" : name;
}

YORUnicodeString SheetContent::CellFor(const YORRymValue& value, const YORIRymType_var& type,
                                       const YORIRymUnit_var& unit) {
  if (!value.IsNumber()) return value.Show(type);
  const YORUnicodeString literal = value.AsLiteral(type);
  const YORIRymMagnitude_var magnitude = type;
  const bool isInThatUnit = magnitude && magnitude->DisplayUnit() == unit;
  // The symbol is cut off because CellValue parses a bare number under the unit of the heading:
  // with "mm" there, "12mm" is written as "12". In any other unit the literal keeps its symbol.
  return isInThatUnit ? literal.SubString(0, literal.Length() - unit->Symbol().Length()) : literal;
}

bool SheetContent::HasSameCells(const SheetContent& other) const {
  // Line numbers are left out of the comparison, so blank lines added between the records of a
  // file make no difference.
  return std::ranges::equal(records_, other.records_, {}, &TextRecord::cells, &TextRecord::cells);
}

int SheetContent::FindColumn(const YORUnicodeString& name) const {
  const auto found = columnByName_.find(name);
  return found == columnByName_.end() ? 0 : found->second;
}

SheetContent::Cells SheetContent::ValuesOf(int column) const {
  Cells values;
  for (int line = kHeadingLine + 1; line <= lineCount_; ++line) values.push_back(Cell(line, column));
  return values;
}

const YORIRymType_var& SheetContent::ColumnType(int column) const {
  const Column& at = ColumnAt(column);
  // A column without texts gets a null type, and that is remembered as well: the optional is then
  // set but holds null, so the cells aren't scanned again.
  if (!at.type) at.type = at.unit ? YORIRymType_var(at.unit->Magnitude()) : TypeOfTexts(ValuesOf(column));
  return *at.type;
}

// A dimension needs a unit somewhere in its column, and a text takes whatever is written.
bool SheetContent::Suits(int column, const YORIRymType_var& type) const {
  if (!ColumnUnit(column) && type->IsKindOf(StringType())) return true;
  const YORIRymType_var& own = ColumnType(column);
  // A null type means that the column is blank below its heading, which rules nothing out.
  if (!own || own == type) return true;
  if (own.Answers<YORIRymMagnitude>()) return type->IsKindOf(own);
  // Whole numbers can feed a real, but a column of reals can't feed an integer.
  if (!type.Answers<YORIEnumere>()) return type == RealType() && own == IntegerType();
  return std::ranges::all_of(ValuesOf(column), [&](const YORUnicodeString& cell) {
    return IsBlank(cell) || YORRymValue::Parse(cell, type).has_value();
  });
}

const YORUnicodeString& SheetContent::Cell(int line, int column) const {
  static const YORUnicodeString none;
  // A line or column of 0 becomes -1 and then a huge unsigned number, so the bounds check below
  // turns it away like any other position outside the sheet.
  const std::size_t record = (IsVertical() ? line : column) - 1;
  const std::size_t cell = (IsVertical() ? column : line) - 1;
  return record < records_.size() && cell < records_[record].cells.size() ? records_[record].cells[cell] : none;
}

SheetContent::Cells SheetContent::Line(int line) const {
  Cells cells;
  for (int column = 1; column <= ColumnCount(); ++column) cells.push_back(Cell(line, column));
  return cells;
}

YORUnicodeString SheetContent::CellToShow(int line, int column) const {
  const YORUnicodeString& cell = Cell(line, column);
  // HasColumn goes first because ColumnUnit throws for a column that isn't there. The heading of a
  // column with a unit keeps its text, as its parentheses fail the number test.
  if (!HasColumn(column) || !ColumnUnit(column) || !IsBareNumber(cell)) return cell;
  // Sized once, since a long sheet shows thousands of such cells.
  const YORUnicodeString& symbol = ColumnUnit(column)->Symbol();
  std::u32string shown;
  shown.reserve(cell.Characters().size() + symbol.Characters().size());
  shown.append(cell.Characters()).append(symbol.Characters());
  return YORUnicodeString(std::move(shown));
}

const std::optional<YORRymValue>& SheetContent::ScannedValue(int line, int column, const YORIRymType_var& type) const {
  static const std::optional<YORRymValue> none;
  // The reference returned stays good as long as this content: map entries don't move, and a
  // filled list isn't changed again.
  const Values& values = ValuesOf(column, type);
  return line >= 1 && line <= std::ssize(values) ? values[line - 1] : none;
}

double SheetContent::RealValue(int line, int column) const {
  const std::vector<double>& reals = RealsOf(column);
  return line >= 1 && line <= std::ssize(reals) ? reals[line - 1] : 0;
}

// A sort asks for every line of a column in turn, so the column's reals are found by position.
const std::vector<double>& SheetContent::RealsOf(int column) const {
  static const std::vector<double> none;
  if (!HasColumn(column)) return none;
  // Sized once, to the fixed number of columns, so that references handed out earlier aren't moved
  // by a later call.
  if (realsByColumn_.empty()) realsByColumn_.resize(columns_.size());
  std::optional<std::vector<double>>& reals = realsByColumn_[column - 1];
  if (!reals) {
    // Set before the type is known, so a blank column is remembered as an empty list, and
    // RealValue gives 0 for its lines.
    reals.emplace();
    if (const YORIRymType_var& type = ColumnType(column)) {
      reals->reserve(lineCount_);
      for (const std::optional<YORRymValue>& value : ValuesOf(column, type))
        reals->push_back(value ? value->AsReal() : 0);
    }
  }
  return *reals;
}

const SheetContent::Values& SheetContent::ValuesOf(int column, const YORIRymType_var& type) const {
  const auto [found, isNew] = valuesByColumnAndType_.try_emplace({column, type.Object()}, TypedValues{type});
  Values& values = found->second.values;
  if (isNew) {
    values.reserve(lineCount_);
    // Starts at the heading, although that is seldom a value, so that line n lies at index n - 1.
    for (int line = 1; line <= lineCount_; ++line) values.push_back(CellValue(line, column, type));
  }
  return values;
}

std::optional<YORRymValue> SheetContent::CellValue(int line, int column, const YORIRymType_var& type) const {
  const YORUnicodeString& cell = Cell(line, column);
  const YORIRymUnit_var unit = HasColumn(column) ? ColumnUnit(column) : nullptr;
  const YORIRymMagnitude_var magnitude = type;
  // A column with a unit can be read only as that unit's magnitude. For a type that is no
  // magnitude the right side is null, so this refuses texts and plain reals as well.
  if (unit && unit->Magnitude() != magnitude) return std::nullopt;
  // A bare number takes the unit of the heading, or else the reference unit of the magnitude
  // wanted; other types are parsed without a unit.
  auto value = YORRymValue::Parse(cell, type, unit || !magnitude ? unit : magnitude->ReferenceUnit());
  return !value && IsBlank(cell) ? YORRymValue() : value;
}

int SheetContent::LineInFile(int line, int column) const {
  // Throws std::out_of_range for a position beyond the records, unlike Cell.
  return records_.at((IsVertical() ? line : column) - 1).line;
}

}  // namespace standin
