#include "standin/documents/NameIndex.h"

#include <algorithm>
#include <limits>

namespace standin {
namespace {

constexpr int kDecimal = 10;

// Written as Next would write it, so that two different names never count as one.
bool IsPlainNumber(std::u32string_view digits) {
  if (digits.empty() || digits.size() > std::numeric_limits<int>::digits10) return false;
  if (digits.size() > 1 && digits.front() == U'0') return false;
  return std::ranges::all_of(digits, [](char32_t c) { return c >= U'0' && c <= U'9'; });
}

}  // namespace

NumberedName::NumberedName(const YORUnicodeString& name) {
  const std::size_t point = name.Characters().rfind(U'.');
  if (point == std::u32string_view::npos || !IsPlainNumber(name.Characters().substr(point + 1))) {
    base = name;
    return;
  }
  base = name.SubString(0, static_cast<int>(point));
  number = 0;
  for (const char32_t digit : name.Characters().substr(point + 1)) {
    number = number * kDecimal + static_cast<int>(digit - U'0');
  }
}

void NameIndex::Add(const NumberedName& name) { ++countsByBase_[name.base][name.number]; }

void NameIndex::Remove(const NumberedName& name) {
  auto& counts = countsByBase_[name.base];
  if (--counts[name.number] <= 0) counts.erase(name.number);
  if (counts.empty()) countsByBase_.erase(name.base);
}

int NameIndex::Count(const NumberedName& name) const {
  const auto counts = countsByBase_.find(name.base);
  if (counts == countsByBase_.end()) return 0;
  const auto count = counts->second.find(name.number);
  return count == counts->second.end() ? 0 : count->second;
}

YORUnicodeString NameIndex::Next(const YORUnicodeString& base) const {
  const auto counts = countsByBase_.find(base);
  const int highest = counts == countsByBase_.end() ? 0 : std::max(counts->second.rbegin()->first, 0);
  return base + "." + YORUnicodeString::FromNumber(highest + 1);
}

}  // namespace standin
