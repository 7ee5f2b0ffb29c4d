#pragma once

#include <string_view>

#include "Quillbook/host/component.h"

namespace YORRymProxiesServices {

// Until the end of the scope, data management leaves no proxy in place of these objects. It is told who asks, and why.
class [[nodiscard]] ListProtection {
 public:
  ListProtection(const YORListValYORBaseUnknown_var& objects, std::string_view kind, std::string_view reason);
  ListProtection(const ListProtection&) = delete;
  ListProtection& operator=(const ListProtection&) = delete;
  ~ListProtection();
};

}  // namespace YORRymProxiesServices
