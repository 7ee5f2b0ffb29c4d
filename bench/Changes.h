// A change between two timed actions, so that nothing that the first worked out can serve the second.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

#include "tests/support/UserTest.h"

// Renames the part's last parameter, outside the timing, each time it is called.
class RenameBetweenActions {
 public:
  explicit RenameBetweenActions(const TestPart& part) : renamed_(part.ParameterSet()->Children().back()->GetImpl()) {}

  void operator()(benchmark::State& state, User& user) {
    state.PauseTiming();
    user.Do([this] { renamed_->Rename(YORUnicodeString("Renamed.") + YORUnicodeString(std::to_string(++renames_))); });
    state.ResumeTiming();
  }

 private:
  YORIRymParm_var renamed_;
  int renames_ = 0;
};
