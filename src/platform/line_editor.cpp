#include <algorithm>

#include "platform/machine.h"

namespace tess {

namespace {
constexpr char kEnter = '\r';
constexpr char kBackspace = '\b';
constexpr char kEscape = 27;  // wipes the line typed so far
constexpr char kLineCursor = '_';
}  // namespace

std::string Machine::ReadLine(std::string_view prompt, bool stayOnLine, bool noQuestionMark,
                              const std::function<void()>& idle) {
  display.WriteText(prompt);
  if (!noQuestionMark) display.WriteText("? ");
  const int row = display.TextCursorRow();
  const int col = std::min(display.TextCursorColumn(), display.columns());
  // One column stays free for the cursor mark.
  const auto room = static_cast<std::size_t>(std::max(0, display.columns() - col));
  // Writes at the line's start, cut at the row's end so nothing wraps or scrolls.
  const auto show = [&](std::string text) {
    text.resize(std::min(text.size(), room + 1));
    display.MoveTextCursor(row, col);
    display.WriteText(text);
  };
  std::string line;
  for (;;) {
    show(line + kLineCursor + " ");
    const std::string key = WaitKeyIdle(idle);
    if (key.size() != 1) continue;  // extended keys do not edit the line
    if (key[0] == kEnter) break;
    if (key[0] == kBackspace) {
      if (!line.empty()) line.pop_back();
    } else if (key[0] == kEscape) {
      line.clear();
    } else if (static_cast<unsigned char>(key[0]) >= ' ' && line.size() < room) {
      line += key;
    }
  }
  show(line + "  ");
  display.MoveTextCursor(row, std::min(col + static_cast<int>(line.size()), display.columns()));
  if (!stayOnLine) display.NewLine();
  return line;
}

}  // namespace tess
