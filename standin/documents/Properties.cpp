#include "standin/documents/Properties.h"

#include <algorithm>

namespace standin {

const Property* Properties::Find(std::string_view name) const {
  const auto found = std::ranges::find(entries_, name, &Entry::first);
  return found == entries_.end() ? nullptr : &found->second;
}

Property Properties::Set(std::string_view name, Property value) {
  const auto found = std::ranges::find(entries_, name, &Entry::first);
  if (found != entries_.end()) return std::exchange(found->second, std::move(value));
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

YORListValYORISpecObject_var FeaturesIn(const Property& property) {
  if (const auto* features = std::get_if<YORListValYORISpecObject_var>(&property)) return *features;
  if (const auto* feature = std::get_if<YORISpecObject_var>(&property); feature && *feature) return {*feature};
  return {};
}

}  // namespace standin
