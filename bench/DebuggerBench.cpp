#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

#include "tests/support/UserTest.h"

namespace {

YORUnicodeString Numbered(int number) { return "Length" + YORUnicodeString::FromNumber(number); }

template <class Work>
double MillisecondsOf(Work work) {
  const std::clock_t start = std::clock();
  work();
  return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

// Selecting a feature with that many parameters, until all are listed. The user waits for one slice at most.
void Visit(benchmark::State& state) {
  constexpr int kPause = 10;
  Workplace place;
  const TestFeature block = place.part.AddFeature("Block");
  for (int count = 0; count < state.range(0); ++count) block.AddLength(Numbered(count));
  const ListDriver list = place.user.Start("KnowledgeDebugger").List("MultiListParameters");

  double longestSlice = 0;
  for (auto _ : state) {
    place.user.Select({});
    longestSlice = std::max(longestSlice, MillisecondsOf([&] { place.user.Select({block}); }));
    while (list->GetLineCount() < state.range(0)) {
      longestSlice = std::max(longestSlice, MillisecondsOf([&] { place.user.Wait(kPause); }));
    }
  }
  state.counters["longest_slice_ms"] = longestSlice;
}

// One change that has that many formulas evaluated.
struct Recording : Workplace {
  explicit Recording(int formulas) {
    YORRymBody body{.text = "a1 * 2", .parameters = {width}, .isPositional = true};
    const YORIRymRelationFactory_var factory = YORRymParmServices::GetFactory(part);
    const TestFeature relations = part.RelationSet();
    for (int count = 0; count < formulas; ++count) {
      relations->Append(factory->CreateFormula("Of" + Numbered(count), part.AddLength(Numbered(count)), body));
    }
    dialog.Check("RadioButtonMedium");
  }

  void Record() {
    dialog.SelectPage("TabPageDebugConfiguration").Push("PushButtonStart");
    width.Set(width->Value().AsReal() + 1);
  }

  TestParameter width = part.AddLength("Width");
  DialogDriver dialog = user.Start("KnowledgeDebugger");
};

void Stop(benchmark::State& state) {
  Recording recording(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    recording.Record();
    state.ResumeTiming();
    recording.dialog.Push("PushButtonStop");
  }
}

// Each press starts a new search, whose one hit is near the page's end.
void Find(benchmark::State& state) {
  const int formulas = static_cast<int>(state.range(0));
  Recording recording(formulas);
  recording.Record();
  DialogDriver& dialog = recording.dialog.Push("PushButtonStop");
  int presses = 0;
  for (auto _ : state) {
    const YORUnicodeString wanted = Numbered(formulas - 1 - presses++ % 2) + " =";
    dialog.Enter("FindCombo", wanted.Utf8()).Push("FrameButtom/PushButtonFind");
  }
  state.counters["page_bytes"] = std::filesystem::file_size(dialog.Widget<YORDlgHtmlView>("HtmlView").GetPage());
}

BENCHMARK(Visit)->Name("tools/visit")->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(Stop)->Name("tools/trace_stop")->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(Find)->Name("tools/trace_find")->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
