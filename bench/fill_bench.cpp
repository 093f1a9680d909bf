// A hatch fill and a tile fill of the whole drawing area against one plain
// RedrawFromStore (the repeat of either starts with one); the counter x_redraw
// gives the ratio.
#include <benchmark/benchmark.h>

#include "bench_app.h"
#include "colour_blocks/fills.h"
#include "shell/drawing_store.h"

namespace {

// Screen 2, a hatch pattern and a tile of two colours, 40 x 24 pixels.
struct FillApp : bench::BenchApp {
  FillApp() {
    app.screen.screenNumber = 2;
    app.fills.borderColour = 1;
    app.fills.hatchCode = 6;
    machine.display.DrawLine(0, 0, 19, 23, 2, tess::BoxForm::kFilledBox);
    machine.display.DrawLine(20, 0, 39, 23, 1, tess::BoxForm::kFilledBox);
    app.fills.tile = machine.display.CaptureBlock(0, 0, 39, 23);
    tess::RedrawFromStore(app);
  }
};

template <typename Fill>
void Measure(benchmark::State& state, Fill fill) {
  FillApp b;
  bench::MeasureInRedraws(state, bench::RedrawSecondsOf<FillApp>(), [&](long) {
    tess::RedrawFromStore(b.app);  // the blank drawing back, as the repeat does
    fill(b.app);
  });
}

void BM_HatchFillWholeArea(benchmark::State& state) {
  Measure(state, [](tess::App& app) { tess::HatchCore(app); });
}
BENCHMARK(BM_HatchFillWholeArea);

void BM_TileFillWholeArea(benchmark::State& state) {
  Measure(state, [](tess::App& app) { tess::TileFill(app); });
}
BENCHMARK(BM_TileFillWholeArea);

}  // namespace
