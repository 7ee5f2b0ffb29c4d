#include "standin/documents/NameIndex.h"

#include <algorithm>
#include <limits>

namespace standin {
namespace {

constexpr int kDecimal = 10;

// Numbers below this, or below a few times as many as are in use, are counted side by side.
constexpr std::size_t kLowRoom = 64;
constexpr std::size_t kLowRoomPerNumber = 4;

std::size_t SlotOf(int number) { return static_cast<std::size_t>(number - NumberedName::kNoNumber); }
int NumberAt(std::size_t slot) { return static_cast<int>(slot) + NumberedName::kNoNumber; }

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

void NameIndex::Numbers::Add(int number) {
  const std::size_t slot = SlotOf(number);
  if (slot >= low_.size() && slot < std::max(kLowRoom, kLowRoomPerNumber * (inUse_ + 1))) {
    Widen(std::max(slot + 1, low_.size() * 2));
  }
  int& count = slot < low_.size() ? low_[slot] : high_[number];
  if (count++ == 0) ++inUse_;
  highest_ = std::max(highest_, number);
}

// The numbers counted apart that now fall within it move in.
void NameIndex::Numbers::Widen(std::size_t slots) {
  low_.resize(slots);
  std::erase_if(high_, [&](const std::pair<const int, int>& entry) {
    if (SlotOf(entry.first) >= slots) return false;
    low_[SlotOf(entry.first)] = entry.second;
    return true;
  });
}

void NameIndex::Numbers::Remove(int number) {
  const std::size_t slot = SlotOf(number);
  const auto high = slot < low_.size() ? high_.end() : high_.find(number);
  int* const count = slot < low_.size() ? &low_[slot] : high == high_.end() ? nullptr : &high->second;
  if (!count || *count == 0 || --*count > 0) return;
  --inUse_;
  if (high != high_.end()) high_.erase(high);
  if (number == highest_) highestKnown_ = false;
}

int NameIndex::Numbers::Count(int number) const {
  const std::size_t slot = SlotOf(number);
  if (slot < low_.size()) return low_[slot];
  const auto found = high_.find(number);
  return found == high_.end() ? 0 : found->second;
}

int NameIndex::Numbers::Highest() const {
  if (highestKnown_) return highest_;
  highest_ = NumberedName::kNoNumber;
  for (std::size_t slot = low_.size(); slot-- > 0;) {
    if (low_[slot] > 0) {
      highest_ = NumberAt(slot);
      break;
    }
  }
  for (const auto& [number, count] : high_) highest_ = std::max(highest_, number);
  highestKnown_ = true;
  return highest_;
}

void NameIndex::Add(const NumberedName& name) {
  auto found = numbersByBase_.find(name.base);
  if (found == numbersByBase_.end()) found = numbersByBase_.emplace(name.base, Numbers()).first;
  found->second.Add(name.number);
}

void NameIndex::Remove(const NumberedName& name) {
  const auto found = numbersByBase_.find(name.base);
  if (found == numbersByBase_.end()) return;
  found->second.Remove(name.number);
  if (found->second.IsEmpty()) numbersByBase_.erase(found);
}

int NameIndex::Count(const NumberedName& name) const {
  const auto numbers = numbersByBase_.find(name.base);
  return numbers == numbersByBase_.end() ? 0 : numbers->second.Count(name.number);
}

YORUnicodeString NameIndex::Next(std::u32string_view base) const {
  const auto found = numbersByBase_.find(base);
  const int highest = found == numbersByBase_.end() ? 0 : std::max(found->second.Highest(), 0);
  return YORUnicodeString(std::u32string(base)) + "." + YORUnicodeString::FromNumber(highest + 1);
}

}  // namespace standin
