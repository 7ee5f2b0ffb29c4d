// The edition dialog of a design table with twenty columns and many rows, and with many columns among many parameters.
#include <benchmark/benchmark.h>

#include "Quillbook/design-tables/YORModifyDTCmd.h"
#include "tests/support/Tables.h"
#include "tests/support/UserTest.h"

namespace {

constexpr int kColumns = 20;
constexpr int kParametersPerColumn = 20;
constexpr int kScatter = 7919;
constexpr int kValues = 1000;

std::string NameOf(int column) { return "P" + std::to_string(column); }

std::string SheetText(int columns, int rows) {
  std::string text;
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      text += row == 0 ? NameOf(column) + " (mm)" : std::to_string((row + column) * kScatter % kValues);
      text += column + 1 < columns ? '\t' : '\n';
    }
  }
  return text;
}

std::vector<TestParameter> AddLengths(const TestPart& part, int count) {
  std::vector<TestParameter> lengths;
  for (int index = 0; index < count; ++index) lengths.push_back(part.AddLength(NameOf(index)));
  return lengths;
}

struct LongTable : Workplace {
  explicit LongTable(const benchmark::State& state)
      : table(part, "T", folder.Write("t.txt", SheetText(kColumns, state.range(0))), AddLengths(part, kColumns)) {}

  DialogDriver Edit() {
    return user.Do([this] { new YORModifyDTCmd(table); });
  }

  TestTable table;
};

// With a filter that rejects half of the rows, and the closing.
void Open(benchmark::State& state) {
  LongTable place(state);
  place.table.SetFilter("P0 >= 500mm");
  for (auto _ : state) place.Edit().Cancel();
}

// The host reads a column's values at the first sort by it, so each column is sorted once before the clicks are
// timed: otherwise the share of those first clicks would depend on the number of iterations.
void Sort(benchmark::State& state) {
  LongTable place(state);
  ListDriver rows = place.Edit().List("ConfigurationsMultilist");
  for (int column = 1; column <= kColumns; ++column) rows.ClickTitle(column);
  int click = 0;
  for (auto _ : state) rows.ClickTitle(1 + click++ % kColumns);
}

void Filter(benchmark::State& state) {
  LongTable place(state);
  DialogDriver dialog = place.Edit();
  bool keepsMost = false;
  for (auto _ : state) dialog.Enter("FilterEditor", (keepsMost = !keepsMost) ? "P0 > 100mm" : "P1 > 500mm");
}

// The opening of a new table, whose columns the user has associated by name.
void Associate(benchmark::State& state) {
  Workplace place;
  AddLengths(place.part, state.range(0));
  const TestTable table(place.part, "T",
                        place.folder.Write("t.txt", SheetText(state.range(0) / kParametersPerColumn, 3)));
  for (auto _ : state) {
    place.user.Do([&] { new YORModifyDTCmd(table, /*isCreation=*/true); }, Answering(Yes)).Cancel();
    state.PauseTiming();
    table->ResetAssociations();
    state.ResumeTiming();
  }
}

void AtTwoLengths(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(4'000)->Arg(40'000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(Open)->Name("tables/open")->Apply(AtTwoLengths);
BENCHMARK(Sort)->Name("tables/sort")->Apply(AtTwoLengths);
BENCHMARK(Filter)->Name("tables/filter")->Apply(AtTwoLengths);
BENCHMARK(Associate)->Name("tables/associate")->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
