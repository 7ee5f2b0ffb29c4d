#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "Quillbook/host/documents/ExternalReference.h"

namespace standin {

// What a feature can keep and a document file can hold. The first alternative is "no value". A path is absolute
// here and relative to the document in its file. A feature may lie in another document, which then loads with this;
// what a link name points to does not.
using Property = std::variant<std::monostate, bool, int, YORUpdateStamp, double, YORUnicodeString, YORRawColldouble,
                              YORListValYORUnicodeString, YORISpecObject_var, YORListValYORISpecObject_var,
                              std::filesystem::path, YORLinkName>;

// A few named properties, in the order of their arrival.
class Properties {
 public:
  // Null when it is absent.
  const Property* Find(std::string_view name) const;

  // Null unless it holds a T.
  template <class T>
  const T* FindAs(std::string_view name) const {
    return std::get_if<T>(Find(name));
  }

  template <class T>
  T Get(std::string_view name, T otherwise = {}) const {
    const T* value = FindAs<T>(name);
    return value ? *value : otherwise;
  }

  // For reading a file: throws a YORError unless it holds a T.
  template <class T>
  const T& Require(std::string_view name) const {
    const T* value = FindAs<T>(name);
    if (!value) throw YORError("\"" + std::string(name) + "\" is missing or of the wrong kind");
    return *value;
  }

  // Both answer the former value.
  Property Set(std::string_view name, Property value);
  Property Erase(std::string_view name);

  bool IsEmpty() const { return entries_.empty(); }
  std::size_t Size() const { return entries_.size(); }
  void Reserve(std::size_t count) { entries_.reserve(count); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }

 private:
  // The name is the one copy that KeptName gives.
  using Entry = std::pair<std::string_view, Property>;

  std::vector<Entry> entries_;
};

// The one copy of a property's name, which lasts as long as the process: names are few, and each is held by thousands
// of features.
std::string_view KeptName(std::string_view name);

// Calls `visit` with each feature that a property holds, making no list of them.
template <class Visit>
void ForEachFeatureIn(const Property& property, Visit visit) {
  if (const auto* features = std::get_if<YORListValYORISpecObject_var>(&property)) {
    for (const YORISpecObject_var& feature : *features) visit(feature);
  } else if (const auto* feature = std::get_if<YORISpecObject_var>(&property); feature && *feature) {
    visit(*feature);
  }
}

bool HoldsFeatures(const Property& property);

}  // namespace standin
