#include <benchmark/benchmark.h>

#include "Quillbook/host/documents/ParameterImport.h"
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

// Every other one is published.
std::vector<TestParameter> AddSources(const TestPart& part, int count) {
  std::vector<TestParameter> sources;
  for (int number = 0; number < count; ++number) {
    sources.push_back(part.AddLength("", "10mm"));
    if (number % 2 == 0) part.Publish(sources.back()->Name(), sources.back());
  }
  return sources;
}

// Into the external set once there is one, so that each import looks for an earlier one.
void ImportAll(const std::vector<TestParameter>& sources, const TestPart& part) {
  YORPathElement destination(part);
  for (const TestParameter& source : sources) {
    const auto imported =
        YORISpecImport_var(source)->Import(source->BuildPath(), destination, YORISpecImport::Mode::Published);
    destination = standin::Feature::Of(imported)->Father()->BuildPath();
  }
}

void ImportLinks(benchmark::State& state) {
  Workplace workplace;
  const std::vector<TestParameter> sources = AddSources(workplace.part, state.range(0));
  for (auto _ : state) {
    const TestPart part("Cover");
    ImportAll(sources, part);
    part.Close();
  }
}

// The links wait, are resolved as their source is opened, wait again as it is closed, and are closed while they wait.
// Both files are read each time.
void ResolveLinks(benchmark::State& state) {
  Workplace workplace;
  standin::Session& session = standin::Session::Current();
  const auto sourceFile = workplace.folder / "Bracket.part";
  const auto linksFile = workplace.folder / "Cover.part";
  const TestPart cover("Cover");
  ImportAll(AddSources(workplace.part, state.range(0)), cover);
  workplace.part.SaveAs(sourceFile);
  cover.SaveAs(linksFile);
  session.CloseDocuments();

  for (auto _ : state) {
    const TestPart links = TestPart::Open(linksFile);
    TestPart::Open(sourceFile).Close();
    links.Close();
  }
}

BENCHMARK(ImportLinks)->Name("documents/import_links")->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(ResolveLinks)->Name("documents/resolve_links")->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
