#include "shell/prompts.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "platform/errors.h"
#include "platform/keyboard.h"
#include "platform/number_format.h"
#include "platform/scan_codes.h"
#include "shell/app.h"
#include "shell/cursor.h"
#include "shell/macros.h"
#include "shell/status_line.h"

namespace tess {

namespace {

using scan::kAltP;
using scan::kDown;
using scan::kF10;
using scan::kLeft;
using scan::kRight;
using scan::kUp;
constexpr int kStatusRow = 25;
constexpr char kBlock = static_cast<char>(219);
constexpr char kEnter = '\r';
constexpr char kBackspace = '\b';
constexpr char kEsc = '\x1b';
constexpr int kMenuNumbers = 11;
// How long a timed pause sleeps between its idle tasks, so it does not spin.
constexpr auto kPauseTick = std::chrono::milliseconds(50);

bool Playing(const App& app) {
  return app.macro.playing();
}
// The typed text with the block cursor; when it no longer fits, its end is
// shown so the user still sees what is being typed. Only the visible tail is
// copied, so each key costs the same however long the answer is.
void ShowAnswer(App& app, int row, int col, const std::string& answer) {
  const Display& d = app.m.display;
  const int room = d.columns() - col + 1;
  if (room <= 0) return;
  const auto fits = static_cast<std::size_t>(room - 1);
  std::string shown = answer.size() > fits ? answer.substr(answer.size() - fits) : answer;
  shown += kBlock;
  if (answer.size() <= fits) shown += ' ';
  WriteFitted(app, row, col, shown);
}

// A typed answer holds at most kLongestAnswer characters; a key beyond beeps.
void AppendTyped(App& app, std::string& answer, const std::string& key) {
  if (answer.size() + key.size() > kLongestAnswer) {
    app.m.sound.Beep();
    return;
  }
  answer += key;
}

// Column where the answer starts after a prompt written from col; the prompt is
// shortened when needed so the block cursor stays on the row.
int WritePrompt(App& app, int row, int col, const std::string& prompt) {
  const int last = app.m.display.columns();
  const int answerCol = std::min(col + static_cast<int>(prompt.size()), last);
  const auto keep = static_cast<std::size_t>(std::max(answerCol - col, 0));
  WriteFitted(app, row, col, prompt.substr(0, keep) + kBlock);
  return answerCol;
}

bool IsExtended(const std::string& key) {
  return !key.empty() && key[0] == '\0';
}

// Name of the menu a number stands for, shown while the arrow keys pick it.
std::string MenuNumberLabel(const App& app, int v) {
  if (v >= 1 && v <= kFunctionKeyMenus) return app.text.menuLine(ToolMenuNumbered(v), 1) + "    ";
  if (v == 9) return "       " + app.text.menuLine9;
  if (v == 10) return "       " + app.text.menuLine10;
  return std::string(15, ' ');
}

// Arrow keys step the answer as a number; other extended keys leave it.
// Returns true when the number picker showed a menu name instead of the answer.
bool StepAnswer(App& app, int row, int answerCol, const std::string& key, std::string& answer) {
  const int code = ScanCodeOf(key);
  double v = NumberValue(answer);
  if (code == kRight || code == kUp) {
    answer = NumberText(v + 1);
  } else if (code == kDown || code == kLeft) {
    answer = v - 1 < 0 ? " 0" : NumberText(v - 1);
  }
  if (!app.loop.menuNumberPrompt) return false;
  const int n = WholePart(NumberValue(answer)) % kMenuNumbers;
  answer = NumberText(n);
  // Every label is padded to the longest, so a shorter one leaves nothing of the
  // last; the row's last column stays free, as every status text leaves it.
  std::size_t longest = 0;
  for (int v = 0; v < kMenuNumbers; ++v)
    longest = std::max(longest, MenuNumberLabel(app, v).size());
  std::string label = MenuNumberLabel(app, n);
  label.resize(longest, ' ');
  const int col = answerCol - 2;
  label.resize(std::min<std::size_t>(label.size(), std::max(0, app.m.display.columns() - col)));
  WriteFitted(app, row, col, label);
  return true;
}

std::string UpperCase(std::string s) {
  for (char& c : s) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return s;
}

// Lists the files of one kind on the drive; a kind with no file lists nothing.
void ListKind(App& app, Extension kind) {
  try {
    app.m.ListFiles(app.loop.filePrefix + "*." + app.text.extension(kind));
  } catch (const DosError& e) {
    if (e.kind() != ErrorKind::kFileNotFound) throw;
  }
}

// A one-letter (or empty) answer at the file-name prompt: list that drive.
void ListDrive(App& app, const std::string& letter, Extension kind) {
  LoopState& l = app.loop;
  std::string drive = letter.empty() ? app.settings.drawingsDrive.substr(0, 1) : letter;
  Display& d = app.m.display;
  d.ClearScreen();
  d.MoveTextCursor(1, 1);
  l.filePrefix = drive.empty() ? "" : UpperCase(drive) + ":";
  // Any preview kind makes EndPreview redraw the drawing over the listing.
  app.loop.trackMode = TrackMode::kPolygon;
  ListKind(app, kind);
  if (kind == Extension::kBlock) {
    ListKind(app, Extension::kNumberList);
    ListKind(app, Extension::kFont);
  }
}

// The file name typed at the prompt, or a throw on Esc.
std::string TypeFileName(App& app, std::string_view defaultName) {
  LoopState& l = app.loop;
  ClearStatusField(app);
  const std::string prompt = l.filePrefix + "File name [" + std::string(defaultName) + "] ";
  const int answerCol = WritePrompt(app, kStatusRow, app.screen.statusColumn, prompt);
  std::string name;
  for (;;) {
    const std::string key = WaitForKey(app);
    if (key.size() != 1) continue;
    if (key[0] == kEsc) {
      l.filePrefix.clear();
      l.activeMenu = ToolMenu::kNone;
      throw Resume{Entry::kDiscardPoint};
    }
    if (key[0] == kEnter) return name;
    if (key[0] == kBackspace) {
      if (name.empty()) continue;
      name.pop_back();
    } else {
      AppendTyped(app, name, key);
    }
    ShowAnswer(app, kStatusRow, answerCol, name);
  }
}

int MinuteSeconds(const App& app) {
  return app.m.clock().SecondsOfDay() % 3600;
}

// Asks "row,column" for the clock or date display; 0 = not shown.
int AskTextPosition(App& app, Message message) {
  const int columns = 40 * app.screen.screenMode;
  for (;;) {
    const std::string a =
        AskText(app, app.text.message(Message::kRowColumnFor) + app.text.message(message));
    if (a.empty()) return 0;
    const auto comma = a.find(',');
    if (comma == std::string::npos) continue;
    const int row = WholePart(NumberValue(a.substr(0, comma))) % 25;
    const int col = WholePart(NumberValue(a.substr(comma + 1))) % columns;
    // Row or column 0 (or below) is no text position.
    if (row >= 1 && col >= 1) return 128 * col + row;
  }
}

// The answer typed after a prompt, up to Enter; "/" or a blank cancels it.
std::string TypeAnswer(App& app, int row, int answerCol) {
  std::string answer;
  for (;;) {
    const std::string key = WaitForKey(app);
    if (key.empty()) continue;
    if (key == kCrText) return answer;
    if (key == "/" || key == " ") return "/";
    if (IsExtended(key)) {
      if (StepAnswer(app, row, answerCol, key, answer)) continue;
    } else if (key[0] == kBackspace) {
      if (answer.empty()) continue;
      answer.pop_back();
    } else {
      AppendTyped(app, answer, key);
    }
    ShowAnswer(app, row, answerCol, answer);
  }
}

}  // namespace

int WholePart(double v) {
  if (std::isnan(v)) return 0;
  constexpr double kLimit = 2147483647.0;
  return static_cast<int>(std::trunc(std::clamp(v, -kLimit, kLimit)));
}

void ShowChosenItem(App& app, ToolMenu menu, int line) {
  if (app.macro.statusQuiet()) return;
  const std::string& item = app.text.menuLine(menu, line);
  app.loop.statusText = app.text.message(Message::kWorking) + item.substr(0, item.find('|'));
  ShowStatus(app);
}

std::string ShowAndWait(App& app, std::string_view text) {
  if (Playing(app)) return NextMacroEntry(app);
  app.loop.statusText = text;
  ShowStatus(app);
  std::string key = app.m.WaitKey();
  RecordKey(app, key);
  return key;
}

std::string WaitKeyQuiet(App& app) {
  if (Playing(app)) WriteFitted(app, kStatusRow, 40 * app.screen.screenMode - 1, "_");
  return WaitForKey(app);
}

std::string AskText(App& app, std::string_view prompt) {
  if (!app.macro.statusQuiet()) ClearStatusField(app);
  return AskTextHere(app, kStatusRow, prompt);
}

std::string AskTextHere(App& app, int row, std::string_view prompt) {
  int answerCol = app.m.display.TextCursorColumn();
  if (!app.macro.statusQuiet())
    answerCol = WritePrompt(app, row, answerCol, "Enter " + std::string(prompt) + " ");
  if (Playing(app)) return NextMacroEntry(app);
  std::string answer = TypeAnswer(app, row, answerCol);
  RecordKey(app, answer);
  return answer;
}

std::string AskLine(App& app, std::string_view shown, int column) {
  if (Playing(app)) return NextMacroEntry(app);
  ClearStatusField(app);
  WriteFitted(app, kStatusRow, app.screen.statusColumn, std::string(shown));
  app.m.display.MoveTextCursor(kStatusRow, std::clamp(column, 1, app.m.display.columns()));
  std::string line = app.m.ReadLine("", true, true, [&app] { IdleTask(app); });
  RecordKey(app, line);
  return line;
}

std::string AskFileName(App& app, Extension kind, std::string_view defaultName) {
  LoopState& l = app.loop;
  // After a drive listing the name comes from the macro again, as it was recorded.
  for (;;) {
    const std::string typed = Playing(app) ? NextMacroEntry(app) : TypeFileName(app, defaultName);
    l.fileName = FirstWord(typed);
    RecordKey(app, typed);
    if (l.fileName.size() >= 2) {
      l.fileName = l.filePrefix + l.fileName;
      l.filePrefix.clear();
      return l.fileName;
    }
    if (l.fileName.empty() && !defaultName.empty()) {
      l.fileName = defaultName;
      l.filePrefix.clear();
      return l.fileName;
    }
    ListDrive(app, l.fileName, kind);
  }
}

std::string CompleteFileName(App& app, std::string_view typed, Extension kind) {
  std::string name = FirstWord(typed);
  if (name.find(':') == std::string::npos) name = app.settings.drawingsDrive + name;
  if (name.find('.') == std::string::npos) name += "." + app.text.extension(kind);
  app.loop.fileName = UpperCase(name);
  return app.loop.fileName;
}

std::string ReadCommandKey(App& app) {
  LoopState& l = app.loop;
  if (Playing(app)) {
    l.commandKey = NextMacroEntry(app);
  } else {
    l.commandKey = WaitForKey(app);
    RecordKey(app, l.commandKey);
  }
  l.keyCode = ScanCodeOf(l.commandKey);
  if (l.keyCode != kAltP) return l.commandKey;
  PauseCommand(app);
  if (!app.macro.statusQuiet()) ClearStatusField(app);
  l.commandKey = ExtendedKey(kAltP);
  l.keyCode = kAltP;
  return l.commandKey;
}

void PauseCommand(App& app) {
  const double seconds = NumberValue(AskText(app, app.text.message(Message::kPauseSeconds)));
  app.loop.pauseStart = MinuteSeconds(app);
  if (!Playing(app)) return;
  // The distance, not the direction, counts: the turn of the hour ends a pause early.
  while (std::abs(MinuteSeconds(app) - app.loop.pauseStart) < seconds) {
    IdleTask(app);
    app.m.Refresh();
    std::this_thread::sleep_for(kPauseTick);
  }
}

void EnterCoordinates(App& app) {
  CursorState& c = app.cursor;
  const ScreenState& s = app.screen;
  const std::size_t width = s.coordFormat.size() + 1;
  const std::string x = AskText(
      app, "x-coord.[" + NumberText(c.cursorX / s.unitScale + s.originX).substr(0, width) + "]");
  if (!x.empty()) {
    const int limit = 319 * s.screenMode;
    c.newCursorX = std::min(WholePart((NumberValue(x) - s.originX) * s.unitScale), limit);
  }
  const double shownY = s.screenRatio * c.cursorY / s.unitScale + s.originY;
  const std::string y = AskText(app, "y-coord.[" + NumberText(shownY).substr(0, width) + "]");
  if (!y.empty()) {
    const double yPixels = (NumberValue(y) - s.originY) * s.unitScale / s.screenRatio;
    c.newCursorY = std::min<double>(yPixels, c.bottomLimit);
  }
  MoveCursor(app);
}

void SetClockPosition(App& app) {
  app.screen.clockPosition = AskTextPosition(app, Message::kClock);
}

void SetDatePosition(App& app) {
  app.screen.datePosition = AskTextPosition(app, Message::kDate);
}

std::string FirstWord(std::string_view text) {
  return std::string(text.substr(0, text.find(' ')));
}

std::string FileStem(std::string_view fileName) {
  return std::string(fileName.substr(0, fileName.size() < 3 ? 0 : fileName.size() - 3));
}

}  // namespace tess
