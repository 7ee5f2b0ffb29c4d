// Commands on a thousand parameters, or on a publisher, in parts with thousands of them.
#include <benchmark/benchmark.h>

#include "tests/support/UserTest.h"

namespace {

constexpr int kActedOn = 1'000;

// Every other parameter has a formula.
struct LargePart : Workplace {
  explicit LargePart(const benchmark::State& state) {
    for (int count = 1; count <= state.range(0); ++count) {
      const TestParameter parameter = part.AddLength("P" + std::to_string(count));
      if (count % 2 == 0) part.AddFormula(parameter, "1mm");
      if (count <= kActedOn) selection.emplace_back(parameter);
    }
  }

  std::vector<Target> selection;
};

// One round hides them, and the next shows them.
void Hide(benchmark::State& state) {
  LargePart place(state);
  place.user.Select(place.selection);
  for (auto _ : state) place.user.Start("YORHideShowParamCmd");
}

// The publisher's parameters are listed, taken off by a pick, listed again and locked.
void LockPublisher(benchmark::State& state) {
  LargePart place(state);
  const TestFeature set = place.part.ParameterSet();
  for (auto _ : state) {
    place.user.Select({place.selection.front(), set});
    const bool isLocked = TestParameter(place.selection.front().path.Leaf())->IsLocked();
    DialogDriver dialog = place.user.MenuOf(place.selection.front()).Choose(isLocked ? "UnLockParam" : "LockParam");
    place.user.Pick(set);
    place.user.Pick(set);
    dialog.Ok();
  }
}

// To the end of their set.
void Reorder(benchmark::State& state) {
  LargePart place(state);
  const TestFeature set = place.part.ParameterSet();
  const TestParameter last = set.AddLength("Last");
  for (auto _ : state) {
    place.user.Select(place.selection);
    DialogDriver dialog = place.user.Start("YORPuxReorderCmd").Choose("AfterCombo", "after");
    place.user.Pick(last);
    dialog.Ok();
    state.PauseTiming();
    for (const Target& moved : place.selection) set->InsertAt(1, moved.path.Leaf());
    state.ResumeTiming();
  }
}

void AtTwoSizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(Hide)->Name("object_commands/hide")->Apply(AtTwoSizes);
BENCHMARK(LockPublisher)->Name("object_commands/lock_publisher")->Apply(AtTwoSizes);
BENCHMARK(Reorder)->Name("object_commands/reorder")->Apply(AtTwoSizes);

}  // namespace
