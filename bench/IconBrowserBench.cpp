// A graphic path with as many icons as the size.
#include <benchmark/benchmark.h>

#include <fstream>

#include "Quillbook/tools/YORVudIconBrowserDlg.h"
#include "tests/support/UserTest.h"

namespace {

void OpenIconBrowser(benchmark::State& state) {
  Workplace place;
  const std::filesystem::path icons = place.folder / "icons" / "normal";
  std::filesystem::create_directories(icons);
  for (int number = 0; number < state.range(0); ++number) {
    std::ofstream(icons / ("I_Shape" + std::to_string(number) + ".bmp"));
  }
  const ScopedEnvironment path("YORGraphicPath", icons.parent_path());
  for (auto _ : state) place.user.Do([] { (new YORVudIconBrowserDlg(YORMainWindow()))->RequestDelayedDestruction(); });
}

BENCHMARK(OpenIconBrowser)->Name("tools/icon_browser")->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
