#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// A result code; a negative one is a failure.
using HRESULT = int;
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001);
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002);
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057);

constexpr bool SUCCEEDED(HRESULT result) { return result >= 0; }
constexpr bool FAILED(HRESULT result) { return result < 0; }

// What the host throws. One that escapes a command is shown to the user and ends that command.
class YORError : public std::exception {
 public:
  explicit YORError(std::string message) : message_(std::move(message)) {}
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

// A broken invariant: a null handle used, an index out of range, a failed assertion.
class YORInternalError : public YORError {
 public:
  using YORError::YORError;
};

[[noreturn]] void YORRaiseInternalError(std::string_view message);
[[noreturn]] void YORRaiseAssertionFailure(const char* expression, const char* file, int line);

#define YOR_ASSERT(expression) ((expression) ? void() : YORRaiseAssertionFailure(#expression, __FILE__, __LINE__))

// A named trace channel. An inactive one is switched on by an environment variable of its name.
class YORTrace {
 public:
  YORTrace(std::string name, std::string description, bool active, std::string output, int bufferSize);

  const std::string& Name() const { return name_; }
  const std::string& Description() const { return description_; }
  bool IsActive() const;
  void Print(std::string_view line) const;

 private:
  std::string name_;
  std::string description_;
  bool active_;
  std::string output_;
  int bufferSize_;
  std::uint64_t serial_;  // unique to the name given at construction, in this process
};

// The value of an environment variable; none when it is not defined.
std::optional<std::string> YORGetEnv(const char* name);
