#pragma once

#include <vector>

#include "Quillbook/host/text.h"

// Finds the icons of one size in the directories of the graphic path.
class YORVudIconScan {
 public:
  // The size is "large", "normal" or "small", and names the folder. A file can be checked for its pixel size too.
  YORVudIconScan(YORUnicodeString iconSize, bool checksSizes);

  // Sorted, each once.
  std::vector<YORString> IconNames() const;

 private:
  struct Candidate {
    YORString name;
    YORUnicodeString path;  // only where sizes are checked
  };

  YORListValYORUnicodeString ScanPath() const;
  void ScanIconsFromDirectories(const YORListValYORUnicodeString& directories);
  void CheckEntry(const YORUnicodeString& fileName, const YORUnicodeString& directory, int directoryPrefix);
  bool AcceptsExtension(const YORUnicodeString& extension) const;
  bool CheckIconsSize(const Candidate& candidate) const;

  YORUnicodeString iconSize_;
  bool checksSizes_;
  bool acceptsPng_;
  std::vector<Candidate> candidates_;
};
