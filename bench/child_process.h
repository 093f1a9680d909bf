// Runs the built programs as child processes and takes the kernel's own account
// of each run: wall time, CPU time and peak resident memory.
#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace bench {

struct ChildRun {
  double wallSeconds = 0;
  double cpuSeconds = 0;  // user + system
  double peakMb = 0;
  int status = -1;  // exit status, or -1 when it did not exit
};

// A program of this build, or of the build whose bin folder TESS_BENCH_BIN names
// (to set two builds side by side).
inline std::string ProgramPath(const std::string& name) {
  const char* other = std::getenv("TESS_BENCH_BIN");
  return std::string(other && *other ? other : TESS_BIN_DIR) + "/" + name;
}

inline double Seconds(const timeval& t) {
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

using Environment = std::map<std::string, std::string>;

// Starts argv in dir with its output thrown away; returns at once.
inline pid_t StartChild(const std::vector<std::string>& argv, const std::filesystem::path& dir,
                        const Environment& env = {}) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
  const int null = open("/dev/null", O_RDWR);
  if (chdir(dir.c_str()) != 0 || null < 0) _exit(127);
  dup2(null, 0);
  dup2(null, 1);
  dup2(null, 2);
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  execv(args[0], args.data());
  _exit(127);
}

inline ChildRun WaitChild(pid_t pid, std::chrono::steady_clock::time_point started) {
  ChildRun run;
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  run.wallSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  run.cpuSeconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
  run.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

inline ChildRun RunChild(const std::vector<std::string>& argv, const std::filesystem::path& dir,
                         const Environment& env = {}) {
  const auto started = std::chrono::steady_clock::now();
  return WaitChild(StartChild(argv, dir, env), started);
}

}  // namespace bench
