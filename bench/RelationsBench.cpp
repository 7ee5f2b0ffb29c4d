// Relations edited in parts with thousands of parameters.
#include <benchmark/benchmark.h>

#include "Quillbook/relation-editors/YORQuickFormulaCmd.h"
#include "tests/support/UserTest.h"

namespace {

std::vector<TestParameter> AddLengths(const TestPart& part, int count) {
  std::vector<TestParameter> lengths;
  for (int number = 1; number <= count; ++number) lengths.push_back(part.AddLength("p" + std::to_string(number)));
  return lengths;
}

// Four actions of the user: open, pick, rename, OK.
void CreateFormula(benchmark::State& state) {
  Workplace workplace;
  User& user = workplace.user;
  const TestParameter output = AddLengths(workplace.part, static_cast<int>(state.range(0))).back();
  const TestParameter input = workplace.part.AddLength("Width", "10mm");
  int round = 0;
  for (auto _ : state) {
    user.Select({output});
    auto editor = user.Start("YORVudFormulaEditorCmd");
    user.Pick(input);
    editor.Enter("param_editor", "Height" + std::to_string(++round)).Ok();

    state.PauseTiming();
    if (output.Text() != "10mm") state.SkipWithError("The formula does not drive its parameter.");
    YORISpecObject_var(output->DrivingRelation())->Remove();
    output.Set("0mm");
    state.ResumeTiming();
  }
}

// One quick formula more, in a part where every other parameter has one already.
void QuickFormula(benchmark::State& state) {
  Workplace workplace;
  const TestParameter input = workplace.part.AddLength("Width", "10mm");
  const auto make = [&](const TestParameter& output) {
    workplace.user.Do([&] { new YORQuickFormulaCmd(output, YORCurrentUIActivePath()); });
    workplace.user.Pick(input);
  };
  for (const TestParameter& output : AddLengths(workplace.part, static_cast<int>(state.range(0)))) make(output);

  const TestParameter output = workplace.part.AddLength("Height");
  for (auto _ : state) {
    make(output);
    YORISpecObject_var(output->DrivingRelation())->Remove();
  }
}

// Three clicks in the editor of a set that names them all: select every other output, move, and exchange the lists.
void EquationsMove(benchmark::State& state) {
  Workplace workplace;
  const int count = static_cast<int>(state.range(0));
  std::string text;
  for (const TestParameter& length : AddLengths(workplace.part, count)) text += length.Name() + " == 1mm;\n";
  workplace.user.Start("SetOfEquations").Ok();
  auto editor = workplace.user.TopDialog().Enter("text_editor", text).Push("ParseIOPushButton");
  auto outputs = editor.List("OutputsSelectorList");

  for (auto _ : state) {
    std::vector<int> lines;
    for (int line = 0; line < outputs->GetLineCount(); line += 2) lines.push_back(line);
    if (lines.empty()) state.SkipWithError("The set has no outputs.");
    outputs.SelectLines(lines);
    editor.Push("MoveToInputsPushButton").Push("SwitchIOPushButton");
  }
}

BENCHMARK(CreateFormula)->Name("relations/create_formula")->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(EquationsMove)->Name("relations/equations_move")->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(QuickFormula)->Name("relations/quick_formula")->Arg(200)->Arg(2'000)->Unit(benchmark::kMillisecond);

}  // namespace
