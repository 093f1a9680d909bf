// A hatch fill and a tile fill of the whole drawing area against one plain
// RedrawFromStore (the repeat of either starts with one); the counter x_redraw
// gives the ratio.
#include <benchmark/benchmark.h>

#include <vector>

#include "colour_blocks/fills.h"
#include "platform/frontend.h"
#include "platform/machine.h"
#include "redraw_ratio.h"
#include "shell/app.h"
#include "shell/drawing_store.h"

namespace {

struct BenchApp {
  BenchApp() {
    tess::PresetImageStores(app);
    app.screen.screenWidth = 320;
    app.screen.screenNumber = 2;
    machine.display.SetScreenMode(1);
    app.cursor.cursorX = 160;
    app.cursor.cursorY = 96;
    app.fills.borderColour = 1;
    app.fills.hatchCode = 6;
    // A tile of two colours, 40 x 24 pixels.
    machine.display.DrawLine(0, 0, 19, 23, 2, tess::BoxForm::kFilledBox);
    machine.display.DrawLine(20, 0, 39, 23, 1, tess::BoxForm::kFilledBox);
    app.fills.tile = machine.display.CaptureBlock(0, 0, 39, 23);
    tess::RedrawFromStore(app);
  }
  tess::NullFrontend frontend;
  tess::Machine machine{frontend};
  tess::App app{machine};
};

double RedrawSeconds() {
  static const double seconds = [] {
    BenchApp b;
    return bench::RedrawSeconds(b.app);
  }();
  return seconds;
}

template <typename Fill>
void Measure(benchmark::State& state, Fill fill) {
  BenchApp b;
  bench::MeasureInRedraws(state, RedrawSeconds(), [&](long) {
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
