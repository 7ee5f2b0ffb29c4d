#include "standin/documents/Properties.h"

#include <algorithm>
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

}  // namespace

std::string_view KeptName(std::string_view name) {
  auto& names = Forever<std::unordered_set<std::string, NameHash, std::equal_to<>>>();
  const auto known = names.find(name);
  return known != names.end() ? *known : *names.emplace(name).first;
}

const Property* Properties::Find(std::string_view name) const {
  const auto found = std::ranges::find(entries_, name, &Entry::first);
  return found == entries_.end() ? nullptr : &found->second;
}

Property Properties::Set(std::string_view name, Property value) {
  const auto found = std::ranges::find(entries_, name, &Entry::first);
  if (found != entries_.end()) return std::exchange(found->second, std::move(value));
  if (entries_.capacity() == 0) entries_.reserve(kFirstRoom);
  entries_.emplace_back(KeptName(name), std::move(value));
  return {};
}

Property Properties::Erase(std::string_view name) {
  const auto found = std::ranges::find(entries_, name, &Entry::first);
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
