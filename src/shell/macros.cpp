#include "shell/macros.h"

#include <algorithm>
#include <cmath>

#include "platform/errors.h"
#include "platform/keyboard.h"
#include "platform/number_format.h"
#include "platform/scan_codes.h"
#include "shell/app.h"
#include "shell/cursor.h"
#include "shell/interrupt.h"
#include "shell/status_line.h"

namespace tess {

namespace {

constexpr int kLeftScan = scan::kLeft;
constexpr char kCtrlZ = 26;
// Ctrl-Z ends a text file, so a recorded Ctrl-Z is stored as Ctrl-Q.
constexpr char kCtrlZStored = 17;
// A count beyond this is taken as this many presses; it keeps the counter in range.
constexpr long kMaxRepeat = 1L << 30;
// Levels above this show nothing more than this one; it keeps "*" counts in range.
constexpr long kQuietestLevel = 3;

void WriteRecord(App& app, const std::string& key, long count) {
  app.m.files.WriteLineTo(kMacroFile, key + "|" + std::to_string(count));
}

long CountValue(const std::string& text) {
  const double v = NumberValue(text);
  if (!(v > 0)) return 0;
  return static_cast<long>(std::min<double>(std::floor(v), kMaxRepeat));
}

// Playback ends: the file is closed and the entry is empty.
std::string EndPlayback(App& app) {
  MacroState& mc = app.macro;
  mc.macroPlayLevel = 0;
  mc.macroRepeat = 0;
  mc.macroKey.clear();
  app.m.files.CloseFile(kMacroFile);
  return {};
}

// Reads the key part of the next record into macroKey and its count into
// macroRepeat; false at the end of the file.
bool ReadMacroRecord(App& app) {
  MacroState& mc = app.macro;
  DosFiles& files = app.m.files;
  for (;;) {
    if (mc.macroPlayLevel == 0 || !files.IsOpen(kMacroFile) || files.EndOfFile(kMacroFile)) {
      return false;
    }
    const std::string byte = files.ReadBytes(kMacroFile, 1);
    if (byte == "\"") continue;
    if (byte == "|") break;
    mc.macroKey += byte;
  }
  mc.macroRepeat = CountValue(files.EndOfFile(kMacroFile) ? "" : files.ReadLineFrom(kMacroFile));
  if (mc.macroKey == std::string(1, kCtrlZStored)) mc.macroKey = std::string(1, kCtrlZ);
  return true;
}

}  // namespace

void RecordKey(App& app, const std::string& key) {
  MacroState& mc = app.macro;
  mc.macroKey = key;
  if (mc.macroKey == std::string(1, kCtrlZ)) mc.macroKey = std::string(1, kCtrlZStored);
  if (mc.macroKey == "|") mc.macroKey = ExtendedKey(kLeftScan);
  if (mc.macroRecording == 0) return;
  if (mc.macroStarted == 0) {
    mc.macroPending = mc.macroKey;
    mc.macroRepeat = 0;
    mc.macroStarted = 1;
  }
  if (mc.macroKey == mc.macroPending) {
    ++mc.macroRepeat;
    return;
  }
  WriteRecord(app, mc.macroPending, mc.macroRepeat);
  mc.macroPending = mc.macroKey;
  mc.macroRepeat = 1;
}

void CloseMacro(App& app) {
  MacroState& mc = app.macro;
  // With no key seen there is no run to write.
  const bool runPending = mc.macroFileMode == "O" && mc.macroStarted == 1;
  mc.macroStarted = 0;
  mc.macroRepeat = 0;
  mc.macroRecording = 0;
  if (runPending && app.m.files.IsOpen(kMacroFile)) WriteRecord(app, mc.macroPending, 1);
  app.m.files.CloseFile(kMacroFile);
}

std::string NextMacroEntry(App& app) {
  MacroState& mc = app.macro;
  for (;;) {
    IdleTask(app);
    if (mc.macroRepeat > 1) {
      --mc.macroRepeat;
      return mc.macroKey;
    }
    mc.macroKey.clear();
    CheckInterrupt(app);
    if (!ReadMacroRecord(app)) return EndPlayback(app);
    if (mc.macroKey != "*") return mc.macroKey;
    // "*" is no key: it sets how much the playback shows.
    EndPreview(app);
    mc.macroPlayLevel = static_cast<int>(std::min(mc.macroRepeat + 1, kQuietestLevel));
    mc.macroRepeat = 1;
    // A level that still draws the cursor puts it back; left off, the next move
    // would leave a stray cursor image that a keep stores with the drawing.
    if (!mc.cursorQuiet()) ToggleCursor(app);
  }
}

void StartMacro(App& app, const std::optional<std::filesystem::path>& hostPath) {
  CloseMacro(app);
  MacroState& mc = app.macro;
  const bool create = app.loop.ioText == "c";
  if (create) {
    mc.macroRecording = 1;
    mc.macroFileMode = "O";
    mc.macroPlayLevel = 0;
  } else {
    // A macro started from a quiet macro stays quiet.
    if (mc.macroPlayLevel < 2) mc.macroPlayLevel = 1;
    mc.macroFileMode = "I";
  }
  app.cursor.savedAcceleration = app.cursor.acceleration;
  app.cursor.acceleration = 0;
  try {
    const OpenMode mode = create ? OpenMode::kOutput : OpenMode::kInput;
    if (hostPath) {
      app.m.files.OpenHostFile(kMacroFile, *hostPath, mode);
    } else {
      app.m.files.OpenFile(kMacroFile, app.loop.fileName, mode);
    }
  } catch (const DosError&) {
    // Nothing plays or records; the caller's handler reports the name.
    mc.macroPlayLevel = 0;
    mc.macroRecording = 0;
    mc.macroFileMode.clear();
    app.m.files.CloseFile(kMacroFile);
    throw;
  }
}

}  // namespace tess
