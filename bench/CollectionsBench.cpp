// The panels of a list of lengths and of equivalent dimensions.
#include <benchmark/benchmark.h>

#include <numeric>

#include "Quillbook/host/knowledge/EquivalentDimensions.h"
#include "Quillbook/host/knowledge/List.h"
#include "tests/support/UserTest.h"

namespace {

struct CollectionPlace : Workplace {
  explicit CollectionPlace(const benchmark::State& state) {
    for (int count = 0; count < state.range(0); ++count) lengths.Append(part.AddLength(""));
  }

  void FillList() {
    std::vector<int> positions(list->GetSize());
    std::iota(positions.begin(), positions.end(), 1);
    list->RemoveMembers(positions);
    list->InsertMembers(YORIList::kAtEnd, YOROnly<YORISpecObject>(lengths));
  }

  std::vector<int> EveryOtherLine() const {
    std::vector<int> lines;
    for (int line = 1; line < lengths.Size(); line += 2) lines.push_back(line);
    return lines;
  }

  YORListValYORBaseUnknown_var lengths;
  YORIList_var list = part.AddParameter(YORParmDictionary::ListType(), "Lengths");
};

void OpenList(benchmark::State& state) {
  CollectionPlace place(state);
  place.FillList();
  for (auto _ : state) place.user.DoubleClick(place.list).Cancel();
}

// With half of the rows selected, and so highlighted. The panel is opened anew each time, for the host keeps what each
// change takes back for as long as a command runs.
void PushInList(benchmark::State& state, const char* button) {
  CollectionPlace place(state);
  for (auto _ : state) {
    state.PauseTiming();
    place.FillList();
    DialogDriver panel = place.user.DoubleClick(place.list);
    panel.List("ListElements").SelectLines(place.EveryOtherLine());
    state.ResumeTiming();

    panel.Push(button);

    state.PauseTiming();
    panel.Cancel();
    state.ResumeTiming();
  }
}

// Selecting a list preselects its members, which stay below the limit at both sizes.
void PreselectMembers(benchmark::State& state) {
  CollectionPlace place(state);
  place.FillList();
  YORPSO& preselected = *YORFrmEditor::GetCurrentEditor()->GetPSO();
  for (auto _ : state) {
    state.PauseTiming();
    place.user.Select({});
    preselected.Empty();
    state.ResumeTiming();

    place.user.Select({place.list});
  }
  if (preselected.GetSize() != state.range(0)) state.SkipWithError("the members were not preselected");
}

void ApplyDimensions(benchmark::State& state) {
  CollectionPlace place(state);
  const auto relation = YORRymRelationFactory::CreateEquivalentDimensions(place.part->GetFeatContainer());
  place.part.RelationSet()->Append(relation);
  relation->SetOutputs(place.lengths);
  for (auto _ : state) place.user.DoubleClick(relation).Ok();
}

// Two picks in the chooser, of features that have half of the dimensions each.
void LightDimensions(benchmark::State& state) {
  Workplace place;
  const TestFeature blocks[] = {place.part.AddFeature("Block.1"), place.part.AddFeature("Block.2")};
  for (int count = 0; count < state.range(0); ++count) {
    blocks[count % 2].AddDimension("c" + YORUnicodeString::FromNumber(count), "1mm");
  }
  place.user.Start("YOREquivalentDimensionsCmd").Push("Edit Parameters List");
  for (auto _ : state) {
    for (const TestFeature& block : blocks) place.user.Pick(block);
  }
}

void AtTwoSizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(OpenList)->Name("collections/list_open")->Apply(AtTwoSizes);
BENCHMARK_CAPTURE(PushInList, Add, "AddButton")->Name("collections/list_add")->Apply(AtTwoSizes);
BENCHMARK_CAPTURE(PushInList, Remove, "RemoveButton")->Name("collections/list_remove")->Apply(AtTwoSizes);
BENCHMARK_CAPTURE(PushInList, MoveUp, "MoveUpButton")->Name("collections/list_move")->Apply(AtTwoSizes);
BENCHMARK(PreselectMembers)->Name("collections/list_preselect")->Arg(499)->Arg(4'999)->Unit(benchmark::kMillisecond);
BENCHMARK(ApplyDimensions)->Name("collections/dimensions_apply")->Apply(AtTwoSizes);
BENCHMARK(LightDimensions)->Name("collections/dimensions_two_picks")->Apply(AtTwoSizes);

}  // namespace
