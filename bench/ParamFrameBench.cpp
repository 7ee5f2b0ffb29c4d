#include <benchmark/benchmark.h>

#include "Quillbook/parameter-frames/YORRymParamFrame.h"
#include "standin/component/Ties.h"
#include "tests/support/UserTest.h"

namespace {

// One choice in the combo of a string with that many allowed texts.
void StringCombo(benchmark::State& state) {
  Workplace workplace;
  YORListValYORUnicodeString texts;
  for (int count = 1; count <= state.range(0); ++count) texts.Append("Grade " + std::to_string(count));
  const TestParameter grade = workplace.part.AddString("Grade", texts.First());
  grade->Options()->SetAuthorizedTexts(texts);
  auto dialog = workplace.user.Do([&] { new YORRymParamFrame(workplace.part, new OwnerDialog, grade, "Frame", 0); });

  std::string next = texts.Last().Utf8();
  std::string other = texts[texts.Size() - 1].Utf8();
  for (auto _ : state) {
    dialog.Choose("Combo", next);
    std::swap(next, other);
  }
  if (grade.Text() != other) state.SkipWithError("The choice was not written.");
}

// That many rebuilds of one frame.
void ChangeParameter(benchmark::State& state) {
  Workplace workplace;
  const TestParameter parameters[] = {workplace.part.AddLength("Width"), workplace.part.AddLength("Height")};
  auto* owner = new OwnerDialog;
  auto* frame = new YORRymParamFrame(workplace.part, owner, parameters[0], "Frame", YORRymWithSpinner);
  const auto subscriptions = [&] {
    std::size_t count = frame->GetTies().Publishers().Size();
    for (const TestParameter& parameter : parameters) count += parameter->GetImpl()->GetTies().Subscribers().Size();
    return count;
  };
  const std::size_t widgets = WidgetsOf(*owner).size();
  const std::size_t subscribed = subscriptions();
  for (auto _ : state) {
    for (int count = 1; count <= state.range(0); ++count) {
      workplace.user.Do([&] { frame->ChangeParameter(parameters[count % 2]); });
    }
  }
  if (WidgetsOf(*owner).size() != widgets) state.SkipWithError("Widgets were left behind.");
  if (subscriptions() != subscribed) state.SkipWithError("Subscriptions were left behind.");
}

BENCHMARK(StringCombo)->Name("frames/string_combo")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(ChangeParameter)->Name("frames/change_parameter")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
