// CPU the window spends on a frame: the adapter's picture rendered and scaled into
// the window's pixels (what goes to the display server after that is not ours).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/cga_render.h"
#include "platform/display.h"
#include "platform/picture_scale.h"
#include "platform/video_memory.h"

namespace tess {
namespace {

struct Screen {
  Screen() {
    display.SetScreenMode(1);
    for (int x = 0; x < 320; x += 7) display.DrawLine(x, 0, 319 - x, 191, x % 4);
  }
  VideoMemory memory;
  Display display{memory};
};

// Every row changed (a new picture, a cleared screen): the most a frame costs.
void BM_WholeFrame(benchmark::State& state) {
  Screen s;
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  const PictureRect r = FitPicture(width, height, PictureShape::kMonitor);
  std::vector<std::uint32_t> window(static_cast<std::size_t>(width) * height);
  PictureScaler scaler;
  scaler.SetSize(r.width, r.height);
  for (auto _ : state) {
    scaler.Invalidate();  // all rows anew
    const RgbImage picture = RenderScreen(s.display);
    scaler.Scale(picture, window.data() + r.y * width + r.x, width);
  }
  benchmark::DoNotOptimize(window.data());
}
BENCHMARK(BM_WholeFrame)->Args({640, 480})->Args({1280, 1000})->Unit(benchmark::kMicrosecond);

// The adapter's picture alone, the part of every frame that is not scaling.
void BM_RenderOnly(benchmark::State& state) {
  Screen s;
  for (auto _ : state) benchmark::DoNotOptimize(RenderScreen(s.display).pixels.data());
}
BENCHMARK(BM_RenderOnly)->Unit(benchmark::kMicrosecond);

// A cursor step: one dot changes, so a few rows are scaled again.
void BM_CursorStepFrame(benchmark::State& state) {
  Screen s;
  const PictureRect r = FitPicture(1280, 1000, PictureShape::kMonitor);
  std::vector<std::uint32_t> window(1280 * 1000);
  PictureScaler scaler;
  scaler.SetSize(r.width, r.height);
  int x = 0;
  for (auto _ : state) {
    s.display.PlotPoint(x++ % 320, 100, 3);
    const RgbImage picture = RenderScreen(s.display);
    scaler.Scale(picture, window.data() + r.y * 1280 + r.x, 1280);
  }
  benchmark::DoNotOptimize(window.data());
}
BENCHMARK(BM_CursorStepFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tess
