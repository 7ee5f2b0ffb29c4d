#include "Quillbook/host/component/Diagnostics.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <unordered_map>

#include "standin/component/Environment.h"
#include "standin/component/NameHash.h"

void YORRaiseInternalError(std::string_view message) { throw YORInternalError(std::string(message)); }

void YORRaiseAssertionFailure(const char* expression, const char* file, int line) {
  YORRaiseInternalError("AssertionFailed:" + std::string(expression) + " (" +
                        std::filesystem::path(file).stem().string() + ", line " + std::to_string(line) + ")");
}

namespace {

// Whether a trace's variable was defined, as of which change of the environment.
struct Remembered {
  unsigned changes = 0;
  bool defined = false;
};

// Counts the changes made through SetEnvironment and UnsetEnvironment, from 1.
unsigned environmentChanges = 1;

// Numbers the traces as they are made, from 1.
std::uint64_t lastTraceSerial = 0;

// By name, since the answer depends on nothing else: a trace is asked at every line it might print.
bool IsDefined(const std::string& name) {
  static std::unordered_map<std::string, Remembered> remembered;
  Remembered& entry = remembered[name];
  if (entry.changes != environmentChanges) entry = {environmentChanges, std::getenv(name.c_str()) != nullptr};
  return entry.defined;
}

// The traces asked lately, by their address, so that a trace asked for each of many objects costs no lookup by name.
// The serial number is kept too, since another trace may come to lie where one was; a trace copied keeps its name
// and its serial number together.
struct Recent {
  const YORTrace* trace = nullptr;
  std::uint64_t serial = 0;
  Remembered answer;
};
constexpr std::size_t kRecentTraces = 8;
constinit std::array<Recent, kRecentTraces> recentTraces;

bool IsDefined(const YORTrace& trace, std::uint64_t serial) {
  Recent& recent = recentTraces[(reinterpret_cast<std::uintptr_t>(&trace) / alignof(YORTrace)) % kRecentTraces];
  if (recent.trace != &trace || recent.answer.changes != environmentChanges || recent.serial != serial) {
    recent = {&trace, serial, {environmentChanges, IsDefined(trace.Name())}};
  }
  return recent.answer.defined;
}

}  // namespace

YORTrace::YORTrace(std::string name, std::string description, bool active, std::string output, int bufferSize)
    : name_(std::move(name)),
      description_(std::move(description)),
      active_(active),
      output_(std::move(output)),
      bufferSize_(bufferSize),
      serial_(++lastTraceSerial) {}

bool YORTrace::IsActive() const { return active_ || IsDefined(*this, serial_); }

void YORTrace::Print(std::string_view line) const {
  if (!IsActive()) return;
  std::string buffer;
  buffer.reserve(bufferSize_);
  buffer.append(name_).append(": ").append(line).append("\n");
  (output_ == "STDERR" ? std::cerr : std::cout) << buffer;
}

// Kept by name as of a change of the environment: a paste asks for some variables for each object.
std::optional<std::string> YORGetEnv(const char* name) {
  struct Value {
    unsigned changes = 0;
    std::optional<std::string> text;
  };
  static std::unordered_map<std::string, Value, standin::NameHash, std::equal_to<>> remembered;
  auto found = remembered.find(std::string_view(name));
  if (found == remembered.end()) found = remembered.try_emplace(name).first;
  Value& value = found->second;
  if (value.changes != environmentChanges) {
    const char* text = std::getenv(name);
    value = {environmentChanges, text ? std::optional<std::string>(text) : std::nullopt};
  }
  return value.text;
}

namespace standin {

void SetEnvironment(const char* name, const std::string& value) {
  setenv(name, value.c_str(), /*overwrite=*/1);
  ++environmentChanges;
}

void UnsetEnvironment(const char* name) {
  unsetenv(name);
  ++environmentChanges;
}

}  // namespace standin
