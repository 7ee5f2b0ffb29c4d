#pragma once

#include <filesystem>
#include <string>

#include "Quillbook/host/sheets/Sheet.h"

namespace standin {

// Where the text of a sheet lies: in a text file, or in a workbook of Answers::Spreadsheets. Which of the two, the
// file's extension says, so that no text is ever written under the name of a spreadsheet.
struct SheetStorage {
  struct Version {
    bool exists = false;
    bool isReadOnly = false;
    std::string mark;  // differs after any change

    friend bool operator==(const Version&, const Version&) = default;
  };

  DesignTableFileKind Kind() const;
  bool HasProgram() const;

  // Reads no file.
  Version CurrentVersion() const;

  // Both throw a YORError that names the file and says why.
  std::string Read() const;
  void Write(std::string_view text) const;

  std::filesystem::path file;
  int sheetIndex = 1;
};

}  // namespace standin
