// Start-up to the opening question, headless and in a window on a virtual X
// server, and the resident memory of the program with its window. Whole
// processes: each run is a child whose times the kernel accounts.
//   x_floor: headless start-up against `tessary --version` (the same program
//            loaded and ended before any work).
//   x_peer: the window's start-up against a minimal SDL program's, run in turns.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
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

// The virtual screen's picture, mapped as the server writes it (Xvfb keeps it
// in a file of the XWD layout), so that looking at it costs the processors little.
class ScreenWatch {
 public:
  explicit ScreenWatch(const fs::path& file) {
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || fstat(fd, &st) != 0) return;
    size_ = static_cast<std::size_t>(st.st_size);
    void* p = mmap(nullptr, size_, PROT_READ, MAP_SHARED, fd, 0);
    close(fd);
    if (p == MAP_FAILED) return;
    base_ = static_cast<const unsigned char*>(p);
    const auto word = [this](int i) {
      const unsigned char* q = base_ + 4 * i;
      return (std::size_t{q[0]} << 24) | (std::size_t{q[1]} << 16) | (q[2] << 8) | q[3];
    };
    pixels_ = word(0) + 12 * word(19);  // after the header and the colour map
  }
  ~ScreenWatch() {
    if (base_) munmap(const_cast<unsigned char*>(base_), size_);
  }
  ScreenWatch(const ScreenWatch&) = delete;
  ScreenWatch& operator=(const ScreenWatch&) = delete;

  bool Mapped() const { return base_ != nullptr; }

  // True once any pixel is lit: the root window and a window's background are black.
  bool ShowsInk() const {
    if (!base_) return false;
    for (std::size_t i = pixels_; i + 4 <= size_; i += 4) {
      std::uint32_t p = 0;
      std::memcpy(&p, base_ + i, 4);
      if (p & 0xFFFFFF) return true;
    }
    return false;
  }

 private:
  const unsigned char* base_ = nullptr;
  std::size_t size_ = 0;
  std::size_t pixels_ = 0;
};

double ResidentMb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  }
  return 0;
}

// Seconds all threads of a process have run on a processor so far (the
// scheduler's account, in nanoseconds).
double CpuSecondsOf(pid_t pid) {
  double ns = 0;
  std::error_code ec;
  for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
    std::ifstream stat(task.path() / "schedstat");
    double n = 0;
    if (stat >> n) ns += n;
  }
  return ns / 1e9;
}

struct WindowRun {
  double wallSeconds = 0;  // launch to the first lit pixel
  double cpuSeconds = 0;   // the program's processor time to then
  double residentMb = 0;   // settled, when asked for
  bool shown = false;      // false: nothing showed within 10 s
};

// Starts a window program and waits until its first picture shows, then ends it
// and waits until the screen is dark again.
WindowRun TimeWindow(const std::string& program, const fs::path& dir, const std::string& display,
                     const ScreenWatch& watch, bool settledMemory) {
  WindowRun run;
  const auto started = Clock::now();
  const pid_t pid = bench::StartChild({program}, dir, {{"DISPLAY", display}});
  // Looked at every millisecond, leaving the processors to the program meanwhile.
  while (!watch.ShowsInk() && Clock::now() - started < std::chrono::seconds(10)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  run.wallSeconds = std::chrono::duration<double>(Clock::now() - started).count();
  run.shown = watch.ShowsInk();
  run.cpuSeconds = CpuSecondsOf(pid);
  if (settledMemory) {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    run.residentMb = ResidentMb(pid);
  }
  e2e::Stop(pid);
  const auto stopped = Clock::now();
  while (watch.ShowsInk() && Clock::now() - stopped < std::chrono::seconds(5)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return run;
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Until the opening question shows, taken in turns with the peer (a minimal SDL
// program showing one band, bench/window_peer.cpp) so that both meet the same
// load. Medians over the runs: wall_ms and cpu_ms of tessary, peer_ms and
// peer_cpu_ms of the peer; x_peer = wall_ms / peer_ms; then, settled, the
// resident memory.
void BM_WindowStartup(benchmark::State& state) {
  if (!e2e::XvfbInstalled()) {
    state.SkipWithError("Xvfb is not installed");
    return;
  }
  StartFolder f;
  e2e::VirtualScreen screen(f.dir.path(), 800, 600);
  const ScreenWatch watch(screen.FramebufferFile());
  if (screen.display().empty() || !watch.Mapped()) {
    state.SkipWithError("the virtual X server did not start");
    return;
  }
  std::vector<double> wall, cpu, peerWall, peerCpu;
  double rss = 0;
  int missed = 0;
  for (auto _ : state) {
    const bool last = wall.size() + 1 == static_cast<std::size_t>(state.max_iterations);
    const WindowRun ours =
        TimeWindow(bench::ProgramPath("tessary"), f.dir.path(), screen.display(), watch, last);
    const WindowRun peer =
        TimeWindow(TESS_WINDOW_PEER, f.dir.path(), screen.display(), watch, false);
    state.SetIterationTime(ours.wallSeconds);
    wall.push_back(ours.wallSeconds * 1e3);
    cpu.push_back(ours.cpuSeconds * 1e3);
    peerWall.push_back(peer.wallSeconds * 1e3);
    peerCpu.push_back(peer.cpuSeconds * 1e3);
    if (last) rss = ours.residentMb;
    missed += !ours.shown + !peer.shown;
  }
  state.counters["wall_ms"] = Median(wall);
  state.counters["cpu_ms"] = Median(cpu);
  state.counters["peer_ms"] = Median(peerWall);
  state.counters["peer_cpu_ms"] = Median(peerCpu);
  state.counters["x_peer"] = Median(wall) / Median(peerWall);
  state.counters["rss_MB"] = rss;
  state.counters["missed"] = missed;  // runs that showed nothing: their times are not to be trusted
}
BENCHMARK(BM_WindowStartup)->UseManualTime()->Iterations(31)->Unit(benchmark::kMillisecond);

}  // namespace
