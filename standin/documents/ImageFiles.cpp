#include "Quillbook/host/documents/ImageFiles.h"

#include <dirent.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>

namespace fs = std::filesystem;

namespace {

// The sizes are within so many bytes of the start in both formats.
constexpr std::size_t kHeaderSize = 26;

// Empty when the file is shorter, or is something that a read could hang on.
std::string HeaderOf(const fs::path& file) {
  std::error_code ignored;
  if (!fs::is_regular_file(file, ignored)) return {};
  std::string header(kHeaderSize, '\0');
  return std::ifstream(file, std::ios::binary).read(header.data(), kHeaderSize) ? header : std::string();
}

int BigEndian(std::string_view bytes) {
  std::uint32_t number = 0;
  for (const unsigned char byte : bytes) number = number << 8 | byte;
  return static_cast<std::int32_t>(number);
}

int LittleEndian(std::string_view bytes) { return BigEndian(std::string(bytes.rbegin(), bytes.rend())); }

YORPixelImage FromPng(std::string_view header) {
  constexpr std::size_t kWidthAt = 16;
  return {BigEndian(header.substr(kWidthAt, 4)), BigEndian(header.substr(kWidthAt + 4, 4))};
}

// The oldest kind has sizes of two bytes. In the others, a negative height says that the top row comes first.
YORPixelImage FromBmp(std::string_view header) {
  constexpr std::size_t kKindAt = 14;
  constexpr std::size_t kWidthAt = 18;
  constexpr int kOldestKind = 12;
  const std::size_t bytes = LittleEndian(header.substr(kKindAt, 4)) == kOldestKind ? 2 : 4;
  const std::int64_t height = LittleEndian(header.substr(kWidthAt + bytes, bytes));
  return {LittleEndian(header.substr(kWidthAt, bytes)), static_cast<int>(std::abs(height))};
}

struct DirectoryCloser {
  void operator()(DIR* stream) const { closedir(stream); }
};

}  // namespace

YORUnicodeString YORMakePath(const YORUnicodeString& directory, const YORUnicodeString& name) {
  return directory.IsEmpty() || directory.EndsWith("/") ? directory + name : directory + "/" + name;
}

// Read by the system's own calls, since a directory iterator makes a whole path of each entry.
YORListValYORUnicodeString YORReadDirectory(const YORUnicodeString& directory) {
  const std::unique_ptr<DIR, DirectoryCloser> stream(opendir(directory.Utf8().c_str()));
  YORListValYORUnicodeString names;
  if (!stream) return names;
  while (const dirent* entry = readdir(stream.get())) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.Append(YORUnicodeString(name));
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::optional<YORPixelImage> YORPixelImage::CreateFromFile(const YORUnicodeString& path) {
  const std::string header = HeaderOf(path.Utf8());
  if (header.starts_with("\x89PNG\r\n\x1a\n")) return FromPng(header);
  if (header.starts_with("BM")) return FromBmp(header);
  return std::nullopt;
}
