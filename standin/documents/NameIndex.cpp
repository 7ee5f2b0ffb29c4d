#include "standin/documents/NameIndex.h"

#include <algorithm>
#include <limits>
#include <ranges>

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

NumberedName::NumberedName(const YORUnicodeString& name) : base(name.Characters()) {
  const std::size_t point = base.rfind(U'.');
  if (point == std::u32string_view::npos || !IsPlainNumber(base.substr(point + 1))) return;
  const std::u32string_view digits = base.substr(point + 1);
  base = base.substr(0, point);
  number = 0;
  for (const char32_t digit : digits) {
    number = number * kDecimal + static_cast<int>(digit - U'0');
  }
}

void NameIndex::Add(const NumberedName& name) {
  auto found = numbersByBase_.find(name.base);
  if (found == numbersByBase_.end()) found = numbersByBase_.emplace(name.base, Numbers()).first;
  Numbers& numbers = found->second;
  ++numbers.counts[name.number];
  numbers.highest = std::max(numbers.highest, name.number);
}

void NameIndex::Remove(const NumberedName& name) {
  const auto found = numbersByBase_.find(name.base);
  if (found == numbersByBase_.end()) return;
  Numbers& numbers = found->second;
  const auto count = numbers.counts.find(name.number);
  if (count == numbers.counts.end() || --count->second > 0) return;
  numbers.counts.erase(count);
  if (numbers.counts.empty()) return void(numbersByBase_.erase(found));
  if (name.number == numbers.highest) numbers.highestKnown = false;
}

int NameIndex::Count(const NumberedName& name) const {
  const auto numbers = numbersByBase_.find(name.base);
  if (numbers == numbersByBase_.end()) return 0;
  const auto count = numbers->second.counts.find(name.number);
  return count == numbers->second.counts.end() ? 0 : count->second;
}

YORUnicodeString NameIndex::Next(std::u32string_view base) const {
  const auto found = numbersByBase_.find(base);
  int highest = 0;
  if (found != numbersByBase_.end()) {
    const Numbers& numbers = found->second;
    if (!numbers.highestKnown) {
      numbers.highest = std::ranges::max(numbers.counts | std::views::keys);
      numbers.highestKnown = true;
    }
    highest = std::max(numbers.highest, 0);
  }
  return YORUnicodeString(std::u32string(base)) + "." + YORUnicodeString::FromNumber(highest + 1);
}

}  // namespace standin
