/*
 * Keeps text row 25: the status field, the position and step readouts, the colour swatches, the
 * screen label, and the idle task that repeats the clock and the indicators. Most writers stop
 * when a macro plays without display; WriteClock and WriteFitted do not check this. The idle
 * writers compare the screen first and leave video memory untouched when the text is already
 * there. In text mode they read characters back; in graphics modes they compare glyph bitmaps.
 * WaitForKey runs the idle task while it waits for a key.
 */
#include "shell/status_line.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/clock.h"
#include "platform/glyph_bits.h"
#include "platform/number_format.h"
#include "shell/app.h"

namespace tess {

namespace {

constexpr int kStatusRow = 25;
// Width of the field that ClearStatusField blanks from statusColumn.
constexpr int kStatusFieldWidth = 39;
constexpr int kDrawSwatchX = 296;
constexpr int kBackSwatchX = 312;
constexpr int kStripTop = 192;
constexpr int kStripBottom = 199;

// The mask keeps any int to one digit; for example, 18 gives '2'.
char HexDigit(int v) {
  return "0123456789ABCDEF"[v & 15];
}

// The part of a text that fits on its row from a column on; a long answer
// must never spill onto the next row or scroll the screen.
std::string_view FitRow(const Display& d, int col, std::string_view text) {
  // With 40 columns and col 38, room is 3, so only three characters are kept.
  const int room = d.columns() - col + 1;
  return room <= 0 ? std::string_view{} : text.substr(0, static_cast<std::size_t>(room));
}

// True when video memory already shows these characters at the position: the
// idle task then leaves memory untouched, so an idle window has nothing to redraw.
bool GlyphsShown(const Display& d, int row, int col, std::string_view text) {
  // Each character has 8 lines of glyph bits at c*8+line, checked against pixel line
  // (row-1)*8+line. In four-colour mode one glyph line takes two bytes, high byte first, from
  // kWideGlyphLines.
  const auto& glyphs = PcGlyphs();
  const auto& mem = d.memory().bytes();
  const int bytesPerChar = d.mode() == kFourColourMode ? 2 : 1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    const int firstByte = (col - 1 + static_cast<int>(i)) * bytesPerChar;
    for (int line = 0; line < 8; ++line) {
      const std::uint8_t bits = glyphs[c * 8 + line];
      const std::size_t at = RowOffset((row - 1) * 8 + line) + firstByte;
      if (bytesPerChar == 1) {
        if (mem[at] != bits) return false;
        continue;
      }
      const unsigned wide = kWideGlyphLines[bits];
      if (mem[at] != (wide >> 8) || mem[at + 1] != (wide & 0xFF)) return false;
    }
  }
  return true;
}

bool AlreadyShown(const Display& d, int row, int col, std::string_view text) {
  if (d.mode() != kTextMode) return GlyphsShown(d, row, col, text);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int shown = d.ReadScreenChar(row, col + static_cast<int>(i));
    if (shown != static_cast<unsigned char>(text[i])) return false;
  }
  return true;
}

// Writes a text that the idle task repeats, keeping the prompt's text position.
void WriteIdleText(App& app, int row, int col, std::string_view text) {
  Display& d = app.m.display;
  // A decoded clock position may lie off the screen; such writes are dropped.
  if (row < 1 || row > kStatusRow || col < 1 || col > d.columns()) return;
  text = FitRow(d, col, text);
  if (AlreadyShown(d, row, col, text)) return;
  // The text cursor is restored so that an answer being typed goes on where it was.
  const int keepRow = d.TextCursorRow();
  const int keepCol = d.TextCursorColumn();
  d.MoveTextCursor(row, col);
  d.WriteText(text);
  d.MoveTextCursor(keepRow, keepCol);
}

void WriteClock(App& app) {
  const int pos = app.screen.clockPosition;
  // The position is stored as 128*col+row, so 1283 means row 3, column 10. A position of 0 shows
  // no clock.
  if (pos != 0) WriteIdleText(app, pos % 128, pos / 128, TimeText(app.m.clock()));
}

// Columns 29-33 and 37: lock keys, pen width, recording or acceleration off, half step.
void WriteIndicators(App& app) {
  const Keyboard& k = app.m.keyboard;
  std::string locks = "  ";
  if (k.CapsLock()) locks[0] = 'C';
  if (k.NumLock()) locks[1] = 'N';
  // Recording wins over acceleration: 'k' is shown even when acceleration is off.
  const char mode = app.macro.macroRecording ? 'k' : !app.cursor.acceleration ? 'Q' : ' ';
  WriteIdleText(app, kStatusRow, 29,
                locks + FormatPattern("##", app.loop.penWidth) + std::string(1, mode));
  WriteIdleText(app, kStatusRow, 37, app.cursor.stepYFactor == 2 ? "i" : " ");
}

}  // namespace

void WriteStatusAt(App& app, int row, int col, std::string_view text) {
  if (app.macro.statusQuiet()) return;
  Display& d = app.m.display;
  if (col > d.columns()) return;
  d.MoveTextCursor(row, col);
  d.WriteText(FitRow(d, col, text));
}

