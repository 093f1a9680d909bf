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

#include "platform/scan_codes.h"
#include "temp_dir.h"

namespace e2e {

namespace fs = std::filesystem;

namespace scan = tess::scan;

inline std::string Ext(int scanCode) {
  return std::string{'\0', static_cast<char>(scanCode)};
}

using Keys = std::vector<std::pair<std::string, int>>;

// The key string of a key name: Enter, Esc, Tab, Backspace, Space, LF (Ctrl-Enter), CtrlC, CtrlE,
// CtrlP, CtrlS, CtrlZ, an extended key named as in scan_codes.h without its k ("F2", "Right",
// "ShiftTab", "Alt3"), or else the name itself as typed characters ("r", "$").
inline std::string NamedKey(const std::string& name) {
  static const std::map<std::string, std::string> kPlain = {
      {"Enter", "\r"},   {"Esc", "\x1b"},   {"Tab", "\t"},     {"Backspace", "\b"},
      {"Space", " "},    {"LF", "\n"},      {"CtrlP", "\x10"}, {"CtrlS", "\x13"},
      {"CtrlC", "\x03"}, {"CtrlE", "\x05"}, {"CtrlZ", "\x1a"}};
  static const std::map<std::string, int> kExtended = {{"ShiftTab", scan::kShiftTab},
                                                       {"AltR", scan::kAltR},
                                                       {"AltS", scan::kAltS},
                                                       {"AltK", scan::kAltK},
                                                       {"AltA", scan::kAltA},
                                                       {"AltM", scan::kAltM},
                                                       {"AltO", scan::kAltO},
                                                       {"AltP", scan::kAltP},
                                                       {"AltT", scan::kAltT},
                                                       {"F1", scan::kF1},
                                                       {"F2", scan::kF2},
                                                       {"F3", scan::kF3},
                                                       {"F4", scan::kF4},
                                                       {"F5", scan::kF5},
                                                       {"F6", scan::kF6},
                                                       {"F7", scan::kF7},
                                                       {"F8", scan::kF8},
                                                       {"F9", scan::kF9},
                                                       {"F10", scan::kF10},
                                                       {"Home", scan::kHome},
                                                       {"Up", scan::kUp},
                                                       {"PgUp", scan::kPgUp},
                                                       {"Left", scan::kLeft},
                                                       {"Right", scan::kRight},
                                                       {"End", scan::kEnd},
                                                       {"Down", scan::kDown},
                                                       {"PgDn", scan::kPgDn},
                                                       {"ShiftF1", scan::kShiftF1},
                                                       {"ShiftF2", scan::kShiftF2},
                                                       {"CtrlEnd", scan::kCtrlEnd},
                                                       {"CtrlHome", scan::kCtrlHome},
                                                       {"CtrlPgDn", scan::kCtrlPgDn},
                                                       {"CtrlPgUp", scan::kCtrlPgUp},
                                                       {"Alt1", scan::kAlt1},
                                                       {"Alt2", scan::kAlt2},
                                                       {"Alt3", scan::kAlt3}};
  if (const auto p = kPlain.find(name); p != kPlain.end()) return p->second;
  if (const auto e = kExtended.find(name); e != kExtended.end()) return Ext(e->second);
  return name;
}

// Key-file records typed by name, blank-separated: "F2 r Right*40 Enter y". A
// name*n is one record of n presses.
inline Keys KeysNamed(const std::string& names) {
  Keys keys;
  std::istringstream in(names);
  std::string word;
  while (in >> word) {
    const auto star = word.rfind('*');
    int count = 1;
    if (star != std::string::npos && star > 0 && star + 1 < word.size()) {
      count = std::stoi(word.substr(star + 1));
      word.resize(star);
    }
    keys.push_back({NamedKey(word), count});
  }
  return keys;
}

// Appends keys typed by name.
inline void Press(Keys& keys, const std::string& names) {
  const Keys more = KeysNamed(names);
  keys.insert(keys.end(), more.begin(), more.end());
}

// A configuration in the low resolution with the default settings and ratio 1.2.
inline constexpr char kConfigM[] = "m,B:, 11 ,B:, 0 , 2.4, 0 , 1 , 0 , 2 , 8 \r\n";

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

// A box outline (item "r") or a filled box (Alt-R) of tool menu 2 from one corner
// to the other, kept.
inline void KeptBox(Keys& keys, const std::string& item, std::pair<int, int> from,
                    std::pair<int, int> to) {
  GoTo(keys, from.first, from.second);
  Press(keys, "F2 " + item);
  GoTo(keys, to.first, to.second);
  Press(keys, "Enter y");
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

// A fresh folder per test (mkdtemp), removed afterwards.
class ScratchDir : public tess::test::TempDir {
 public:
  ScratchDir() : TempDir("tess-e2e") {}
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
               const std::string& stdinText = "", std::string* stdoutText = nullptr,
               const std::string& prefix = "") {
  std::ostringstream cmd;
  cmd << "cd " << Quote(dir.string()) << " && " << prefix << " env";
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
