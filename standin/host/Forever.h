#pragma once

namespace standin {

// The process's one T, made on first use and never destroyed, so that static objects may use it at any time.
// State that a test must get afresh belongs in Host::State instead.
template <class T>
T& Forever() {
  static T* const instance = new T;
  return *instance;
}

}  // namespace standin