void ClearStatusField(App& app) {
  const int col = app.screen.statusColumn;
  WriteStatusAt(app, kStatusRow, col, std::string(kStatusFieldWidth, ' '));
  app.m.display.MoveTextCursor(kStatusRow, col);
}

void ClearStatusLine(App& app) {
  WriteStatusAt(app, kStatusRow, 1, std::string(40 * app.screen.screenMode - 1, ' '));
}

void ShowPosition(App& app) {
  CursorState& c = app.cursor;
  const ScreenState& s = app.screen;
  // Vertical pixels are scaled by screenRatio so both axes count alike. For example, dx 3 and dy 4
  // with ratio 1 give a distance of 5. The distance is stored even when the status is quiet.
  const double dy = (c.newCursorY - c.refY) * s.screenRatio;
  c.distance = RoundToInt(std::sqrt(std::pow(c.newCursorX - c.refX, 2) + dy * dy));
  if (app.macro.statusQuiet()) return;
  const std::string& f = s.coordFormat;
  const std::string text =
      FormatPattern(f, c.newCursorX / s.unitScale + s.originX) +
      FormatPattern(f, s.screenRatio * c.newCursorY / s.unitScale + s.originY) +
      FormatPattern(f + "#", c.distance / s.unitScale) + s.unitName;
  WriteStatusAt(app, kStatusRow, 1, text);
}

void ShowStep(App& app) {
  WriteStatusAt(app, kStatusRow, 34, FormatPattern("###", app.cursor.stepX));
}

void ShowColours(App& app) {
  if (!app.macro.statusQuiet()) {
    Display& d = app.m.display;
    const int draw = app.colour.drawColour;
    const int back = app.colour.backColour;
    d.DrawLine(kDrawSwatchX, kStripTop, kDrawSwatchX + 7, kStripBottom, draw, BoxForm::kFilledBox);
    WriteStatusAt(app, kStatusRow, 39, FormatPattern("#", draw));
    d.DrawLine(kBackSwatchX, kStripTop, kBackSwatchX + 7, kStripBottom, back, BoxForm::kFilledBox);
  }
  // Turtle strings of sketches and arrows start at the cursor.
  TurtlePen& pen = app.m.display.turtle();
  // The turtle position is set even when the status is quiet.
  pen.x = app.cursor.cursorX;
  pen.y = std::trunc(app.cursor.cursorY);
}

void ShowScreenLabel(App& app) {
  const ScreenState& s = app.screen;
  std::string label(1, HexDigit(s.screenNumber));
  // The label starts with the hex digit of the screen number. The grid screen adds its window
  // column and row, or its layer. The block and title screens replace the whole label.
  if (s.screenNumber == kGridScreen) {
    if (!app.grid.layerLabel) {
      label += std::string(" PG") + HexDigit(app.grid.windowCol) + HexDigit(app.grid.windowRow);
    } else {
      label += "L" + NumberText(app.grid.currentLayer) + (app.grid.layerMark ? "*" : "");
    }
  } else if (s.screenNumber == kBlockScreen) {
    label = " F7";
  } else if (s.screenNumber == kTitleScreen) {
    label = " Title";
  }
  app.screen.screenLabel = label;
}

void CaptureStatusStrip(App& app) {
  app.m.display.CaptureBlock(0, kStripTop, app.screen.screenWidth - 1, kStripBottom)
      .WriteWords(app.store.statusImage);
}

void UpdateCoordFormat(App& app) {
  const ScreenState& s = app.screen;
  // n counts the digits of the screen width in units; at most five '#' are used before the dot.
  // For example, width 320 at scale 1 gives n 3 and "###.##"; n of 5 or more gives no digits after
  // the dot.
  const int n = static_cast<int>(NumberText(std::trunc(s.screenWidth / s.unitScale)).size());
  app.screen.coordFormat = std::string(n, '#') + "." + std::string(n < 5 ? 5 - n : 0, '#');
}

void IdleTask(App& app) {
  WriteClock(app);
  // The clock is written on every call; the indicators only while a command is awaited, the status
  // is not quiet and no pixel colour is shown.
  if (!app.loop.waitingForCommand || app.macro.statusQuiet()) return;
  if (app.loop.pixelColourShown) return;
  WriteIndicators(app);
}

void ShowStatus(App& app) {
  if (app.macro.statusQuiet()) return;
  ClearStatusField(app);
  WriteStatusAt(app, kStatusRow, app.screen.statusColumn, app.loop.statusText);
}

std::string WaitForKey(App& app) {
  return app.m.WaitKeyIdle([&app] { IdleTask(app); });
}

// A column below 1 is raised to 1. Unlike WriteStatusAt, this writes even while a macro plays
// without display.
void WriteFitted(App& app, int row, int col, std::string_view text) {
  Display& d = app.m.display;
  col = std::max(col, 1);
  if (col > d.columns()) return;
  const auto room = static_cast<std::size_t>(d.columns() - col + 1);
  d.MoveTextCursor(row, col);
  d.WriteText(text.substr(0, std::min(room, text.size())));
}

}  // namespace tess
