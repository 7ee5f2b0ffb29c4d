#pragma once

#include <map>
#include <memory>
#include <unordered_map>

#include "Quillbook/host/knowledge/Value.h"
#include "Quillbook/host/sheets/Sheet.h"
#include "standin/sheets/TextTable.h"

namespace standin {

// The cells of a sheet, by logical line and column from 1. It never changes, and so can be shared.
class SheetContent {
 public:
  using Cells = std::vector<YORUnicodeString>;
  using Orientation = YORIRymSheet::Orientation;

  // Throws a YORError that names the file and the line, unless each column that holds something has a name of its own.
  SheetContent(TextTable records, Orientation orientation, const std::filesystem::path& file);
  SheetContent(const SheetContent&) = delete;
  SheetContent& operator=(const SheetContent&) = delete;

  // The records of a file that holds those logical lines.
  static TextTable RecordsOf(const std::vector<Cells>& lines, Orientation orientation);

  // The heading of a column for values of that type, and a cell that reads back as the value under a heading's unit.
  static YORUnicodeString Heading(const YORUnicodeString& name, const YORIRymType_var& type);
  static YORUnicodeString CellFor(const YORRymValue& value, const YORIRymType_var& type, const YORIRymUnit_var& unit);

  const TextTable& Records() const { return records_; }
  bool HasSameCells(const SheetContent& other) const;

  int LineCount() const { return lineCount_; }
  int ColumnCount() const { return static_cast<int>(columns_.size()); }
  bool HasColumn(int column) const { return column >= 1 && column <= ColumnCount(); }

  // 0 when there is none of that name.
  int FindColumn(const YORUnicodeString& name) const;

  // The column must exist. Its unit is that of its heading, or null.
  const YORUnicodeString& ColumnName(int column) const { return ColumnAt(column).name; }
  const YORIRymUnit_var& ColumnUnit(int column) const { return ColumnAt(column).unit; }
  const YORIRymType_var& ColumnType(int column) const;
  bool Suits(int column, const YORIRymType_var& type) const;

  // Empty for a cell that is not there.
  const YORUnicodeString& Cell(int line, int column) const;
  Cells Line(int line) const;
  YORUnicodeString CellToShow(int line, int column) const;

  // Unset for a blank cell, unless a text is wanted; none when the cell is no value of the type.
  std::optional<YORRymValue> CellValue(int line, int column, const YORIRymType_var& type) const;

  // The same, for what goes through every line: the values of a column under a type are read once, when the first of
  // them is asked for.
  const std::optional<YORRymValue>& ScannedValue(int line, int column, const YORIRymType_var& type) const;

  // The cell's value under its column's type, as a real in internal units; 0 for what is no such value.
  double RealValue(int line, int column) const;

  // The line of the file in which a cell stands.
  int LineInFile(int line, int column) const;

 private:
  struct Column {
    YORUnicodeString name;
    YORIRymUnit_var unit;
    mutable std::optional<YORIRymType_var> type;  // found when first needed
  };

  static Column ColumnOf(const YORUnicodeString& heading);
  const Column& ColumnAt(int column) const { return columns_.at(column - 1); }
  bool IsVertical() const { return orientation_ == Orientation::Vertical; }
  int LastUsedColumn() const;
  Cells ValuesOf(int column) const;
  using Values = std::vector<std::optional<YORRymValue>>;
  const Values& ValuesOf(int column, const YORIRymType_var& type) const;
  const std::vector<double>& RealsOf(int column) const;

  TextTable records_;
  Orientation orientation_;
  int lineCount_ = 0;
  std::vector<Column> columns_;
  std::unordered_map<YORUnicodeString, int> columnByName_;
  struct TypedValues {
    YORIRymType_var type;  // held, so that no other type takes its place in the key
    Values values;
  };
  mutable std::map<std::pair<int, const YORBaseUnknown*>, TypedValues> valuesByColumnAndType_;
  mutable std::vector<std::optional<std::vector<double>>> realsByColumn_;  // by column from 1, once asked for
};

using SharedContent = std::shared_ptr<const SheetContent>;

}  // namespace standin
