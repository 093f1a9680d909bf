// One preview step (erase the old figure, draw the new one) against a plain
// full-screen RedrawFromStore. A held key repeats about 30 times a second, so a
// step must cost a small fraction of 33 ms; the counter x_redraw gives the ratio.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench_app.h"
#include "drawing/figure_previews.h"
#include "platform/number_format.h"
#include "shell/drawing_store.h"

namespace {

using bench::BenchApp;

template <typename Step>
void Measure(benchmark::State& state, Step step) {
  bench::MeasureInRedraws(state, bench::RedrawSecondsOf<BenchApp>(), step);
}

void BM_RedrawFromStore(benchmark::State& state) {
  BenchApp b;
  for (auto _ : state) tess::RedrawFromStore(b.app);
}
BENCHMARK(BM_RedrawFromStore);

// Circle preview of radius 90-91 about the middle of the screen.
void BM_CirclePreviewStep(benchmark::State& state) {
  BenchApp b;
  b.app.loop.trackMode = tess::TrackMode::kCircle;
  Measure(state, [&b](long i) {
    b.app.cursor.distance = 90 + i % 2;
    tess::FigurePreview(b.app);
  });
}
BENCHMARK(BM_CirclePreviewStep);

// A three-leaf rose of 361 points, as the rose command draws it.
void DrawRose(tess::Display& d, double radius, int colour) {
  constexpr double kLeaves = 3;
  d.PlotPoint(160, 96, colour);
  for (int deg = 0; deg <= 360; ++deg) {
    const double t = deg / tess::kDegPerRadian;
    const double r = radius * std::sin(kLeaves * t);
    d.DrawLineFromLast(tess::RoundToInt(r * std::cos(t) + 160),
                       tess::RoundToInt(r * std::sin(t) + 96), colour);
  }
}

void BM_RosePreviewStep(benchmark::State& state) {
  BenchApp b;
  tess::Display& d = b.machine.display;
  Measure(state, [&d](long i) {
    DrawRose(d, 90 + i % 2, 0);
    DrawRose(d, 91 - i % 2, 1);
  });
}
BENCHMARK(BM_RosePreviewStep);

}  // namespace
