#include "Quillbook/tools/YORVudIconScan.h"

#include <algorithm>
#include <unordered_set>

#include "Quillbook/host/documents/Files.h"
#include "Quillbook/host/documents/ImageFiles.h"

namespace {

constexpr int kLongestPath = 259;
constexpr const char* kLarge = "large";

struct PixelRange {
  const char* iconSize;
  int least;
  int most;

  bool Holds(int pixels) const { return pixels >= least && pixels <= most; }
};

constexpr PixelRange kPixelRanges[] = {{kLarge, 32, 32}, {"normal", 21, 29}, {"small", 16, 18}};

// The marks of an icon's other states count anywhere in the name, so "I_ZIP" is left out too.
bool IsIconFileName(const YORUnicodeString& name) {
  return name.Contains("I_") && !name.Contains("IP") && !name.Contains("IF") && !name.Contains("P2");
}

}  // namespace

YORVudIconScan::YORVudIconScan(YORUnicodeString iconSize, bool checksSizes)
    : iconSize_(std::move(iconSize)), checksSizes_(checksSizes), acceptsPng_(YORGetEnv("YORPNGPRIORITY").has_value()) {
  ScanIconsFromDirectories(ScanPath());
}

// The first file of a name decides alone.
std::vector<YORString> YORVudIconScan::IconNames() const {
  std::vector<YORString> names;
  std::unordered_set<YORString> seen;
  for (const Candidate& candidate : candidates_) {
    const bool isFirst = seen.insert(candidate.name).second;
    if (isFirst && (!checksSizes_ || CheckIconsSize(candidate))) names.push_back(candidate.name);
  }
  std::ranges::sort(names);
  return names;
}

YORListValYORUnicodeString YORVudIconScan::ScanPath() const {
  YORListValYORUnicodeString directories;
  for (const YORUnicodeString& element : YORUnicodeString(YORGetGraphicPath()).Split(";")) {
    if (element.Contains("icons")) directories.Append(YORMakePath(element, iconSize_));
  }
  return directories;
}

void YORVudIconScan::ScanIconsFromDirectories(const YORListValYORUnicodeString& directories) {
  for (const YORUnicodeString& directory : directories) {
    for (const YORUnicodeString& fileName : YORReadDirectory(directory)) CheckEntry(fileName, directory);
  }
}

void YORVudIconScan::CheckEntry(const YORUnicodeString& fileName, const YORUnicodeString& directory) {
  const int dot = fileName.Find(".");
  if (!IsIconFileName(fileName) || dot < 1 || !AcceptsExtension(fileName.SubString(dot + 1))) return;
  YORUnicodeString path = YORMakePath(directory, fileName);
  if (path.Length() <= kLongestPath) candidates_.push_back({fileName.SubString(0, dot).Utf8(), std::move(path)});
}

bool YORVudIconScan::AcceptsExtension(const YORUnicodeString& extension) const {
  if (iconSize_ == kLarge) return extension == "png";
  return extension == "pm" || extension == "bmp" || (acceptsPng_ && extension == "png");
}

bool YORVudIconScan::CheckIconsSize(const Candidate& candidate) const {
  const YORPixelImage image = YORPixelImage::CreateFromFile(candidate.path).value_or(YORPixelImage());
  return std::ranges::any_of(kPixelRanges, [&](const PixelRange& range) {
    return iconSize_ == range.iconSize && range.Holds(image.width) && range.Holds(image.height);
  });
}
