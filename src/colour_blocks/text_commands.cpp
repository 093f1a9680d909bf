/*
 * Places typed text on the screen. It can write at the cursor's cell, aligned left, right or
 * centred, or one character per row going up or down. It can also type a text file line by line,
 * asking whether to stop after each key, or turn one line into a block attached to the cursor.
 * Line width is 40 columns times the screen mode; text is cut to that width and writes are clipped
 * at the row's end. TextMenu repeats until a known one-character key arrives.
 */
#include "colour_blocks/text_commands.h"

#include <algorithm>
#include <string>
#include <vector>

#include "colour_blocks/block_commands.h"
#include "colour_blocks/block_file_io.h"
#include "colour_blocks/lettering.h"
#include "platform/number_format.h"
#include "shell/cursor.h"
#include "shell/menus.h"
#include "shell/prompts.h"
#include "shell/status_line.h"

namespace tess {

namespace {

constexpr ToolMenu kTextMenu = ToolMenu::kTextLayout;
constexpr int kStatusRow = 25;
constexpr int kLastTextRow = 24;
constexpr int kScreenLines = 23;
constexpr int kWholeFile = 32000;

int LineWidth(const App& app) {
  // Screen mode 2 gives 80 columns.
  return 40 * app.screen.screenMode;
}

std::string CutToLine(const App& app, std::string text) {
  text.resize(std::min<std::size_t>(text.size(), static_cast<std::size_t>(LineWidth(app))));
  return text;
}

// Writes text at a cell without wrapping past the row's end.
void WriteAt(App& app, int row, int column, const std::string& text) {
  Display& d = app.m.display;
  // Column 75 of 80 leaves room for 6 characters, columns 75 to 80.
  const int room = std::max(0, LineWidth(app) - column + 1);
  d.MoveTextCursor(row, column);
  d.WriteText(text.substr(0, static_cast<std::size_t>(room)));
}

Entry AlignedText(App& app, const std::string& key) {
  TextAtCell cell = AskTextAtCursor(app);
  const std::string text = CutToLine(app, cell.text);
  const int length = static_cast<int>(text.size());
  int column = 1;
  // Ten characters on an 80-column line start at column 71 when right-aligned and at column 36
  // when centred.
  if (key == "r" || key == "R") column = LineWidth(app) - length + 1;
  if (key == "c" || key == "C" || key == kCrText) column = (LineWidth(app) - length) / 2 + 1;
  EndPreview(app);
  WriteAt(app, cell.row, std::clamp(column, 1, LineWidth(app)), text);
  // Only the uppercase keys do this.
  if (key == "L" || key == "R" || key == "C") {
    // The line end in the screen's last cell only moves the text position.
    app.m.display.MoveTextCursor(kStatusRow, LineWidth(app));
  }
  return Entry::kAfterCommand;
}

Entry VerticalText(App& app, bool down) {
  TextAtCell cell = AskTextAtCursor(app);
  const std::string text = CutToLine(app, cell.text);
  EndPreview(app);
  const int length = static_cast<int>(text.size());
  for (int i = 1; i <= length; ++i) {
    const int row = down ? cell.row + i - 1 : cell.row - i + 1;
    // Writing stops at the first row off the screen.
    if (row < 1 || row > kLastTextRow) break;
    WriteAt(app, row, cell.column, text.substr(static_cast<std::size_t>(i - 1), 1));
  }
  return Entry::kAfterCommand;
}

// Splits at LF and drops a trailing CR. A Ctrl-Z cuts its line there, and the list ends if nothing
// is left before it; other empty lines are kept.
std::vector<std::string> TextLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < bytes.size()) {
    std::size_t lf = bytes.find('\n', at);
    if (lf == std::string::npos) lf = bytes.size();
    std::string line = bytes.substr(at, lf - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A file's end-of-text mark is not a character to type.
    if (const auto eof = line.find('\x1a'); eof != std::string::npos) {
      line.resize(eof);
      if (line.empty()) break;
    }
    lines.push_back(line);
    at = lf + 1;
  }
  return lines;
}

// A key pressed while typing asks whether to stop: Enter, "y", "Y" or Esc stop.
bool StopAsked(App& app) {
  const std::string key = app.m.ReadKey();
  // An empty key means nothing was pressed, so typing goes on.
  if (key.empty()) return false;
  Display& d = app.m.display;
  const int row = d.TextCursorRow();
  ClearStatusField(app);
  WriteStatusAt(app, kStatusRow, app.screen.statusColumn,
                app.text.message(Message::kYesNo) + "Stop");
  const std::string answer = app.m.WaitKey();
  ClearStatusField(app);
  // Returns the text cursor to the start of the row it was on.
  d.MoveTextCursor(row, 1);
  return answer == kCrText || answer == "y" || answer == "Y" || answer == kEscText;
}

std::string TextFileName(App& app) {
  const std::string typed = AskFileName(app, Extension::kText, "");
  app.loop.fileName = NameWithoutDrive(typed, app.text.extension(Extension::kText));
  return app.loop.fileName;
}

Entry TypeTextFile(App& app, int most) {
  const std::string name = TextFileName(app);
  CancelPreview(app);
  const std::vector<std::string> lines = TextLines(ReadWholeFile(app.m.files, name));
  Display& d = app.m.display;
  // Converts the pixel row to a text row: cursorY 100 gives row 13.
  d.MoveTextCursor(RoundToInt(app.cursor.cursorY) / 8 + 1, 1);
  const auto width = static_cast<std::size_t>(LineWidth(app) - 1);
  // "a" stops at 23 lines and "A" at 32000.
  const int count = std::min<int>(most, static_cast<int>(lines.size()));
  for (int i = 0; i < count; ++i) {
    d.WriteText(lines[static_cast<std::size_t>(i)].substr(0, width));
    d.NewLine();
    app.m.Refresh();
    if (StopAsked(app)) break;
  }
  return Entry::kAfterCommand;
}

}  // namespace

Entry TextAtCursor(App& app) {
  const TextAtCell cell = AskTextAtCursor(app);
  EndPreview(app);
  WriteAt(app, cell.row, cell.column, cell.text);
  return Entry::kAfterCommand;
}

Entry TextMenu(App& app) {
  for (;;) {
    app.loop.activeMenu = kTextMenu;
    const std::string key = MenuSelect(app);
    if (key.size() != 1) continue;
    if (std::string("lLrRcC\r").find(key) != std::string::npos) return AlignedText(app, key);
    if (key == "d" || key == "u") return VerticalText(app, key == "d");
    if (key == "a") return TypeTextFile(app, kScreenLines);
    if (key == "A") return TypeTextFile(app, kWholeFile);
  }
}

Entry TextBlock(App& app) {
  const std::string text = CutToLine(app, AskTextAtCursor(app).text);
  ClearStatusLine(app);
  Display& d = app.m.display;
  WriteAt(app, kStatusRow, 1, text);
  // Allows 8 pixels per character: 5 characters give a right edge of 39.
  const int right = std::max<int>(8 * static_cast<int>(text.size()) - 1, 0);
  auto& image = app.store.imageBuffer;
  // Rows 192–199 are the pixels of text row 25. XOR-placing the capture over itself clears them
  // before the block is attached.
  const BlockImage shown = d.CaptureBlock(0, 192, right, 199);
  shown.WriteWords(image);
  d.PlaceBlock(0, 192, shown, PlaceMode::kXor);
  CancelPreview(app);
  app.cursor.cursorX = app.cursor.newCursorX = 0;
  return AttachBlock(app);
}

}  // namespace tess
