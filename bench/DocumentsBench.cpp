#include <benchmark/benchmark.h>

#include "Quillbook/host/documents/ParameterImport.h"
#include "Quillbook/host/settings.h"
#include "bench/Changes.h"
#include "standin/tree/Tree.h"
#include "tests/support/EditMenu.h"
#include "tests/support/UserTest.h"

namespace {

// Parameters whose formulas all read one more, Height.
EditMenu::Targets AddDrivenParameters(const TestPart& part, int count) {
  const YORIRymRelationFactory_var factory = part->GetFeatContainer();
  const TestParameter height = part.AddLength("Height", "10mm");
  EditMenu::Targets driven;
  for (int number = 0; number < count; ++number) {
    const TestParameter parameter = part.AddLength("");
    part.RelationSet()->Append(factory->CreateFormula("", parameter, {"Height * 2", {height}}));
    driven.emplace_back(parameter);
  }
  return driven;
}

// A new node of the set under the root, opened, with each child drawn. Kept out of line so that a profile can single
// out the expand.
[[gnu::noinline]] standin::TreeNode_var ExpandAndDraw(standin::Tree& tree, const YORBaseUnknown_var& setObject) {
  auto set = YORMake<standin::TreeNode>(tree, &tree.Root(), setObject);
  set->SetExpanded(true);
  for (const standin::TreeNode_var& child : set->Children()) benchmark::DoNotOptimize(child->GetLook());
  return set;
}

// All parameters but the first have a formula, and each is drawn with it as though the window were tall enough. With
// `afresh`, a rename before each expand (not timed) leaves nothing that the tree drew before of use.
void ExpandSet(benchmark::State& state, bool afresh) {
  Workplace workplace;
  for (const char* key : {"ParametersViewWithValue", "ParametersViewWithFormula"}) {
    YORSettingRepository::GetRepository("Knowledge")->Write(key, 1);
  }
  const TestPart& part = workplace.part;
  AddDrivenParameters(part, state.range(0) - 1);
  RenameBetweenActions rename(part);

  standin::Tree& tree = standin::Tree::Of(*YORFrmEditor::GetCurrentEditor());
  for (auto _ : state) {
    if (afresh) rename(state, workplace.user);
    ExpandAndDraw(tree, part.ParameterSet());  // the node goes within the timing, as a view's would
  }
}

// The first expand of a set that no node has shown: each in a part of its own, made and closed outside the timing.
void ExpandNewSet(benchmark::State& state) {
  Workplace workplace;
  for (const char* key : {"ParametersViewWithValue", "ParametersViewWithFormula"}) {
    YORSettingRepository::GetRepository("Knowledge")->Write(key, 1);
  }
  for (auto _ : state) {
    state.PauseTiming();
    const TestPart part("Fresh");
    AddDrivenParameters(part, state.range(0) - 1);
    standin::Tree& tree = standin::Tree::Of(*YORFrmEditor::GetCurrentEditor());
    state.ResumeTiming();
    standin::TreeNode_var set = ExpandAndDraw(tree, part.ParameterSet());
    state.PauseTiming();
    set = nullptr;
    part.Close();
    state.ResumeTiming();
  }
}

BENCHMARK_CAPTURE(ExpandSet, again, false)
    ->Name("documents/expand_set")
    ->Arg(1'000)
    ->Arg(10'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ExpandNewSet)->Name("documents/expand_new_set")->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExpandSet, afresh, true)
    ->Name("documents/expand_set_after_change")
    ->Arg(1'000)
    ->Arg(10'000)
    ->Unit(benchmark::kMillisecond);

void Copy(benchmark::State& state) {
  Workplace workplace;
  workplace.user.Select(AddDrivenParameters(workplace.part, state.range(0)));
  for (auto _ : state) {
    workplace.user.Start("Copy");
  }
}

// Into an empty part, from which they are deleted again. Only the step of that name is timed.
void PasteAndDelete(benchmark::State& state, std::string_view timed) {
  Workplace workplace;
  EditMenu{workplace.user}.Copy(AddDrivenParameters(workplace.part, state.range(0)));
  const auto choose = [&](const std::string& header) {
    if (header == timed) state.ResumeTiming();
    workplace.user.Start(header);
    if (header == timed) state.PauseTiming();
  };
  for (auto _ : state) {
    state.PauseTiming();
    const TestPart cover("Cover");
    choose("Paste");
    const std::vector<standin::Feature*>& pasted = cover.ParameterSet()->Children();
    workplace.user.Select(EditMenu::Targets(pasted.begin(), pasted.end()));
    choose("Delete");
    cover.Close();
    state.ResumeTiming();
  }
}

void Paste(benchmark::State& state) { PasteAndDelete(state, "Paste"); }
void Delete(benchmark::State& state) { PasteAndDelete(state, "Delete"); }

BENCHMARK(Copy)->Name("documents/copy")->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(Paste)->Name("documents/paste")->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(Delete)->Name("documents/delete")->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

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

// The steps of resolving links, each out of line so that a profile can single it out.
[[gnu::noipa]] TestPart OpenWaitingLinks(const std::filesystem::path& file) { return TestPart::Open(file); }
[[gnu::noipa]] TestPart OpenTheirSource(const std::filesystem::path& file) { return TestPart::Open(file); }
[[gnu::noipa]] void CloseTheirSource(const TestPart& source) { source.Close(); }
[[gnu::noipa]] void CloseWaitingLinks(const TestPart& links) { links.Close(); }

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
    const TestPart links = OpenWaitingLinks(linksFile);
    CloseTheirSource(OpenTheirSource(sourceFile));
    CloseWaitingLinks(links);
  }
}

BENCHMARK(ImportLinks)->Name("documents/import_links")->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(ResolveLinks)->Name("documents/resolve_links")->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
