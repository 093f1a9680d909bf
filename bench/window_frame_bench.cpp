// CPU the program spends on a presented frame in a real window on a virtual X
// server: the adapter's picture rendered, scaled and handed to the display server
// (what the server does with it is not ours). Every row of the picture changes.
//   x_goal: the CPU per frame against the goal of 1 ms.
#include <benchmark/benchmark.h>

#include <time.h>

#include <cstdlib>
#include <memory>

#include "e2e_util.h"
#include "platform/frontend.h"
#include "platform/machine.h"
#include "platform/sdl/sdl_frontend.h"
#include "virtual_screen.h"

namespace {

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

void BM_PresentedFrame(benchmark::State& state) {
  if (!e2e::XvfbInstalled()) {
    state.SkipWithError("Xvfb is not installed");
    return;
  }
  e2e::ScratchDir dir;
  e2e::VirtualScreen screen(dir.path(), 1920, 1200);
  setenv("DISPLAY", screen.display().c_str(), 1);
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  tess::NullFrontend none;
  tess::Machine machine(none);
  machine.display.SetScreenMode(1);
  for (int x = 0; x < 320; x += 7) machine.display.DrawLine(x, 0, 319 - x, 191, x % 4);
  auto window = std::make_unique<tess::SdlFrontend>(
      tess::WindowOptions{tess::PictureShape::kMonitor, false, width, height});
  window->Wait(machine, 1);
  double cpu = 0;
  for (auto _ : state) {
    auto& bytes = machine.video.raw();
    for (auto& b : bytes) b = static_cast<std::uint8_t>(~b);  // a new picture
    machine.video.Touch();
    const double before = CpuSeconds();
    window->Wait(machine, 1);  // presents the changed picture, then takes events
    const double spent = CpuSeconds() - before;
    state.SetIterationTime(spent);
    cpu += spent;
  }
  state.counters["x_goal"] = cpu / static_cast<double>(state.iterations()) / 1e-3;
}
BENCHMARK(BM_PresentedFrame)
    ->Args({640, 400})
    ->Args({1280, 1000})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
