// The shared services, on one large ordered set or parameter set.
#include <benchmark/benchmark.h>

#include "Quillbook/core/YORPuxHybridBodyServices.h"
#include "Quillbook/core/YORPuxServices.h"
#include "Quillbook/host/frame/DelayedMessages.h"
#include "tests/support/DelayedMessages.h"
#include "tests/support/UserTest.h"

namespace {

// A formula at the start of the set reads the block in its middle.
void AutomaticMove(benchmark::State& state) {
  const Workplace place;
  const int blocks = static_cast<int>(state.range(0));
  const TestFeature set = place.part.AddOrderedGeometricalSet("Set");
  std::vector<TestParameter> depths;
  for (int number = 1; number <= blocks; ++number) {
    depths.push_back(set.AddFeature("Block." + std::to_string(number)).AddLength("Depth"));
  }
  const TestRelation formula = place.part.AddFormula(depths.back(), depths[blocks / 2].Name());
  for (auto _ : state) {
    set->InsertAt(1, formula);
    if (YORPuxHybridBodyServices::CheckCurrentPosition(formula) ||
        YORPuxHybridBodyServices::MoveObjectAutomaticallyToBestLocation(formula).code != S_OK) {
      state.SkipWithError("The formula was not moved.");
    }
  }
}

// Every number from the pasted one on is taken.
void PasteRenaming(benchmark::State& state) {
  const Workplace place;
  const int count = static_cast<int>(state.range(0));
  YORListValYORBaseUnknown_var others;
  while (others.Size() < count) others.Append(place.part.AddLength(""));
  const TestParameter pasted = place.part.AddLength("");
  for (auto _ : state) {
    pasted->SetLocalName("Length.1");
    YORPuxServices::UpdatePastedObjectNameFromRoot(pasted, &others);
  }
  if (pasted.Name() != "Length." + std::to_string(count + 1))
    state.SkipWithError("The name is not the first free one.");
}

void AddPublications(benchmark::State& state) {
  const Workplace place;
  const int count = static_cast<int>(state.range(0));
  for (int number = 1; number <= count; ++number) {
    place.part.Publish("P" + std::to_string(number), place.part.AddLength(""));
  }
  const TestProduct assembly;
  assembly.AddInstance(place.part);
  for (auto _ : state) {
    YORListValYORBaseUnknown_var list;
    YORPuxServices::AddPublications(assembly, assembly, list);
    if (list.Size() != count) state.SkipWithError("Some publications are missing.");
  }
}

// Messages that arrive together are listed by one panel, which fills itself once.
void DelayedMessageBurst(benchmark::State& state) {
  Workplace place;
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    place.user.Do([count] {
      for (int number = 1; number <= count; ++number) {
        const YORUnicodeString from = "Formula." + std::to_string(number);
        YORRymValueServices::AddDelayedMessage(nullptr, from, "Moved " + from.Utf8(), "Object moved", "I");
      }
    });
    state.PauseTiming();
    if (User::Dialog("YORVudDelayedInfosDlg").List("MessagesList")->GetLineCount() != count) {
      state.SkipWithError("Some messages are not listed.");
    }
    TakeMessages();
    state.ResumeTiming();
  }
}

void AtTwoSizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(AutomaticMove)->Name("services/automatic_move")->Apply(AtTwoSizes);
BENCHMARK(PasteRenaming)->Name("services/paste_renaming")->Apply(AtTwoSizes);
BENCHMARK(AddPublications)->Name("services/add_publications")->Apply(AtTwoSizes);
BENCHMARK(DelayedMessageBurst)->Name("services/delayed_message_burst")->Apply(AtTwoSizes);

}  // namespace
