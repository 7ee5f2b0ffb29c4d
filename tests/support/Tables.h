// Design tables for tests:
//   TestTable table(part, "T1", folder.Write("t.txt", kThreeRows), {width, count});
#pragma once

#include "standin/sheets/DesignTable.h"
#include "tests/support/Model.h"

inline constexpr std::string_view kThreeRows =
    "Width (mm)\tCount\tLabel\n"
    "30\t2\tb\n"
    "10\t5\ta\n"
    "20\t1\tC\n";

class TestTable : public standin::DesignTable_var {
 public:
  TestTable() = default;
  explicit TestTable(const YORBaseUnknown_var& table) : standin::DesignTable_var(table) {}

  // An active table in the owner's relation set. Each parameter is associated with the column of its name, and with
  // any the configuration is 1. The test fails when the file or an association is refused.
  TestTable(const TestFeature& owner, const YORUnicodeString& name, const std::filesystem::path& file,
            const std::vector<TestParameter>& associated = {});

  standin::Sheet_var Sheet() const { return (*this)->GetSheet(); }

  // The names in it are relative to the root.
  TestRelation SetFilter(const YORUnicodeString& body) const;

  // "Width=Width" for each, the column last.
  std::vector<std::string> Associations() const;

  // The last association loses its parameter, but not its name.
  void DamageAssociations() const;

  // The user saves the table's spreadsheet, with that content, in its editor.
  void SaveInEditor(std::string_view text) const;
};

// Makes the spreadsheet programs available, and gives them a workbook with those sheets. Answers the file.
std::filesystem::path AddWorkbook(const std::filesystem::path& file, const std::vector<std::string_view>& sheets);
