#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Quillbook/host/text/UnicodeString.h"

namespace standin {

// A name such as "Length.3", taken apart. One without such an ending is its own base. The base is a view of the name,
// which must outlive it.
struct NumberedName {
  static constexpr int kNoNumber = -1;

  explicit NumberedName(const YORUnicodeString& name);

  std::u32string_view base;
  int number = kNoNumber;
};

// Counts the names in use, so that a free one is found without a search.
class NameIndex {
 public:
  void Add(const NumberedName& name);
  void Remove(const NumberedName& name);
  int Count(const NumberedName& name) const;

  // The base with a number above all of its numbers.
  YORUnicodeString Next(std::u32string_view base) const;

 private:
  // The numbers of one base in use, with how often each is, and the highest of them. Taking one away leaves the
  // highest to be found again when it is asked for, so that taking away many in turn, the highest first, costs no
  // search. The counts of the low numbers, which most names have, lie side by side; a number far above those in use
  // is counted apart, so that one such name takes no room for all below it.
  class Numbers {
   public:
    void Add(int number);
    void Remove(int number);
    int Count(int number) const;
    bool IsEmpty() const { return inUse_ == 0; }
    int Highest() const;

   private:
    void Widen(std::size_t slots);

    std::vector<int> low_;               // by number, from kNoNumber
    std::unordered_map<int, int> high_;  // those at or above the end of `low_`
    std::size_t inUse_ = 0;              // numbers with a count
    mutable int highest_ = NumberedName::kNoNumber;
    mutable bool highestKnown_ = true;
  };

  // Looked up by a view, so that a name taken apart copies nothing unless its base is new.
  struct BaseHash {
    using is_transparent = void;
    std::size_t operator()(std::u32string_view base) const { return std::hash<std::u32string_view>()(base); }
  };

  std::unordered_map<std::u32string, Numbers, BaseHash, std::equal_to<>> numbersByBase_;
};

}  // namespace standin
