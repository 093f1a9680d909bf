// The cost of a step counted in full-screen redraws: the counter x_redraw is
// the step's time over that of one RedrawFromStore of the same kind of drawing.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

#include "shell/app.h"
#include "shell/drawing_store.h"

namespace bench {

using Clock = std::chrono::steady_clock;

// Seconds of one RedrawFromStore of the app's drawing, the mean of 500.
inline double RedrawSeconds(tess::App& app) {
  constexpr int kRuns = 500;
  const auto start = Clock::now();
  for (int i = 0; i < kRuns; ++i) tess::RedrawFromStore(app);
  return std::chrono::duration<double>(Clock::now() - start).count() / kRuns;
}

// Runs step(i) for each benchmark iteration i and reports it in redraws.
template <typename Step>
void MeasureInRedraws(benchmark::State& state, double redrawSeconds, Step step) {
  long steps = 0;
  const auto start = Clock::now();
  for (auto _ : state) {
    step(steps);
    ++steps;
  }
  const double perStep = std::chrono::duration<double>(Clock::now() - start).count() / steps;
  state.counters["x_redraw"] = perStep / redrawSeconds;
}

}  // namespace bench
