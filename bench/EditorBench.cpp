// The expression editor on parts with thousands of parameters, and on bodies with thousands of lines.
#include <benchmark/benchmark.h>

#include "tests/expression-editor/RelationEditing.h"

namespace {

struct CrowdedPart : Workplace {
  explicit CrowdedPart(const benchmark::State& state) {
    for (int count = 1; count <= state.range(0); ++count) last = part.AddLength("p" + std::to_string(count), "1mm");
  }

  DialogDriver Edit(const YORIRymRelationExp_var& relation) {
    return user.Do([&] { new RelationCommand(relation); });
  }

  TestParameter last;
};

void Open(benchmark::State& state) {
  CrowdedPart workplace(state);
  const TestRelation rule = workplace.part.AddRule("Rule.1", "p1 = p2");
  for (auto _ : state) workplace.Edit(rule).Cancel();
}

// The text names a parameter that the rule does not have yet, so that both stages run.
void Parse(benchmark::State& state) {
  CrowdedPart workplace(state);
  DialogDriver dialog = workplace.Edit(workplace.part.AddRule("Rule.1", "p1 = p2")).Enter(kText, "p1 = p2 + p3");
  for (auto _ : state) dialog.Push("ShowLineButton");
  if (workplace.user.LastBoxText() != YORGetNlsString(kTexts, "ParseOK").Utf8()) state.SkipWithError("It is invalid.");
}

// As a relation editor's command hands over a parameter: the wizard is refilled with its siblings.
void Pick(benchmark::State& state) {
  CrowdedPart workplace(state);
  auto& editor = workplace.Edit(workplace.part.AddRule("Rule.1", {})).As<RelationDialog>();
  for (auto _ : state) {
    workplace.user.Do([&] {
      editor.OnPublisherSelectionForSonFilter(workplace.part.ParameterSet());
      editor.OnLiteralSelectionForFilter(workplace.last);
      editor.OnLiteralSelection(workplace.last);
    });
  }
}

// Enter at the end of a long body.
void Autoformat(benchmark::State& state) {
  Workplace workplace;
  constexpr int kLinesOfBlock = 5;
  YORUnicodeString body;
  for (int lines = 0; lines < state.range(0); lines += kLinesOfBlock) {
    body += "if (Width > 10mm) { // wide\nlet margin (Length)\nmargin = Width / 10\nHeight = margin * 2\n}\n";
  }
  const TestRelation rule = workplace.part.AddRule("Rule.1", {});
  DialogDriver dialog = workplace.user.Do([&] { new RelationCommand(rule); }).Enter(kText, body.Utf8());
  for (auto _ : state) dialog.Type("\n");
}

void WithParameters(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(Open)->Name("editor/open")->Apply(WithParameters);
BENCHMARK(Parse)->Name("editor/parse")->Apply(WithParameters);
BENCHMARK(Pick)->Name("editor/pick")->Apply(WithParameters);
BENCHMARK(Autoformat)->Name("editor/autoformat")->Arg(500)->Arg(5'000)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
