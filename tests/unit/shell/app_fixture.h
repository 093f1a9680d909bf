// Shared set-up of the shell tests: a machine with no window in its own
// temporary folder and an App as start-up leaves it in screen mode 1 or 2.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <random>
#include <string>

#include "platform/clock.h"
#include "platform/dos_files.h"
#include "platform/errors.h"
#include "platform/frontend.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "shell/app.h"
#include "shell/command_loop.h"
#include "shell/cursor.h"
#include "shell/drawing_store.h"
#include "shell/status_line.h"
#include "temp_dir.h"

namespace tess::test {

// A clock the test sets: 12:00:00 on 12-12-2026 until changed.
class FixedClock : public Clock {
 public:
  CivilDate today{2026, 12, 12};
  int seconds = 12 * 3600;
  CivilDate Today() const override { return today; }
  int SecondsOfDay() const override { return seconds; }
  void SetToday(const CivilDate& d) override { today = d; }
};

// A fresh folder under the system's temporary folder, removed at the end.
class TempFolder : public tess::test::TempDir {
 public:
  TempFolder() : TempDir("tess-shell") {}
};

// Texts of the literal table: message n reads "Mn", leading string n "Ln".
inline void FillLiteralTextTable(TextTable& t) {
  for (std::size_t i = 1; i < t.leading.size(); ++i) t.leading[i] = "L" + std::to_string(i);
  t.leading[LeadingIndex(Leading::kWorkspaceBase)] = "TESSWS";  // workspace base name
  const char* ext[] = {"", "MAC", "PIC", "BLK", "BAS", "FNT", "NUM", "PTH", "PAT", "POS", "CFG"};
  for (std::size_t i = 1; i < t.extList.size(); ++i) t.extList[i] = ext[i];
  for (std::size_t i = 1; i < t.messageList.size(); ++i) {
    t.messageList[i] = "M" + std::to_string(i);
  }
  for (int m = 1; m <= 12; ++m) {
    for (int r = 0; r <= 9; ++r)
      t.menuText[m][r] = "Menu" + std::to_string(m) + "." + std::to_string(r);
  }
  t.menuLine9 = "Panel9";
  t.menuLine10 = "Panel10";
}

class AppFixture : public ::testing::Test {
 protected:
  void SetUp() override { StartApp(1); }

  // Builds a new machine and App in the given screen mode, as start-up would
  // with mode letter "m" (1) or "h" (2) and a configured ratio of 1; keys come
  // through the given front end (the fixture's own by default).
  void StartApp(int mode) { StartApp(mode, frontend); }
  void StartApp(int mode, Frontend& keys) {
    app.reset();
    machine.reset();
    DriveMap drives;
    drives.current = folder.path();
    auto ownedClock = std::make_unique<FixedClock>();
    clock = ownedClock.get();
    machine = std::make_unique<Machine>(keys, drives, PrinterTarget{}, std::move(ownedClock));
    app = std::make_unique<App>(*machine);
    FillLiteralTextTable(app->text);
    PresetImageStores(*app);
    ScreenState& s = app->screen;
    app->cursor.stepY = 1;
    if (mode == 2) {
      app->cursor.cursorX = app->cursor.newCursorX = app->cursor.refX = 300;
      s.screenRatio = 2;
      s.statusColumn = 41;
      s.screenMode = 2;
    } else {
      s.screenWidth = 320;
    }
    machine->display.SetScreenMode(s.screenMode);
    CaptureStatusStrip(*app);
    LoadCursorShapes(*app);
  }

  // Reads the text the display holds at a text position (blank where nothing was written).
  std::string ScreenText(int row, int col, int count) const {
    std::string out;
    for (int c = col; c < col + count; ++c) {
      out += static_cast<char>(machine->display.ReadScreenChar(row, c));
    }
    return out;
  }
  std::string StatusText(int col, int count) const { return ScreenText(25, col, count); }

  void Press(const std::string& key) { machine->keyboard.Push(key); }
  void Press(std::initializer_list<std::string> keys) {
    for (const auto& k : keys) Press(k);
  }
  void PressExtended(int scanCode) { Press(ExtendedKey(scanCode)); }

  // Runs the command loop until it waits with no key left; returns the exit status.
  int RunLoopUntilIdle(Entry start) {
    try {
      RunCommandLoop(*app, start);
    } catch (const ProgramExit& e) {
      return e.status;
    }
    return -1;
  }

  // Bytes of a file in the test folder ("" when missing).
  std::string FileBytes(const std::string& hostName) const {
    std::ifstream in(folder.path() / hostName, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  bool FileExists(const std::string& hostName) const {
    return std::filesystem::exists(folder.path() / hostName);
  }

  TempFolder folder;
  NullFrontend frontend;
  FixedClock* clock = nullptr;
  std::unique_ptr<Machine> machine;
  std::unique_ptr<App> app;
};

}  // namespace tess::test
