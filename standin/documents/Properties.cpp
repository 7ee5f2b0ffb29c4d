#include "standin/documents/Properties.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <unordered_set>

#include "standin/host/Forever.h"

namespace standin {
namespace {

// Most features that have attributes have a few, which then come one by one.
constexpr std::size_t kFirstRoom = 4;

struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
};

// Names are few, so the one kept for a name is remembered by its length and its outer letters: the same characters,
// whether a literal in the code or a key read from a file, mostly need no hashing.
class RecentNames {
 public:
  const std::string_view* Find(std::string_view name) const {
    const std::string_view& kept = kept_[SlotOf(name)];
    return kept.data() && kept == name ? &kept : nullptr;
  }

  void Remember(std::string_view kept) { kept_[SlotOf(kept)] = kept; }

 private:
  static constexpr int kSlotBits = 6;
  static constexpr std::uint64_t kScatter = 0x9E3779B97F4A7C15;  // Fibonacci hashing spreads nearby values

  static std::size_t SlotOf(std::string_view name) {
    if (name.empty()) return 0;
    const auto letter = [](char character) { return std::uint64_t{static_cast<unsigned char>(character)}; };
    const std::uint64_t outline = name.size() << 16 | letter(name.front()) << 8 | letter(name.back());
    return static_cast<std::size_t>((outline * kScatter) >> (64 - kSlotBits));
  }

  std::array<std::string_view, std::size_t{1} << kSlotBits> kept_{};
};

// Names of one length mostly differ in their first letter, which is compared before the rest.
auto IsNamed(std::string_view name) {
  return [name](const auto& entry) {
    const std::string_view own = entry.first;
    return own.size() == name.size() && (name.empty() || own.front() == name.front()) && own == name;
  };
}

}  // namespace

std::string_view KeptName(std::string_view name) {
  RecentNames& recent = Forever<RecentNames>();
  if (const std::string_view* kept = recent.Find(name)) return *kept;
  auto& names = Forever<std::unordered_set<std::string, NameHash, std::equal_to<>>>();
  const auto known = names.find(name);
  const std::string_view kept = known != names.end() ? *known : *names.emplace(name).first;
  recent.Remember(kept);
  return kept;
}

const Property* Properties::Find(std::string_view name) const {
  const auto found = std::ranges::find_if(entries_, IsNamed(name));
  return found == entries_.end() ? nullptr : &found->second;
}

Property Properties::Set(std::string_view name, Property value) {
  const auto found = std::ranges::find_if(entries_, IsNamed(name));
  if (found != entries_.end()) return std::exchange(found->second, std::move(value));
  if (entries_.capacity() == 0) entries_.reserve(kFirstRoom);
  entries_.emplace_back(KeptName(name), std::move(value));
  return {};
}

Property Properties::Erase(std::string_view name) {
  const auto found = std::ranges::find_if(entries_, IsNamed(name));
  if (found == entries_.end()) return {};
  Property former = std::move(found->second);
  entries_.erase(found);
  return former;
}

bool HoldsFeatures(const Property& property) {
  bool holds = false;
  ForEachFeatureIn(property, [&](const YORISpecObject_var&) { holds = true; });
  return holds;
}

}  // namespace standin
