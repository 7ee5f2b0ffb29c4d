// The chooser of several parameters on a part of lengths, a tenth of which are chosen already.
#include <benchmark/benchmark.h>

#include <numeric>

#include "Quillbook/core/YORRymChooseParametersDlg.h"
#include "bench/Changes.h"
#include "tests/support/UserTest.h"

namespace {

constexpr int kOneChosenIn = 10;

class ChooserPlace : public Workplace {
 public:
  explicit ChooserPlace(const benchmark::State& state) {
    for (int count = 0; count < state.range(0); ++count) {
      const TestParameter length = part.AddLength("");
      if (count % kOneChosenIn == 0) chosen_.Append(length);
    }
  }

  DialogDriver Open() {
    return user.Do([this] {
      YORFrmEditor::GetCurrentEditor()->GetHSO()->Empty();  // a user opens a chooser on a few highlights, not on 10,000
      auto* chooser = new YORRymChooseParametersDlg(YORMainWindow(), YORMainWindow(), "ChooseParmDlg");
      chooser->SetInsertedParameters(chosen_);
      chooser->SetSpecialFilterStyle(YORRymChooseParametersDlg::kLocalToReference, nullptr, part);
      chooser->Build();
      chooser->Show();
    });
  }

  void Discard(const DialogDriver& dialog) {
    user.Do([&] { dialog.As().RequestDelayedDestruction(); });
  }

 private:
  YORListValYORBaseUnknown_var chosen_;
};

void Open(benchmark::State& state) {
  ChooserPlace place(state);
  for (auto _ : state) place.Discard(place.Open());
}

// A rename before each open (not timed) leaves nothing that the chooser before worked out of use.
void OpenAfterChange(benchmark::State& state) {
  ChooserPlace place(state);
  RenameBetweenActions rename(place.part);
  for (auto _ : state) {
    rename(state, place.user);
    place.Discard(place.Open());
  }
}

// Both keys leave every name matching.
void Keystroke(benchmark::State& state) {
  ChooserPlace place(state);
  DialogDriver dialog = place.Open().Enter("VudFilterName_", "len");
  bool erases = true;
  for (auto _ : state) dialog.Type((erases = !erases) ? "\b" : "g");
}

// Selecting, which highlights, and the button.
void AddAll(benchmark::State& state) {
  ChooserPlace place(state);
  for (auto _ : state) {
    state.PauseTiming();
    DialogDriver dialog = place.Open();
    std::vector<int> lines(dialog.List("ParametersSel")->GetLineCount());
    std::iota(lines.begin(), lines.end(), 0);
    state.ResumeTiming();

    dialog.List("ParametersSel").SelectLines(lines);
    dialog.Push("AddButton");

    state.PauseTiming();
    place.Discard(dialog);
    state.ResumeTiming();
  }
}

void AtTwoSizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(Open)->Name("core/chooser_open")->Apply(AtTwoSizes);
BENCHMARK(OpenAfterChange)->Name("core/chooser_open_after_change")->Apply(AtTwoSizes);
BENCHMARK(Keystroke)->Name("core/chooser_keystroke")->Apply(AtTwoSizes);
BENCHMARK(AddAll)->Name("core/chooser_add_all")->Apply(AtTwoSizes);

}  // namespace
