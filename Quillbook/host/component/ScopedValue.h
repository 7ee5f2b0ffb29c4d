#pragma once

#include <type_traits>
#include <utility>

// Gives a variable a value until the end of the scope.
template <class T>
class [[nodiscard]] YORScopedValue {
 public:
  YORScopedValue(T& variable, std::type_identity_t<T> value)
      : variable_(variable), former_(std::exchange(variable, std::move(value))) {}
  YORScopedValue(const YORScopedValue&) = delete;
  YORScopedValue& operator=(const YORScopedValue&) = delete;
  ~YORScopedValue() { variable_ = std::move(former_); }

 private:
  T& variable_;
  T former_;
};

// Does something at the end of the scope, however it is left.
template <class Action>
class [[nodiscard]] YORScopeExit {
 public:
  explicit YORScopeExit(Action action) : action_(std::move(action)) {}
  YORScopeExit(const YORScopeExit&) = delete;
  YORScopeExit& operator=(const YORScopeExit&) = delete;
  ~YORScopeExit() { action_(); }

 private:
  Action action_;
};
