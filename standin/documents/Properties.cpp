#include "standin/documents/Properties.h"

#include <algorithm>

namespace standin {
namespace {

// Most features that have attributes have a few, which then come one by one.
constexpr std::size_t kFirstRoom = 4;

}  // namespace

const Property* Properties::Find(std::string_view name) const {
  const auto found = std::ranges::find(entries_, name, &Entry::first);
  return found == entries_.end() ? nullptr : &found->second;
}

Property Properties::Set(std::string_view name, Property value) {
  const auto found = std::ranges::find(entries_, name, &Entry::first);
  if (found != entries_.end()) return std::exchange(found->second, std::move(value));
  if (entries_.capacity() == 0) entries_.reserve(kFirstRoom);
  entries_.emplace_back(name, std::move(value));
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
