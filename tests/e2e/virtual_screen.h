// A virtual X server whose screen can be read back, and programs started on it:
// for the window tests and the window benchmarks (runs only where Xvfb is installed).
#pragma once

#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "e2e_util.h"

namespace e2e {

inline bool XvfbInstalled() {
  return std::system("command -v Xvfb >/dev/null 2>&1") == 0;
}

// Starts a program with its output in files; the process id, or -1.
inline pid_t Spawn(const std::vector<std::string>& argv, const fs::path& dir,
                   const std::map<std::string, std::string>& env, const fs::path& out,
                   const fs::path& err) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  if (chdir(dir.c_str()) != 0) _exit(127);
  for (const auto& [k, v] : env) setenv(k.c_str(), v.c_str(), 1);
  if (!freopen(out.c_str(), "w", stdout) || !freopen(err.c_str(), "w", stderr)) _exit(127);
  for (int fd = 3; fd < 256; ++fd) close(fd);
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  execvp(args[0], args.data());
  _exit(127);
}

inline void Stop(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
}

// A virtual screen whose picture can be read back: Xvfb keeps it in a file (XWD layout).
class VirtualScreen {
 public:
  // Display numbers are taken from a spread of high ones: servers of other programs
  // on this machine (even in other folders' views of /tmp) keep to the low ones.
  VirtualScreen(const fs::path& dir, int width, int height) : fbDir_(dir / "fb") {
    fs::create_directories(fbDir_);
    const std::string size = std::to_string(width) + "x" + std::to_string(height) + "x24";
    for (int attempt = 0; attempt < 5 && display_.empty(); ++attempt) {
      const std::string id = std::to_string(200 + (getpid() * 31 + NextSerial()) % 700);
      pid_ = Spawn({"Xvfb", ":" + id, "-screen", "0", size, "-fbdir", fbDir_.string(), "-nolisten",
                    "tcp", "-nolisten", "local"},
                   dir, {}, dir / "xvfb.out", dir / "xvfb.err");
      if (WaitForServer(id)) {
        display_ = ":" + id;
      } else {
        Stop(pid_);
        pid_ = -1;
      }
    }
  }
  ~VirtualScreen() { Stop(pid_); }
  const std::string& display() const { return display_; }
  // The file the server keeps its picture in.
  fs::path FramebufferFile() const { return fbDir_ / "Xvfb_screen0"; }

  static int NextSerial() {
    static int serial = 0;
    return ++serial * 97;
  }

  // True once the server takes connections on its socket file.
  static bool WaitForServer(const std::string& id) {
    const std::string path = "/tmp/.X11-unix/X" + id;
    for (int attempt = 0; attempt < 100; ++attempt) {
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      std::memcpy(address.sun_path, path.c_str(), path.size());
      const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
      const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
      close(fd);
      if (ok) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

  // The screen as 0xRRGGBB pixels (24-bit depth, 32 bits a pixel).
  std::vector<std::uint32_t> Read(int& width, int& height) const {
    const std::string d = e2e::ReadFile(FramebufferFile());
    if (d.size() < 100) return {};
    const auto word = [&](int i) {
      const auto* p = reinterpret_cast<const unsigned char*>(d.data()) + 4 * i;
      return (std::uint32_t{p[0]} << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
    };
    width = static_cast<int>(word(4));
    height = static_cast<int>(word(5));
    const std::size_t bytesPerLine = word(12);
    const std::size_t start = word(0) + 12 * static_cast<std::size_t>(word(19));
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    if (d.size() < start + bytesPerLine * height) return {};
    for (int y = 0; y < height; ++y) {
      std::memcpy(&pixels[static_cast<std::size_t>(y) * width], d.data() + start + y * bytesPerLine,
                  static_cast<std::size_t>(width) * 4);
    }
    for (auto& p : pixels) p &= 0xFFFFFF;
    return pixels;
  }

 private:
  fs::path fbDir_;
  pid_t pid_ = -1;
  std::string display_;
};

// A server that has just started may turn the first clients away: start again
// while the program ends at once saying it found no display.
inline pid_t StartOnce(const std::vector<std::string>& argv, const fs::path& dir,
                       const std::string& display, std::map<std::string, std::string> env = {}) {
  env["DISPLAY"] = display;
  for (int attempt = 0;; ++attempt) {
    const pid_t pid = Spawn(argv, dir, env, dir / "out", dir / "err");
    int status = 0;
    pid_t ended = 0;
    for (int i = 0; i < 20 && ended == 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      ended = waitpid(pid, &status, WNOHANG);
    }
    if (ended == 0 || attempt == 10 ||
        e2e::ReadFile(dir / "err").find("no display") == std::string::npos) {
      return ended == 0 ? pid : -1;
    }
  }
}

}  // namespace e2e
