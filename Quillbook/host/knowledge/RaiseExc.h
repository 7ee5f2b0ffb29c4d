#pragma once

#include <source_location>

namespace YORRymRaiseExc {

// Throws a YORError that names the caller's file and line.
[[noreturn]] void RaiseInvalidType(const std::source_location& where = std::source_location::current());

}  // namespace YORRymRaiseExc
