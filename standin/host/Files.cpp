/*
 * Reads and writes whole files, and turns a failed system call into a YORError whose reason comes
 * from errno. A write fills a draft, gives it the permissions of the file it replaces, and only
 * then renames it.
 */
#include "standin/host/Files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "Quillbook/host/component/Diagnostics.h"

namespace standin {
namespace {

namespace fs = std::filesystem;

using OpenFile = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

YORError Failure(const fs::path& file, const char* what) {
  return YORError(file.string() + " could not be " + what + ": " + std::strerror(errno) + ".");
}

bool WriteAll(std::FILE* stream, std::string_view content) {
  // With an item size of zero fwrite returns 0, so empty content must count as written without a
  // call. The flush brings out errors that would otherwise show only in fclose, whose result is
  // not looked at.
  const bool written = content.empty() || std::fwrite(content.data(), content.size(), 1, stream) == 1;
  return written && std::fflush(stream) == 0;
}

void CopyPermissions(const fs::path& from, const fs::path& to) {
  std::error_code ignored;
  if (const fs::file_status status = fs::status(from, ignored); fs::exists(status)) {
    fs::permissions(to, status.permissions(), ignored);
  }
}

}  // namespace

std::string ReadFile(const fs::path& file) {
  const OpenFile stream(std::fopen(file.c_str(), "rb"), std::fclose);
  if (!stream) throw Failure(file, "read");

  // In one block of the size that the file has now, then whatever it has gained since.
  std::error_code error;
  const std::uintmax_t expected = fs::file_size(file, error);
  std::string content(error ? 0 : static_cast<std::size_t>(expected), '\0');
  std::size_t size = std::fread(content.data(), 1, content.size(), stream.get());
  content.resize(size);
  char block[BUFSIZ];
  while ((size = std::fread(block, 1, sizeof block, stream.get())) > 0) content.append(block, size);
  if (std::ferror(stream.get())) throw Failure(file, "read");
  return content;
}

void WriteFile(const fs::path& file, std::string_view content) {
  const fs::path draft = file.string() + "." + std::to_string(getpid()) + ".new";
  // The x makes fopen fail if the draft exists already, and the process number in its name keeps
  // two processes from using the same one.
  const OpenFile stream(std::fopen(draft.c_str(), "wbx"), std::fclose);
  if (!stream) throw Failure(file, "written");

  CopyPermissions(file, draft);
  if (WriteAll(stream.get(), content) && std::rename(draft.c_str(), file.c_str()) == 0) return;
  // Built before the draft is removed, since remove may change errno.
  const YORError failure = Failure(file, "written");
  std::remove(draft.c_str());
  throw failure;
}

}  // namespace standin
