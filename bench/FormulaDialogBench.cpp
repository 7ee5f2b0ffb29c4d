// The formula dialog on parts with thousands of parameters, every second one of which has a formula.
#include <benchmark/benchmark.h>

#include "bench/Changes.h"
#include "tests/support/FileChooser.h"
#include "tests/support/UserTest.h"

namespace {

struct CrowdedPart : Workplace {
  explicit CrowdedPart(const benchmark::State& state) {
    const YORIRymRelationFactory_var factory = YORRymParmServices::GetFactory(part);
    for (int count = 1; count <= state.range(0) / 2; ++count) {
      const TestParameter input = part.AddLength("in" + std::to_string(count), "1mm");
      const TestParameter output = part.AddLength("out" + std::to_string(count));
      const YORRymBody body{.text = input.Name() + " * 2", .parameters = {input}};
      YORRymParmServices::AddToCurrentRelationSet(factory->CreateFormula({}, output, body), part);
    }
  }

  DialogDriver Open() { return user.Start("Calculator"); }
};

void Open(benchmark::State& state) {
  CrowdedPart workplace(state);
  for (auto _ : state) workplace.Open().Cancel();
}

// A rename before each open (not timed) leaves nothing that the dialog before worked out of use.
void OpenAfterChange(benchmark::State& state) {
  CrowdedPart workplace(state);
  RenameBetweenActions rename(workplace.part);
  for (auto _ : state) {
    rename(state, workplace.user);
    workplace.Open().Cancel();
  }
}

// Half of the rows go with one key, and come back with the next.
void FilterKeystroke(benchmark::State& state) {
  CrowdedPart workplace(state);
  DialogDriver dialog = workplace.Open().TypeIn("VudFilterName_", "x\b");  // a text that was typed last is ignored
  std::string key = "o";
  std::string next = "\b";
  for (auto _ : state) {
    dialog.TypeIn("VudFilterName_", key);
    std::swap(key, next);
  }
  const auto expected = key == "o" ? state.range(0) : state.range(0) / 2;
  if (dialog.List("Selection")->GetLineCount() != expected) state.SkipWithError("The list was not filtered.");
}

void EditValue(benchmark::State& state) {
  CrowdedPart workplace(state);
  DialogDriver dialog = workplace.Open();
  int millimetres = 1;
  for (auto _ : state) dialog.Enter("NameValue/Spinner", std::to_string(++millimetres));
  const bool follows = dialog.List("Selection").Row("out1")[1] == std::to_string(2 * millimetres) + "mm";
  if (!follows) state.SkipWithError("The formula's row did not follow.");
}

// A tenth as many new parameters as there are, half of them with formulas, from the choice of the file to OK.
void Import(benchmark::State& state) {
  std::string content;
  for (int count = 1; count <= state.range(0) / 20; ++count) {
    const std::string number = std::to_string(count);
    content += "a" + number + "\t1mm\nb" + number + "\t0mm\ta" + number + " + out" + number + "\n";
  }
  std::optional<CrowdedPart> workplace;
  for (auto _ : state) {
    state.PauseTiming();
    workplace.emplace(state);
    const std::filesystem::path file = workplace->folder.Write("values.txt", content);
    workplace->Open().Push("pbimport");
    state.ResumeTiming();
    ChooseFile(file).Ok();
  }
  if (workplace->part.Parameter("b1").Text() != "3mm") state.SkipWithError("Nothing was imported.");
}

void WithParameters(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(Open)->Name("formula_dialog/open")->Apply(WithParameters);
BENCHMARK(OpenAfterChange)->Name("formula_dialog/open_after_change")->Apply(WithParameters);
BENCHMARK(FilterKeystroke)->Name("formula_dialog/filter_keystroke")->Apply(WithParameters);
BENCHMARK(EditValue)->Name("formula_dialog/edit_value")->Apply(WithParameters);
BENCHMARK(Import)->Name("formula_dialog/import")->Apply(WithParameters)->Iterations(5);

}  // namespace
