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

// Names mostly come from a few literals in the code, so the one kept for each place that a name was read from is
// remembered: the same characters at the same place need no hashing.
class RecentPlaces {
 public:
  const std::string_view* Find(std::string_view name) const {
    const Place& place = places_[SlotOf(name.data())];
    return place.data && place.data == name.data() && place.kept == name ? &place.kept : nullptr;
  }

  void Remember(std::string_view name, std::string_view kept) { places_[SlotOf(name.data())] = {name.data(), kept}; }

 private:
  static constexpr int kSlotBits = 6;
  static constexpr std::uint64_t kScatter = 0x9E3779B97F4A7C15;  // Fibonacci hashing spreads nearby addresses

  struct Place {
    const char* data = nullptr;
    std::string_view kept;
  };

  static std::size_t SlotOf(const char* data) {
    return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(data) * kScatter) >> (64 - kSlotBits));
  }

  std::array<Place, std::size_t{1} << kSlotBits> places_{};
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
  RecentPlaces& recent = Forever<RecentPlaces>();
  if (const std::string_view* kept = recent.Find(name)) return *kept;
  auto& names = Forever<std::unordered_set<std::string, NameHash, std::equal_to<>>>();
  const auto known = names.find(name);
  const std::string_view kept = known != names.end() ? *known : *names.emplace(name).first;
  recent.Remember(name, kept);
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
