#include "Quillbook/host/component/Diagnostics.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

void YORRaiseInternalError(std::string_view message) { throw YORInternalError(std::string(message)); }

void YORRaiseAssertionFailure(const char* expression, const char* file, int line) {
  YORRaiseInternalError("AssertionFailed:" + std::string(expression) + " (" +
                        std::filesystem::path(file).stem().string() + ", line " + std::to_string(line) + ")");
}

YORTrace::YORTrace(std::string name, std::string description, bool active, std::string output, int bufferSize)
    : name_(std::move(name)),
      description_(std::move(description)),
      active_(active),
      output_(std::move(output)),
      bufferSize_(bufferSize) {}

bool YORTrace::IsActive() const { return active_ || YORGetEnv(name_.c_str()); }

void YORTrace::Print(std::string_view line) const {
  if (!IsActive()) return;
  std::string buffer;
  buffer.reserve(bufferSize_);
  buffer.append(name_).append(": ").append(line).append("\n");
  (output_ == "STDERR" ? std::cerr : std::cout) << buffer;
}

std::optional<std::string> YORGetEnv(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::optional<std::string>(value) : std::nullopt;
}
