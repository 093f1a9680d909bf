// The macro menu (Alt-K) and the hot keys of TESSARY.HOT.
#include <filesystem>
#include <optional>
#include <string>

#include "platform/data_files.h"
#include "platform/errors.h"
#include "platform/scan_codes.h"
#include "shell/app.h"
#include "shell/macro_menu.h"
#include "shell/macros.h"
#include "shell/menus.h"
#include "shell/prompts.h"

namespace tess {

namespace {

constexpr int kHotFile = 3;
constexpr char kHotFileName[] = "TESSARY.HOT";
constexpr std::size_t kHotRecordBytes = 31;
constexpr std::size_t kHotNameOffset = 4;
constexpr std::size_t kHotNameBytes = 14;
// Record n of the hot-key file belongs to the extended key n + 82: Shift-F1 has record 2.
constexpr int kHotScanBase = scan::kShiftF1 - 2;

bool IsMacroMenuKey(const std::string& key) {
  return key == kCrText || key == "r" || key == "c" || key == "e";
}

std::string ChooseMacroAction(App& app) {
  for (;;) {
    app.loop.activeMenu = ToolMenu::kMacro;
    const std::string key = MenuSelect(app);
    app.loop.activeMenu = ToolMenu::kNone;
    if (IsMacroMenuKey(key)) return key;
  }
}

void EndMacro(App& app) {
  app.macro.macroPlayLevel = PlayLevel::kNotPlaying;
  CloseMacro(app);
  app.cursor.acceleration = app.cursor.savedAcceleration;
  app.macro.macroFileMode.clear();
  if (app.startup.playbackOnly()) throw ProgramExit{0};
}

void RunOrCreate(App& app, MacroAction action) {
  AskFileName(app, Extension::kMacro, app.macro.macroDefaultName);
  OpenMacro(app, action);
}

// Bytes 5-18 of a record of the hot-key file; a record cut short names no macro.
std::string HotRecordName(App& app, int record) {
  const auto path = FindDataFile(kHotFileName);
  if (!path || record < 1) return {};
  DosFiles& files = app.m.files;
  files.OpenHostFile(kHotFile, *path, OpenMode::kInput);
  std::string name;
  try {
    files.ReadBytes(kHotFile, (record - 1) * kHotRecordBytes + kHotNameOffset);
    name = files.ReadBytes(kHotFile, kHotNameBytes);
  } catch (const DosError& e) {
    files.CloseFile(kHotFile);
    if (e.kind() != ErrorKind::kReadPastEnd) throw;
    return {};
  }
  files.CloseFile(kHotFile);
  // A NUL ends the name like a blank: no file name holds one.
  return FirstWord(name.substr(0, name.find('\0')));
}

// A hot key's macro named without a drive is looked for on the drawings drive
// and then among the program's data files, where the demonstrations are shipped.
std::optional<std::filesystem::path> ShippedMacro(App& app) {
  const std::string& name = app.loop.fileName;
  if (name.find(':') != std::string::npos) return std::nullopt;
  const std::string onDrive = app.settings.drawingsDrive + name;
  try {
    if (app.m.files.Exists(onDrive)) return app.m.files.HostPath(onDrive);
  } catch (const DosError&) {
    return std::nullopt;  // a name no drive can hold; opening it reports so
  }
  return FindInDataDir(name);
}

}  // namespace

void MacroMenu(App& app) {
  app.macro.hotKeyStarted = false;
  const std::string key = ChooseMacroAction(app);
  if (key == "r" || key == "c") {
    RunOrCreate(app, key == "c" ? MacroAction::kCreate : MacroAction::kRun);
  } else {
    EndMacro(app);
  }
}

void HotKey(App& app) {
  LoopState& l = app.loop;
  l.fileName = HotRecordName(app, l.keyCode - kHotScanBase);
  app.macro.hotKeyStarted = true;
  if (l.fileName.empty()) return;
  try {
    StartMacro(app, MacroAction::kRun, ShippedMacro(app));
  } catch (const DosError& e) {
    // A name the system refuses stops the hot key quietly; a missing file is reported.
    if (e.kind() != ErrorKind::kBadFileName && e.kind() != ErrorKind::kBadFileNumber) throw;
    app.macro.macroPlayLevel = PlayLevel::kNotPlaying;
    throw Resume{Entry::kClearPoint};
  }
}

void OpenMacro(App& app, MacroAction action) {
  app.macro.macroDefaultName = app.loop.fileName;
  CompleteFileName(app, app.loop.fileName, Extension::kMacro);
  StartMacro(app, action);
}

void PlayHostMacro(App& app, const std::filesystem::path& path) {
  app.loop.fileName = path.filename().string();
  StartMacro(app, MacroAction::kRun, path);
}

void PlayMacroFile(App& app, const std::string& name) {
  app.loop.fileName = name;
  OpenMacro(app, MacroAction::kRun);
}

}  // namespace tess
