#pragma once

#include <map>
#include <unordered_map>

#include "Quillbook/host/text/UnicodeString.h"

namespace standin {

// A name such as "Length.3", taken apart. One without such an ending is its own base.
struct NumberedName {
  static constexpr int kNoNumber = -1;

  explicit NumberedName(const YORUnicodeString& name);

  YORUnicodeString base;
  int number = kNoNumber;
};

// Counts the names in use, so that a free one is found without a search.
class NameIndex {
 public:
  void Add(const NumberedName& name);
  void Remove(const NumberedName& name);
  int Count(const NumberedName& name) const;

  // The base with a number above all of its numbers.
  YORUnicodeString Next(const YORUnicodeString& base) const;

 private:
  std::unordered_map<YORUnicodeString, std::map<int, int>> countsByBase_;
};

}  // namespace standin
