#include <benchmark/benchmark.h>

#include "tests/support/UserTest.h"

namespace {

// Opens the summary of that many commented parameters, and searches it.
void UrlSummary(benchmark::State& state) {
  Workplace place;
  for (int i = 0; i < state.range(0); ++i)
    place.part.AddLength("P" + std::to_string(i))->SetComment("Note " + std::to_string(i));
  for (auto _ : state) {
    place.user.Start("CommentURLHead")
        .SelectPage("Summary")
        .Enter("EditorSearch", "note 7")
        .Push("PushButtonSearch")
        .Ok();
  }
}

BENCHMARK(UrlSummary)->Name("tools/url_summary")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
