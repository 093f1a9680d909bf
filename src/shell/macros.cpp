#include "shell/macros.h"

#include <algorithm>
#include <cmath>

#include "platform/number_format.h"
#include "shell/app.h"
#include "shell/cursor.h"
#include "shell/prompts.h"
#include "shell/status_line.h"

namespace tess {

namespace {

constexpr char kCtrlZ = 26;
constexpr char kCtrlZStored = 17;
// A count beyond this is taken as this many presses; it keeps the counter in range.
constexpr long kMaxRepeat = 1L << 30;

void WriteRecord(App& app, const std::string& key, long count) {
  app.m.files.WriteLineTo(kMacroFile, key + "|" + std::to_string(count));
}

long CountValue(const std::string& text) {
  const double v = NumberValue(text);
  if (!(v > 0)) return 0;
  return static_cast<long>(std::min<double>(std::floor(v), kMaxRepeat));
}

}  // namespace

void RecordKey(App& app, const std::string& key) {
  MacroState& mc = app.macro;
  mc.macroKey = key;
  if (mc.macroKey == std::string(1, kCtrlZ)) mc.macroKey = std::string(1, kCtrlZStored);
  if (mc.macroKey == "|") mc.macroKey = std::string{'\0', 75};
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
  const bool wasRecording = mc.macroFileMode == "O" && mc.macroStarted == 1;
  mc.macroStarted = 0;
  mc.macroRepeat = 0;
  mc.macroRecording = 0;
  if (wasRecording && app.m.files.IsOpen(kMacroFile)) WriteRecord(app, mc.macroPending, 1);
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
    DosFiles& files = app.m.files;
    for (;;) {
      if (mc.macroPlayLevel == 0 || !files.IsOpen(kMacroFile) || files.EndOfFile(kMacroFile)) {
        mc.macroPlayLevel = 0;
        files.CloseFile(kMacroFile);
        mc.macroRepeat = 0;
        return {};
      }
      const std::string byte = files.ReadBytes(kMacroFile, 1);
      if (byte == "\"") continue;
      if (byte == "|") break;
      mc.macroKey += byte;
    }
    mc.macroRepeat = CountValue(files.EndOfFile(kMacroFile) ? "" : files.ReadLineFrom(kMacroFile));
    if (mc.macroKey == std::string(1, kCtrlZStored)) mc.macroKey = std::string(1, kCtrlZ);
    if (mc.macroKey != "*") return mc.macroKey;
    EndPreview(app);
    mc.macroPlayLevel = static_cast<int>(std::min<long>(mc.macroRepeat, 2)) + 1;
    mc.macroRepeat = 1;
  }
}

void StartMacro(App& app) {
  CloseMacro(app);
  MacroState& mc = app.macro;
  const std::string& key = app.loop.ioText;
  if (key == "c") {
    mc.macroRecording = 1;
    mc.macroFileMode = "O";
    mc.macroPlayLevel = 0;
  } else {
    if (mc.macroPlayLevel < 2) mc.macroPlayLevel = 1;
    mc.macroFileMode = "I";
  }
  app.cursor.savedAcceleration = app.cursor.acceleration;
  app.cursor.acceleration = 0;
  try {
    app.m.files.OpenFile(kMacroFile, app.loop.fileName,
                         key == "c" ? OpenMode::kOutput : OpenMode::kInput);
  } catch (...) {
    mc.macroPlayLevel = 0;
    mc.macroRecording = 0;
    mc.macroFileMode.clear();
    throw;
  }
}

void OpenMacro(App& app) {
  app.loop.fileKind = 1;
  app.macro.macroDefaultName = app.loop.fileName;
  CompleteFileName(app);
  StartMacro(app);
}

void PlayMacroFile(App& app, const std::string& name) {
  app.loop.fileName = name;
  app.loop.ioText = "r";
  OpenMacro(app);
}

}  // namespace tess
