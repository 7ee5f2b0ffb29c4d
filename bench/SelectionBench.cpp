// Parts with thousands of dimension constraints.
#include <benchmark/benchmark.h>

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/core/YORRymSelectionCmd.h"
#include "standin/visualization/Scene.h"
#include "tests/support/UserTest.h"

namespace {

TestFeature AddBlock(const TestPart& part, const YORUnicodeString& name, int dimensions) {
  const TestFeature block = part.AddFeature(name);
  for (int count = 1; count <= dimensions; ++count) block.AddDimension("c" + std::to_string(count), "1mm");
  return block;
}

void CollectAndHandOut(benchmark::State& state) {
  const Workplace workplace;
  const int dimensions = static_cast<int>(state.range(0));
  AddBlock(workplace.part, "Block.1", dimensions);
  YOREditorContext& context = YOREditorContext::current_;
  for (auto _ : state) {
    context.ResetRoot();
    context.DoAPerformingInit();
    benchmark::DoNotOptimize(context.GetRelationsAtInit());
    benchmark::DoNotOptimize(context.GetVisibleConstraintsAtInit());
    if (context.GetParametersAtInit()->Size() != dimensions) state.SkipWithError("Parameters are missing.");
  }
}

// Each pick hides the constraints of one block and shows those of the other.
void PickPublisher(benchmark::State& state) {
  Workplace workplace;
  const int dimensions = static_cast<int>(state.range(0));
  TestFeature next = AddBlock(workplace.part, "Block.1", dimensions);
  TestFeature other = AddBlock(workplace.part, "Block.2", dimensions);
  workplace.user.Do([] {
    auto* dialog = new YORRymSelectionDlg(YORMainWindow(), "Picks");
    dialog->SetTitle("Picks");
    new YORRymSelectionCmd(dialog);
  });
  workplace.user.Pick(other);
  for (auto _ : state) {
    workplace.user.Pick(next);
    std::swap(next, other);
  }
  if (standin::Scene::Current().ShownIn(*YORFrmEditor::GetCurrentEditor()).Size() != dimensions) {
    state.SkipWithError("The wrong constraints are shown.");
  }
}

void AtTwoSizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(CollectAndHandOut)->Name("selection/collect_and_hand_out")->Apply(AtTwoSizes);
BENCHMARK(PickPublisher)->Name("selection/pick_publisher")->Apply(AtTwoSizes);

}  // namespace
