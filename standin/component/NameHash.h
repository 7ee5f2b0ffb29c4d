#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace standin {

// For hash tables keyed by std::string that are looked up with a std::string_view, which is then not copied.
struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
};

}  // namespace standin
