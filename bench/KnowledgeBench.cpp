// Documents of length parameters in chains of ten, where each is the one before plus 1mm.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "Quillbook/host/knowledge/Relation.h"
#include "tests/support/HostTest.h"
#include "tests/support/Model.h"

namespace {

constexpr int kChainLength = 10;

// Answers the last parameter of the last chain and, before it, the head of that chain.
std::pair<TestParameter, TestParameter> AddChains(const TestPart& part, int parameters) {
  const YORIRymRelationFactory_var factory = part->GetFeatContainer();
  const TestFeature relations = part.RelationSet();
  TestParameter head;
  TestParameter last;
  for (int count = 0; count < parameters; ++count) {
    const TestParameter previous = std::exchange(last, part.AddLength(""));
    if (count % kChainLength == 0) {
      head = last;
    } else {
      relations->Append(factory->CreateFormula("", last, {previous->RelativeName(part) + " + 1mm", {previous}}));
    }
  }
  return {head, last};
}

double BytesInUse() {
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd);
}

void BuildDocument(benchmark::State& state) {
  const int parameters = static_cast<int>(state.range(0));
  const int formulas = parameters - parameters / kChainLength;
  const FreshHost host;
  for (auto _ : state) {
    state.PauseTiming();
    const TestPart part;
    const double before = BytesInUse();
    state.ResumeTiming();

    AddChains(part, parameters);

    state.PauseTiming();
    state.counters["bytes_per_parameter_with_formula"] = (BytesInUse() - before) / formulas;
    part.Close();
    state.ResumeTiming();
  }
}

void EditValue(benchmark::State& state) {
  const FreshHost host;
  const TestPart part;
  const auto [head, last] = AddChains(part, static_cast<int>(state.range(0)));
  int millimetres = 0;
  for (auto _ : state) head->ValuateAsStored(++millimetres);
  if (std::lround(last->ValueAsStored()) != millimetres + kChainLength - 1) {
    state.SkipWithError("The chain did not follow its head.");
  }
}

void AtThreeSizes(benchmark::internal::Benchmark* benchmark) { benchmark->Arg(1'000)->Arg(10'000)->Arg(100'000); }

BENCHMARK(BuildDocument)->Name("knowledge/build_document")->Apply(AtThreeSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(EditValue)->Name("knowledge/edit_value")->Apply(AtThreeSizes)->Unit(benchmark::kMicrosecond);

}  // namespace
