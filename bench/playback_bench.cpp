// Headless playback of a key file as scripts and tests run it: 100,000 cursor
// moves, and 10,000 box commands (menu, corner, preview, finish, keep). Whole
// processes, so start-up is in the figure (a few ms). The time is the program's
// processor time (user and system): on a shared machine its wall time (wall_s)
// also holds the waits for the disk of the workspace pictures the automatic
// update writes and syncs every few commands.
//   x_goal: the processor time against its goal (0.1 s and 1 s).
#include <benchmark/benchmark.h>

#include <string>

#include "child_process.h"
#include "e2e_util.h"

namespace {

// Runs the keys headless in a fresh folder; the program ends when they are used up.
void Play(benchmark::State& state, const e2e::Keys& keys, double goalSeconds) {
  e2e::ScratchDir dir;
  e2e::WriteFile(dir / "TESSARY.CFG", e2e::kConfigM);
  e2e::WriteFile(dir / "keys", e2e::KeyFile(keys));
  bench::ChildRun run;
  double cpu = 0;
  double wall = 0;
  for (auto _ : state) {
    run = bench::RunChild({bench::ProgramPath("tessary"), "--headless", "--keys", "keys"},
                          dir.path(), {{"TESSARY_DRIVE_B", dir.path().string()}});
    state.SetIterationTime(run.cpuSeconds);
    cpu += run.cpuSeconds;
    wall += run.wallSeconds;
  }
  if (run.status != 3) state.SkipWithError("the key file did not play to its end");
  const auto runs = static_cast<double>(state.iterations());
  state.counters["x_goal"] = cpu / runs / goalSeconds;
  state.counters["wall_s"] = wall / runs;
}

// 100,000 single steps right and left; each record read on its own.
void BM_CursorMoves(benchmark::State& state) {
  e2e::Keys keys = e2e::KeysNamed("n");
  for (int i = 0; i < 50'000; ++i) e2e::Press(keys, "Right Left");
  Play(state, keys, 0.1);
}
BENCHMARK(BM_CursorMoves)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// 10,000 boxes of 20 x 10 dots, each kept.
void BM_BoxCommands(benchmark::State& state) {
  e2e::Keys keys = e2e::KeysNamed("n");
  for (int i = 0; i < 10'000; ++i) e2e::Press(keys, "F2 r Right*20 Down*10 Enter y Left*20 Up*10");
  Play(state, keys, 1.0);
}
BENCHMARK(BM_BoxCommands)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
