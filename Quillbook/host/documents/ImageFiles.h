// Finding images in folders, and measuring them.
#pragma once

#include <optional>

#include "Quillbook/host/text/UnicodeString.h"

YORUnicodeString YORMakePath(const YORUnicodeString& directory, const YORUnicodeString& name);

// The names of its entries, sorted; none when it cannot be opened.
YORListValYORUnicodeString YORReadDirectory(const YORUnicodeString& directory);

struct YORPixelImage {
  // None for what is no BMP or PNG file.
  static std::optional<YORPixelImage> CreateFromFile(const YORUnicodeString& path);

  int width = 0;
  int height = 0;
};
