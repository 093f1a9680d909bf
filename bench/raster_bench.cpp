// Speed of the raster operations that figure previews run on every cursor step.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/raster_surface.h"
#include "platform/video_memory.h"
#include "shell/app.h"

namespace tess {
namespace {

struct Screen {
  explicit Screen(int mode) { display.SetScreenMode(mode); }
  VideoMemory memory;
  Display display{memory};
};

void BM_LongLine(benchmark::State& state) {
  Screen s(2);
  for (auto _ : state) s.display.DrawLine(-50, 3, 700, 196, 1);
  benchmark::DoNotOptimize(s.memory.bytes().data());
}
BENCHMARK(BM_LongLine);

// A full ellipse with the program's own turn, as its commands draw one.
void BM_LargeEllipse(benchmark::State& state) {
  Screen s(1);
  for (auto _ : state) s.display.DrawEllipse(160, 96, 150, 3, 0, kTwoPi, 0.6);
  benchmark::DoNotOptimize(s.memory.bytes().data());
}
BENCHMARK(BM_LargeEllipse);

void BM_LargeArcWithRadii(benchmark::State& state) {
  Screen s(1);
  for (auto _ : state) s.display.DrawEllipse(160, 96, 150, 3, -0.3, -4.0, 0.6);
  benchmark::DoNotOptimize(s.memory.bytes().data());
}
BENCHMARK(BM_LargeArcWithRadii);

// The floor of a fill: every pixel of the screen read and written once, in
// order (64,000 in the four-colour mode, 128,000 in the two-colour one).
void PlainPass(Screen& s, int colour) {
  const raster::Surface surface = raster::SurfaceOf(s.memory, s.display.mode());
  for (int y = 0; y < raster::kScreenRows; ++y) {
    for (int x = 0; x < surface.width; ++x) {
      if (surface.Get(x, y) != colour) surface.Put(x, y, colour);
    }
  }
  s.memory.Touch();
}

// Processor seconds of this thread: on a shared machine the ratio of the fill to
// the plain pass then leaves out the time other programs take the core.
double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Processor seconds of one pass, alternating the colour as the fill does.
template <typename Pass>
double SecondsEach(benchmark::State& state, Screen& s, Pass pass) {
  int colour = 0;
  long runs = 0;
  const double start = CpuSeconds();
  for (auto _ : state) {
    colour = s.display.highestColour() - colour;  // alternate so every pass paints
    pass(colour);
    ++runs;
  }
  benchmark::DoNotOptimize(s.memory.bytes().data());
  return (CpuSeconds() - start) / static_cast<double>(runs);
}

double PlainPassSeconds(int mode) {
  Screen s(mode);
  constexpr int kRuns = 200;
  const double start = CpuSeconds();
  for (int i = 0; i < kRuns; ++i) PlainPass(s, i % 2 ? s.display.highestColour() : 0);
  return (CpuSeconds() - start) / kRuns;
}

void BM_PlainPassWholeScreen(benchmark::State& state) {
  Screen s(static_cast<int>(state.range(0)));
  SecondsEach(state, s, [&s](int colour) { PlainPass(s, colour); });
}
BENCHMARK(BM_PlainPassWholeScreen)->Arg(1)->Arg(2);

// x_plain: the fill against the plain pass (the floor: within 3x).
void BM_FloodFillWholeScreen(benchmark::State& state) {
  const int mode = static_cast<int>(state.range(0));
  Screen s(mode);
  const double each =
      SecondsEach(state, s, [&s](int colour) { s.display.FloodFill(10, 10, colour, colour); });
  state.counters["x_plain"] = each / PlainPassSeconds(mode);
}
BENCHMARK(BM_FloodFillWholeScreen)->Arg(1)->Arg(2);

void BM_PlaceFullScreenBlock(benchmark::State& state) {
  Screen s(1);
  s.display.DrawEllipse(160, 100, 90, 2);
  const BlockImage image = s.display.CaptureBlock(0, 0, 319, 199);
  const auto mode = static_cast<PlaceMode>(state.range(0));
  for (auto _ : state) s.display.PlaceBlock(0, 0, image, mode);
  benchmark::DoNotOptimize(s.memory.bytes().data());
}
BENCHMARK(BM_PlaceFullScreenBlock)
    ->Arg(static_cast<int>(PlaceMode::kReplace))
    ->Arg(static_cast<int>(PlaceMode::kXor));

void BM_PlaceUnalignedBlock(benchmark::State& state) {
  Screen s(2);
  const BlockImage image = s.display.CaptureBlock(0, 0, 630, 189);
  for (auto _ : state) s.display.PlaceBlock(3, 5, image, PlaceMode::kXor);
  benchmark::DoNotOptimize(s.memory.bytes().data());
}
BENCHMARK(BM_PlaceUnalignedBlock);

void BM_FullScreenText(benchmark::State& state) {
  Screen s(1);
  const std::string row(40, 'W');
  for (auto _ : state) {
    for (int r = 1; r <= 25; ++r) {
      s.display.MoveTextCursor(r, 1);
      s.display.WriteText(row);
    }
  }
  benchmark::DoNotOptimize(s.memory.bytes().data());
}
BENCHMARK(BM_FullScreenText);

void BM_TurtleArrow(benchmark::State& state) {
  Screen s(1);
  for (auto _ : state) s.display.RunTurtle("BM 160,100 a0c 1s 13llfgefuu");
  benchmark::DoNotOptimize(s.memory.bytes().data());
}
BENCHMARK(BM_TurtleArrow);

}  // namespace
}  // namespace tess
