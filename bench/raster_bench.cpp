// Speed of the raster operations that figure previews run on every cursor step.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/display.h"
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

void BM_FloodFillWholeScreen(benchmark::State& state) {
  Screen s(static_cast<int>(state.range(0)));
  int colour = 0;
  for (auto _ : state) {
    colour = s.display.highestColour() - colour;  // alternate so every pass fills
    s.display.FloodFill(10, 10, colour, colour);
  }
  benchmark::DoNotOptimize(s.memory.bytes().data());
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
