// The add-parameters dialog on a part of lengths, the first of which drives the second.
#include <benchmark/benchmark.h>

#include "tests/support/UserTest.h"

namespace {

class AddParametersPlace : public Workplace {
 public:
  explicit AddParametersPlace(const benchmark::State& state) {
    part.AddLength("Width");
    part.AddFormula(part.AddLength("Height"), "Width * 2");
    for (int count = 2; count < state.range(0); ++count) part.AddLength("");
    user.Select({part});
    dialog = user.Start("AddParameters");
  }

  DialogDriver dialog{nullptr};
};

void Edit(benchmark::State& state) {
  AddParametersPlace place(state);
  bool isWide = false;
  for (auto _ : state) place.dialog.Enter("ValueEditor/Spinner", (isWide = !isWide) ? "20mm" : "10mm");
  const std::string expected = isWide ? "40mm" : "20mm";
  if (place.part.Parameter("Height").Text() != expected) state.SkipWithError("The edit did not reach the part.");
}

// Few enough to leave the size much as it is.
void Add(benchmark::State& state) {
  AddParametersPlace place(state);
  for (auto _ : state) place.dialog.Push("bnew");
}

void AtTwoSizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(Edit)->Name("frames/add_parameters_edit")->Apply(AtTwoSizes);
BENCHMARK(Add)->Name("frames/add_parameters_add")->Apply(AtTwoSizes)->Iterations(100);

}  // namespace
