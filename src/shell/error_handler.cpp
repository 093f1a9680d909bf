#include "shell/error_handler.h"

#include "shell/prompts.h"
#include "shell/startup.h"
#include "shell/status_line.h"

namespace tess {

namespace {

constexpr int kPrintZone = 14;

// Rows that need no message: they return at once.
bool QuietRecovery(App& app, ErrorKind kind, Entry& next) {
  switch (kind) {
    case ErrorKind::kInvalidCall:
      app.m.files.CloseFile(1);
      app.m.sound.Beep();
      next = Entry::kClearPoint;
      return true;
    case ErrorKind::kOutOfMemory:
    case ErrorKind::kOutOfTextSpace:
      next = Entry::kClearPoint;
      return true;
    default:
      return false;
  }
}

// The text of the report for a kind, after the general preparation.
std::string ReportText(const App& app, ErrorKind kind) {
  const std::string& disk = app.text.message(Message::kDisk);
  switch (kind) {
    case ErrorKind::kDiskFull:
    case ErrorKind::kTooManyFiles:
      return disk + "full or too many files";
    case ErrorKind::kBadFileName:
    case ErrorKind::kBadFileNumber:
      return "Bad file name";
    case ErrorKind::kDivisionByZero:
      return "Dimension error";
    case ErrorKind::kDeviceTimeout:
    case ErrorKind::kDeviceFault:
    case ErrorKind::kDeviceUnavailable:
    case ErrorKind::kOutOfPaper:
      return "Printer Off";
    case ErrorKind::kWriteProtected:
      return "Write Protected";
    case ErrorKind::kDriveNotReady:
      return disk + "not Ready";
    case ErrorKind::kMediaError:
      return disk + "media error";
    case ErrorKind::kFileAlreadyExists:
      return app.loop.fileName + " - File already exists";
    default:
      return "Error not fully handled";
  }
}

void BackToGraphics(App& app) {
  if (app.m.display.mode() != app.screen.screenMode) {
    app.m.display.SetScreenMode(app.screen.screenMode);
  }
}

}  // namespace

Entry HandleError(App& app, const DosError& error) {
  const ErrorKind kind = error.kind();
  if (kind == ErrorKind::kFileNotFound) {
    app.m.sound.Beep();
    return ShowError(app, app.loop.fileName + " - File not found");
  }
  Entry next = Entry::kClearPoint;
  if (QuietRecovery(app, kind, next)) return next;
  app.m.sound.Beep();
  BackToGraphics(app);
  app.loop.activeMenu = ToolMenu::kNone;
  app.m.display.MoveTextCursor(25, 1);
  if (kind == ErrorKind::kReadPastEnd) return Entry::kAfterCommand;
  return ShowError(app, ReportText(app, kind));
}

namespace {

// The message and "press a key" on the bottom row; a message too long to share
// that row with it gets the row above, so that it is always seen whole.
void ShowErrorLine(App& app, const std::string& message) {
  Display& d = app.m.display;
  const auto room = static_cast<std::size_t>(d.columns() - 1);
  std::string line = message;
  line.resize((line.size() / kPrintZone + 1) * kPrintZone, ' ');
  line += app.text.message(Message::kPressAKey);
  if (line.size() > room) {
    std::string above = message.substr(0, room);
    above.resize(room, ' ');
    d.MoveTextCursor(24, 1);
    d.WriteText(above);
    line = app.text.message(Message::kPressAKey);
  }
  line.resize(room, ' ');  // nothing of a prompt stays behind it
  d.MoveTextCursor(25, 1);
  d.WriteText(line);
}

}  // namespace

Entry ShowError(App& app, const std::string& message) {
  MacroState& mc = app.macro;
  mc.macroPlayLevel = PlayLevel::kNotPlaying;
  mc.macroStarted = false;
  mc.macroRepeat = 0;
  mc.macroRecording = false;
  // A macro that ends here gives the acceleration back as any other end does.
  if (!mc.macroFileMode.empty()) app.cursor.acceleration = app.cursor.savedAcceleration;
  mc.macroFileMode.clear();
  mc.macroReader.reset();
  app.m.files.CloseAll();
  BackToGraphics(app);
  Display& d = app.m.display;
  // Row 2 held two free-memory figures; they mean nothing here, so the row stays empty.
  d.MoveTextCursor(2, 1);
  PrintLine(app, "");
  ShowSettingsSummary(app);
  ShowErrorLine(app, message);
  WaitKeyQuiet(app);
  ClearStatusLine(app);
  if (app.startup.playbackOnly()) throw ProgramExit{0};
  return Entry::kDiscardPoint;
}

}  // namespace tess
