// A dictionary with as many functions as the size, and a type for every five.
#include <benchmark/benchmark.h>

#include "Quillbook/expression-editor/YORVudTypeWizard.h"
#include "standin/knowledge/Types.h"
#include "standin/language/Vocabulary.h"
#include "tests/support/UserTest.h"

namespace {

constexpr int kFunctionsPerType = 5;

void FillDictionary(int functions) {
  YORIRymType_var type;
  for (int count = 0; count < functions; ++count) {
    const YORUnicodeString number = YORUnicodeString::FromNumber(count);
    if (count % kFunctionsPerType == 0) type = standin::DeclareType("Shape" + number, YORParmDictionary::FeatureType());
    standin::language::Vocabulary::Current().Add("Shapes", {.name = "Measure" + number,
                                                            .arguments = {{"shape", type}},
                                                            .result = YORParmDictionary::RealType(),
                                                            .body = {}});
  }
}

YORVudTypeWizard* OpenWizard() {
  auto* wizard = new YORVudTypeWizard(YORMainWindow());
  wizard->Build();
  wizard->Show();
  return wizard;
}

// It opens on the type that all the functions return.
void OpenTypeWizard(benchmark::State& state) {
  Workplace place;
  FillDictionary(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    place.user.Do([] {
      YORVudTypeWizard* wizard = OpenWizard();
      wizard->OnStringSelection("Real");
      YORDiscard(wizard);
    });
  }
}

// As when the caret moves onto a function's name.
void FollowCaret(benchmark::State& state) {
  Workplace place;
  FillDictionary(static_cast<int>(state.range(0)));
  YORVudTypeWizard* wizard = OpenWizard();
  for (auto _ : state) {
    for (const char* word : {"Measure999", "ToUpper"}) place.user.Do([&] { wizard->OnStringSelection(word); });
  }
}

void AtTwoSizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(OpenTypeWizard)->Name("editor/type_wizard")->Apply(AtTwoSizes);
BENCHMARK(FollowCaret)->Name("editor/type_wizard_caret")->Apply(AtTwoSizes);

}  // namespace
