#pragma once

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
  // The numbers of one base in use, by number, and the highest of them. Taking one away leaves the highest to be
  // found again when it is asked for, so that taking away many in turn, the highest first, costs no search.
  struct Numbers {
    std::unordered_map<int, int> counts;
    mutable int highest = NumberedName::kNoNumber;
    mutable bool highestKnown = true;
  };

  std::unordered_map<YORUnicodeString, Numbers> numbersByBase_;
};

}  // namespace standin
