// Start-up to the opening question, headless and in a window on a virtual X
// server, and the resident memory of the program with its window. Whole
// processes: each run is a child whose times the kernel accounts.
//   x_floor: headless start-up against `tessary --version` (the same program
//            loaded and ended before any work).
//   x_headless: the window's start-up against the headless one.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "child_process.h"
#include "e2e_util.h"
#include "virtual_screen.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A folder with a configuration and an empty key file: headless, the program
// ends (status 3) at its first wait for a key, the opening question.
struct StartFolder {
  StartFolder() {
    e2e::WriteFile(dir / "TESSARY.CFG", e2e::kConfigM);
    e2e::WriteFile(dir / "keys", "");
  }
  e2e::ScratchDir dir;
};

double MeanSeconds(const std::vector<std::string>& argv, int runs) {
  StartFolder f;
  double total = 0;
  for (int i = 0; i < runs; ++i) total += bench::RunChild(argv, f.dir.path()).wallSeconds;
  return total / runs;
}

const std::vector<std::string>& HeadlessArgs() {
  static const std::vector<std::string> args = {bench::ProgramPath("tessary"), "--headless",
                                                "--keys", "keys"};
  return args;
}

double HeadlessSeconds() {
  static const double seconds = MeanSeconds(HeadlessArgs(), 20);
  return seconds;
}

void BM_VersionOnly(benchmark::State& state) {
  StartFolder f;
  for (auto _ : state) {
    state.SetIterationTime(
        bench::RunChild({bench::ProgramPath("tessary"), "--version"}, f.dir.path()).wallSeconds);
  }
}
BENCHMARK(BM_VersionOnly)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_HeadlessStartup(benchmark::State& state) {
  StartFolder f;
  const double floor = MeanSeconds({bench::ProgramPath("tessary"), "--version"}, 20);
  bench::ChildRun run;
  double total = 0;
  for (auto _ : state) {
    run = bench::RunChild(HeadlessArgs(), f.dir.path());
    state.SetIterationTime(run.wallSeconds);
    total += run.wallSeconds;
  }
  if (run.status != 3) state.SkipWithError("the program did not stop at the opening question");
  state.counters["x_floor"] = total / static_cast<double>(state.iterations()) / floor;
  state.counters["peak_rss_MB"] = run.peakMb;
}
BENCHMARK(BM_HeadlessStartup)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// True once any pixel of the virtual screen is lit: the question's text (the
// root window and the window's background are black).
bool ScreenShowsInk(const e2e::VirtualScreen& screen) {
  int width = 0;
  int height = 0;
  for (const std::uint32_t p : screen.Read(width, height)) {
    if (p != 0) return true;
  }
  return false;
}

double ResidentMb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  }
  return 0;
}

// Nanoseconds a process has run on a processor so far (the scheduler's account).
double CpuSecondsOf(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/schedstat");
  double ns = 0;
  stat >> ns;
  return ns / 1e9;
}

// Until the opening question shows (cpu_ms: the program's own processor time to
// then); then, settled, the resident memory.
void BM_WindowStartup(benchmark::State& state) {
  if (!e2e::XvfbInstalled()) {
    state.SkipWithError("Xvfb is not installed");
    return;
  }
  StartFolder f;
  e2e::VirtualScreen screen(f.dir.path(), 800, 600);
  const bench::Environment env = {{"DISPLAY", screen.display()}};
  double total = 0;
  double cpu = 0;
  double rss = 0;
  for (auto _ : state) {
    const auto started = Clock::now();
    const pid_t pid = bench::StartChild({bench::ProgramPath("tessary")}, f.dir.path(), env);
    // Looked at every millisecond, leaving the processors to the program meanwhile.
    while (!ScreenShowsInk(screen) && Clock::now() - started < std::chrono::seconds(10)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    cpu += CpuSecondsOf(pid);
    state.SetIterationTime(seconds);
    total += seconds;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    rss = ResidentMb(pid);
    e2e::Stop(pid);
    while (ScreenShowsInk(screen)) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  state.counters["x_headless"] =
      total / static_cast<double>(state.iterations()) / HeadlessSeconds();
  state.counters["rss_MB"] = rss;
  state.counters["cpu_ms"] = cpu / static_cast<double>(state.iterations()) * 1e3;
}
BENCHMARK(BM_WindowStartup)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
