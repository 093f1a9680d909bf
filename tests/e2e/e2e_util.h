// Running the real programs headless in a scratch folder.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace e2e {

namespace fs = std::filesystem;

// Scan codes of the extended keys the tests type.
namespace scan {
inline constexpr int kShiftTab = 15;
inline constexpr int kAltR = 19;
inline constexpr int kAltK = 37;
inline constexpr int kF2 = 60;
inline constexpr int kF3 = 61;
inline constexpr int kF9 = 67;
inline constexpr int kLeft = 75;
inline constexpr int kRight = 77;
inline constexpr int kDown = 80;
inline constexpr int kShiftF1 = 84;
inline constexpr int kShiftF2 = 85;
inline constexpr int kCtrlEnd = 117;
inline constexpr int kCtrlHome = 119;
inline constexpr int kAlt3 = 122;
}  // namespace scan

inline std::string Ext(int scanCode) {
  return std::string{'\0', static_cast<char>(scanCode)};
}

// A configuration in the low resolution with the default settings and ratio 1.2.
inline constexpr char kConfigM[] = "m,B:, 11 ,B:, 0 , 2.4, 0 , 1 , 0 , 2 , 8 \r\n";

using Keys = std::vector<std::pair<std::string, int>>;

// Types an answer and Enter.
inline void Type(Keys& keys, const std::string& text) {
  for (char ch : text) keys.push_back({std::string(1, ch), 1});
  keys.push_back({"\r", 1});
}

// "x": the cursor goes to typed coordinates (ratio 1, so y is in pixels).
inline void GoTo(Keys& keys, int x, int y) {
  keys.push_back({"x", 1});
  Type(keys, std::to_string(x));
  Type(keys, std::to_string(y));
}

// A key file: records key|count + CR LF, as macro files are written.
inline std::string KeyFile(const std::vector<std::pair<std::string, int>>& records) {
  std::string out;
  for (const auto& [key, count] : records) out += key + "|" + std::to_string(count) + "\r\n";
  return out;
}

inline std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary);
  out << bytes;
}

// A fresh folder per test, removed afterwards.
class ScratchDir {
 public:
  ScratchDir() {
    std::random_device rd;
    path_ = fs::temp_directory_path() / ("tess-e2e-" + std::to_string(rd()));
    fs::create_directories(path_);
  }
  ~ScratchDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }
  fs::path operator/(const std::string& name) const { return path_ / name; }

 private:
  fs::path path_;
};

inline std::string Quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Runs a program of the build in a folder with extra environment; returns its exit status.
inline int Run(const fs::path& dir, const std::string& program,
               const std::vector<std::string>& args,
               const std::map<std::string, std::string>& env = {},
               const std::string& stdinText = "", std::string* stdoutText = nullptr) {
  std::ostringstream cmd;
  cmd << "cd " << Quote(dir.string()) << " && env";
  for (const auto& [k, v] : env) cmd << " " << k << "=" << Quote(v);
  cmd << " timeout 60 " << Quote(std::string(TESS_BIN_DIR) + "/" + program);
  for (const auto& a : args) cmd << " " << Quote(a);
  const fs::path in = dir / ".stdin";
  const fs::path out = dir / ".stdout";
  WriteFile(in, stdinText);
  cmd << " <" << Quote(in.string()) << " >" << Quote(out.string()) << " 2>&1";
  const int raw = std::system(cmd.str().c_str());
  if (stdoutText) *stdoutText = ReadFile(out);
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// Copies the shipped data files into a folder (the program also finds them beside itself).
inline void CopyData(const fs::path& dir, const std::vector<std::string>& names) {
  for (const auto& n : names) {
    fs::copy_file(fs::path(TESS_SOURCE_DATA) / n, dir / n, fs::copy_options::overwrite_existing);
  }
}

}  // namespace e2e
