#include <benchmark/benchmark.h>

#include "Quillbook/host/settings.h"
#include "standin/tree/Tree.h"
#include "tests/support/UserTest.h"

namespace {

// All parameters but the first have a formula, and each is drawn with it as though the window were tall enough.
void ExpandSet(benchmark::State& state) {
  Workplace workplace;
  for (const char* key : {"ParametersViewWithValue", "ParametersViewWithFormula"}) {
    YORSettingRepository::GetRepository("Knowledge")->Write(key, 1);
  }
  const TestPart& part = workplace.part;
  const YORIRymRelationFactory_var factory = part->GetFeatContainer();
  const TestParameter height = part.AddLength("Height", "10mm");
  for (int count = 1; count < state.range(0); ++count) {
    part.RelationSet()->Append(factory->CreateFormula("", part.AddLength(""), {"Height * 2", {height}}));
  }

  standin::Tree& tree = standin::Tree::Of(*YORFrmEditor::GetCurrentEditor());
  for (auto _ : state) {
    const auto set = YORMake<standin::TreeNode>(tree, &tree.Root(), part.ParameterSet());
    set->SetExpanded(true);
    for (const standin::TreeNode_var& child : set->Children()) benchmark::DoNotOptimize(child->GetLook());
  }
}

BENCHMARK(ExpandSet)->Name("documents/expand_set")->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
