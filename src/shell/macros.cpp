#include "shell/macros.h"

#include <algorithm>
#include <cerrno>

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
// The level a "*" record of this count (1 or more) sets: count + 1, where levels
// above the quietest show nothing more than it.
PlayLevel LevelOfStar(long count) {
  constexpr long kQuietest = static_cast<long>(PlayLevel::kNoCursor);
  return static_cast<PlayLevel>(std::min(count + 1, kQuietest));
}

void WriteRecord(App& app, const std::string& key, long count) {
  app.m.files.WriteLineTo(kMacroFile, key + "|" + std::to_string(count));
}

// Playback ends: the file is closed and the entry is empty.
std::string EndPlayback(App& app) {
  MacroState& mc = app.macro;
  // A playback that hid the cursor puts it back, as raising the level does.
  const bool cursorHidden = mc.cursorQuiet();
  mc.macroPlayLevel = PlayLevel::kNotPlaying;
  if (cursorHidden) ToggleCursor(app);
  mc.macroRepeat = 0;
  mc.macroKey.clear();
  mc.macroReader.reset();
  mc.macroFileMode.clear();
  app.m.files.CloseFile(kMacroFile);
  app.cursor.acceleration = app.cursor.savedAcceleration;
  return {};
}

// Reads the key part of the next record into macroKey and its count into
// macroRepeat; false at the end of the file.
bool ReadMacroRecord(App& app) {
  MacroState& mc = app.macro;
  if (!mc.playing() || !mc.macroReader) return false;
  auto record = mc.macroReader->Next();
  if (!record) return false;
  mc.macroKey = std::move(record->key);
  mc.macroRepeat = static_cast<long>(RepeatCount(record->rest));
  UnescapeStoredKey(mc.macroKey);
  return true;
}

// The macro file is read as a stream, so that its length costs no memory.
void OpenPlayback(App& app, const std::optional<std::filesystem::path>& hostPath) {
  const auto path = hostPath ? *hostPath : app.m.files.HostPath(app.loop.fileName);
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) throw DosError(HostErrorKind(EISDIR));
  errno = 0;
  auto reader = std::make_shared<KeyRecordFile>(path);
  if (!reader->IsOpen()) throw DosError(HostErrorKind(errno ? errno : ENOENT));
  app.macro.macroReader = std::move(reader);
}

}  // namespace

void RecordKey(App& app, const std::string& key) {
  MacroState& mc = app.macro;
  mc.macroKey = key;
  if (mc.macroKey == std::string(1, kCtrlZ)) mc.macroKey = std::string(1, kCtrlZStored);
  if (mc.macroKey == "|") mc.macroKey = ExtendedKey(kLeftScan);
  if (!mc.macroRecording) return;
  if (!mc.macroStarted) {
    mc.macroPending = mc.macroKey;
    mc.macroRepeat = 0;
    mc.macroStarted = true;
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
  const bool runPending = mc.macroFileMode == "O" && mc.macroStarted;
  mc.macroStarted = false;
  mc.macroRepeat = 0;
  mc.macroRecording = false;
  if (runPending && app.m.files.IsOpen(kMacroFile)) WriteRecord(app, mc.macroPending, 1);
  app.m.files.CloseFile(kMacroFile);
  mc.macroReader.reset();
}

std::string NextMacroEntry(App& app) {
  MacroState& mc = app.macro;
  for (;;) {
    IdleTask(app);
    // Every press, repeated or not, lets the window breathe and Esc stop the macro.
    CheckInterrupt(app);
    if (!mc.playing()) return EndPlayback(app);
    if (mc.macroRepeat > 1) {
      --mc.macroRepeat;
      return mc.macroKey;
    }
    mc.macroKey.clear();
    if (!ReadMacroRecord(app)) return EndPlayback(app);
    if (mc.macroKey != "*") return mc.macroKey;
    // "*" is no key: it sets how much the playback shows.
    EndPreview(app);
    mc.macroPlayLevel = LevelOfStar(mc.macroRepeat);
    mc.macroRepeat = 1;
    // A level that still draws the cursor puts it back; left off, the next move
    // would leave a stray cursor image that a keep stores with the drawing.
    if (!mc.cursorQuiet()) ToggleCursor(app);
  }
}

void StartMacro(App& app, MacroAction action,
                const std::optional<std::filesystem::path>& hostPath) {
  MacroState& mc = app.macro;
  // A macro started from a running one keeps the acceleration from before both.
  const bool wasRunning = !mc.macroFileMode.empty();
  CloseMacro(app);
  const bool create = action == MacroAction::kCreate;
  if (create) {
    mc.macroRecording = true;
    mc.macroFileMode = "O";
    mc.macroPlayLevel = PlayLevel::kNotPlaying;
  } else {
    // A macro started from a quiet macro stays quiet.
    if (!mc.statusQuiet()) mc.macroPlayLevel = PlayLevel::kShown;
    mc.macroFileMode = "I";
  }
  if (!wasRunning) app.cursor.savedAcceleration = app.cursor.acceleration;
  app.cursor.acceleration = false;
  try {
    if (create && hostPath) {
      app.m.files.OpenHostFile(kMacroFile, *hostPath, OpenMode::kOutput);
    } else if (create) {
      app.m.files.OpenFile(kMacroFile, app.loop.fileName, OpenMode::kOutput);
    } else {
      OpenPlayback(app, hostPath);
    }
  } catch (const DosError&) {
    // Nothing plays or records; the caller's handler reports the name.
    mc.macroPlayLevel = PlayLevel::kNotPlaying;
    mc.macroRecording = false;
    mc.macroFileMode.clear();
    app.m.files.CloseFile(kMacroFile);
    app.cursor.acceleration = app.cursor.savedAcceleration;
    throw;
  }
}

}  // namespace tess
