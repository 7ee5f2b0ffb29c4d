/*
 * Reads, writes and stamps the text of one sheet, either in a file on disk or in a workbook held
 * in the answers. Kind picks between them by extension, and HasProgram then says whether that kind
 * can be used. Read and Write refuse without a program, while CurrentVersion falls back to the
 * file on disk. Sheets of a workbook are numbered from 1.
 */
#include "standin/sheets/SheetStorage.h"

#include <sys/stat.h>

#include "Quillbook/host/documents/FilePaths.h"
#include "standin/host/Answers.h"
#include "standin/host/Files.h"
#include "standin/sheets/TextTable.h"

namespace standin {
namespace {

using Workbook = std::vector<std::string>;

auto& Workbooks() { return TheAnswers().spreadsheets.workbooks; }

const Workbook* FindWorkbook(const std::filesystem::path& file) {
  // Only the file name is the key, so paths in different folders that end in the same name share a
  // workbook.
  const auto found = Workbooks().find(file.filename().string());
  return found == Workbooks().end() ? nullptr : &found->second;
}

[[noreturn]] void Fail(std::string_view key, const SheetStorage& storage) {
  throw YORError(kSheetTexts(key, storage.file.string(), YORUnicodeString::FromNumber(storage.sheetIndex)).Utf8());
}

SheetStorage::Version VersionOnDisk(const std::filesystem::path& file) {
  struct stat status;
  if (stat(file.c_str(), &status) != 0) return {};
  // The inode changes when another file is moved into place, and the change time when the content
  // or the permissions do, so even an edit that keeps the size gives a new mark.
  const long long facts[] = {static_cast<long long>(status.st_ino), status.st_size, status.st_ctim.tv_sec,
                             status.st_ctim.tv_nsec};
  std::string mark;
  for (const long long fact : facts) mark += std::to_string(fact) + " ";
  return {.exists = true, .isReadOnly = !(status.st_mode & S_IWUSR), .mark = mark};
}

}  // namespace

DesignTableFileKind SheetStorage::Kind() const {
  const YORUnicodeString extension = GetFileExtensionName(file.string()).ToLower();
  if (extension == "xls" || extension == "xlsx" || extension == "xlsm") return DesignTableFileKind::Excel;
  return extension == "123" ? DesignTableFileKind::Lotus : DesignTableFileKind::Text;
}

bool SheetStorage::HasProgram() const {
  const Answers::SheetKinds& kinds = TheAnswers().sheetKinds;
  return Kind() == DesignTableFileKind::Text || (Kind() == DesignTableFileKind::Excel ? kinds.excel : kinds.lotus);
}

SheetStorage::Version SheetStorage::CurrentVersion() const {
  if (Kind() == DesignTableFileKind::Text || !HasProgram()) return VersionOnDisk(file);
  const Workbook* workbook = FindWorkbook(file);
  if (!workbook) return {};
  // The sheet's whole text is the mark. Read can't fail here, as program, workbook and index were
  // checked; an index past the last sheet gives an empty mark.
  return {.exists = true, .mark = sheetIndex <= std::ssize(*workbook) ? Read() : std::string()};
}

std::string SheetStorage::Read() const {
  if (!HasProgram()) Fail("NoProgram", *this);
  if (Kind() == DesignTableFileKind::Text) {
    // Pipes, sockets and devices are refused before reading, which could block on them. A missing
    // file isn't one of these and goes on to ReadFile.
    if (std::error_code ignored; std::filesystem::is_other(file, ignored)) Fail("NoPlainFile", *this);
    return ReadFile(file);
  }
  const Workbook* workbook = FindWorkbook(file);
  if (!workbook || sheetIndex > std::ssize(*workbook)) Fail("NoSuchSheet", *this);
  return (*workbook)[sheetIndex - 1];
}

void SheetStorage::Write(std::string_view text) const {
  if (!HasProgram()) Fail("NoProgram", *this);
  // A file that doesn't exist yet isn't read-only, so it can be created.
  if (CurrentVersion().isReadOnly) Fail("ReadOnly", *this);
  if (Kind() == DesignTableFileKind::Text) return WriteFile(file, text);

  constexpr int kMostSheets = 255;
  if (sheetIndex > kMostSheets) Fail("NoSuchSheet", *this);
  Workbook& workbook = Workbooks()[file.filename().string()];
  // Sheets skipped over stay empty: writing sheet 3 of a workbook with one sheet adds an empty
  // sheet 2. All checks come earlier, so a refused write creates no workbook.
  if (sheetIndex > std::ssize(workbook)) workbook.resize(sheetIndex);
  workbook[sheetIndex - 1] = text;
}

}  // namespace standin
