#include "Quillbook/tools/YORVudIconScan.h"

#include <algorithm>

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

// The first file of a name decides alone: being sorted stably, it leads the run of its name.
std::vector<YORString> YORVudIconScan::IconNames() const {
  std::vector<const Candidate*> ordered;
  ordered.reserve(candidates_.size());
  for (const Candidate& candidate : candidates_) ordered.push_back(&candidate);
  std::ranges::stable_sort(ordered, {}, &Candidate::name);
  const auto repeated = std::ranges::unique(ordered, {}, &Candidate::name);
  ordered.erase(repeated.begin(), repeated.end());

  std::vector<YORString> names;
  for (const Candidate* candidate : ordered) {
    if (!checksSizes_ || CheckIconsSize(*candidate)) names.push_back(candidate->name);
  }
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
    const int prefix = YORMakePath(directory, "").Length();
    const YORListValYORUnicodeString fileNames = YORReadDirectory(directory);
    candidates_.reserve(candidates_.size() + static_cast<std::size_t>(fileNames.Size()));
    for (const YORUnicodeString& fileName : fileNames) CheckEntry(fileName, directory, prefix);
  }
}

// A path is the directory's prefix followed by the file's name, and is made only for a file to be read.
void YORVudIconScan::CheckEntry(const YORUnicodeString& fileName, const YORUnicodeString& directory,
                                int directoryPrefix) {
  const int dot = fileName.Find(".");
  if (!IsIconFileName(fileName) || dot < 1 || !AcceptsExtension(fileName.SubString(dot + 1))) return;
  if (directoryPrefix + fileName.Length() > kLongestPath) return;
  candidates_.push_back({fileName.SubString(0, dot).Utf8(), checksSizes_ ? YORMakePath(directory, fileName) : ""});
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
