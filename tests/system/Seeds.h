#pragma once

#include <gtest/gtest.h>

#include <iterator>
#include <random>

#include "Quillbook/host/text.h"

// The seeds of a random test: 1 to `usually`, unless QUILLBOOK_SEEDS gives another count.
inline auto Seeds(int usually) {
  const int count = YORUnicodeString(YORGetEnv("QUILLBOOK_SEEDS").value_or("")).ToInteger().value_or(usually);
  return testing::Range(1, count + 1);
}

inline std::string NamedBySeed(const testing::TestParamInfo<int>& info) { return "seed" + std::to_string(info.param); }

// Throws the same on every machine, which the standard's distributions do not promise.
class Dice {
 public:
  explicit Dice(int seed) : engine_(seed) {}

  int Below(std::size_t bound) { return bound ? static_cast<int>(engine_() % bound) : 0; }
  bool OneIn(int chances) { return Below(chances) == 0; }

  template <class Range>
  auto AnyOf(const Range& range) {
    return *std::next(std::begin(range), Below(std::size(range)));
  }

 private:
  std::mt19937 engine_;
};
