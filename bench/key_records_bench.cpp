// Peak resident memory while a macro is played and a --keys file is typed, for
// 1M and 10M records. Both are read as streams, so the peak must stay flat
// (well under 20 MB) however long the file is. Each run is a child process, so
// its peak is its own; the counter peak_rss_MB is that child's maximum.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/errors.h"
#include "platform/headless_frontend.h"
#include "platform/machine.h"
#include "shell/app.h"
#include "shell/macros.h"

namespace {

namespace fs = std::filesystem;

fs::path Folder() {
  static const fs::path folder = [] {
    std::random_device seed;
    fs::path p;
    do {
      p = fs::temp_directory_path() / ("tess_bench_" + std::to_string(seed()));
    } while (!fs::create_directory(p));
    return p;
  }();
  return folder;
}

struct FolderRemover {
  ~FolderRemover() {
    std::error_code ignored;
    fs::remove_all(Folder(), ignored);
  }
} remover;

// Records alternating Right and Left, so that every record is read on its own.
fs::path RecordFile(const std::string& name, long records, const std::string& first) {
  const fs::path path = Folder() / name;
  std::ofstream out(path, std::ios::binary);
  out << first;
  const std::string pair = std::string("\0M|1\r\n\0K|1\r\n", 12);
  for (long i = 0; i < records / 2; ++i) out << pair;
  return path;
}

void PlayMacro(long records) {
  RecordFile("BENCH.MAC", records, "*|2\r\n");
  tess::NullFrontend frontend;
  tess::DriveMap drives;
  drives.current = Folder();
  tess::Machine machine(frontend, drives);
  tess::App app(machine);
  app.loop.fileName = "BENCH.MAC";
  tess::StartMacro(app, tess::MacroAction::kRun);
  long played = 0;
  while (!tess::NextMacroEntry(app).empty() || app.macro.playing()) ++played;
  if (played != records) std::fprintf(stderr, "played %ld of %ld\n", played, records);
}

void TypeKeys(long records) {
  tess::HeadlessFrontend frontend(RecordFile("KEYS.MCR", records, ""));
  tess::Machine machine(frontend);
  try {
    for (;;) machine.WaitKey();
  } catch (const tess::ProgramExit&) {
  }
}

// Runs the work in a child and returns its peak resident set in MB.
double ChildPeakMb(void (*work)(long), long records) {
  const pid_t child = fork();
  if (child == 0) {
    work(records);
    _exit(0);
  }
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_MacroPlaybackPeakRss(benchmark::State& state) {
  for (auto _ : state) state.counters["peak_rss_MB"] = ChildPeakMb(PlayMacro, state.range(0));
}
void BM_KeyFilePeakRss(benchmark::State& state) {
  for (auto _ : state) state.counters["peak_rss_MB"] = ChildPeakMb(TypeKeys, state.range(0));
}

}  // namespace

BENCHMARK(BM_MacroPlaybackPeakRss)
    ->Arg(1'000'000)
    ->Arg(10'000'000)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_KeyFilePeakRss)
    ->Arg(1'000'000)
    ->Arg(10'000'000)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
