/*
 * Keeps the simulated adapter's registers and video memory in step with screen modes, text output
 * and scrolling. SetScreenMode and SetTextScreen set the register values the renderer reads, and
 * either can clear the screen. In text mode, text goes into character and attribute pairs. In
 * graphics modes it is drawn as glyph dots into the pixel rows, and graphicsChars_ keeps the
 * characters so ReadScreenChar can return them. The cursor position row_/col_ advances through
 * WriteText and wraps with NewLine, which scrolls rows 1-24 while row 25 stays in place.
 */
#include "platform/display.h"

#include <algorithm>
#include <cstring>

#include "platform/errors.h"
#include "platform/glyph_bits.h"

namespace tess {

namespace {

// Every glyph line of mode 1 as its two screen bytes (each dot two bits wide).
const std::array<std::array<std::uint8_t, 2>, 256 * 8>& WideGlyphBytes() {
  // The table is built once, on first use. Entry char * 8 + line holds that glyph line widened
  // through kWideGlyphLines and split high byte first, so the left dots land in the first screen
  // byte.
  static const auto table = [] {
    std::array<std::array<std::uint8_t, 2>, 256 * 8> t{};
    const auto& glyphs = PcGlyphs();
    for (std::size_t i = 0; i < t.size(); ++i) {
      const std::uint16_t wide = kWideGlyphLines[glyphs[i]];
      t[i] = {static_cast<std::uint8_t>(wide >> 8), static_cast<std::uint8_t>(wide & 0xFF)};
    }
    return t;
  }();
  return table;
}

// The glyphs of characters side by side on text row `row` of a graphics mode,
// from column `col`: two bytes a character in mode 1, one in mode 2.
void DrawGlyphRun(std::uint8_t* video, int mode, int row, int col, std::string_view text) {
  const int bytesPerChar = mode == kFourColourMode ? 2 : 1;
  const auto* chars = reinterpret_cast<const unsigned char*>(text.data());
  for (int line = 0; line < 8; ++line) {
    // row and col are 1-based, and text row r covers pixel rows (r-1)*8 to (r-1)*8+7, each found
    // through RowOffset. The run is not wrapped, so callers must keep it within the row.
    std::uint8_t* out = video + RowOffset((row - 1) * 8 + line) + (col - 1) * bytesPerChar;
    if (bytesPerChar == 1) {
      const auto& glyphs = PcGlyphs();
      for (std::size_t i = 0; i < text.size(); ++i) out[i] = glyphs[chars[i] * 8 + line];
      continue;
    }
    const auto& wide = WideGlyphBytes();
    for (std::size_t i = 0; i < text.size(); ++i) {
      std::memcpy(out + 2 * i, wide[chars[i] * 8 + line].data(), 2);
    }
  }
}

constexpr int kTextRows = 25;
constexpr int kScrollRows = 24;  // row 25 stays put when the screen scrolls

std::uint8_t ModeControlFor(int mode, int columns) {
  // Read with the renderer's mode-control bits, 0x2A is graphics with video on and blink enabled,
  // and 0x1E is graphics with video on, burst off and high resolution. The text values 0x29 and
  // 0x28 differ only in the 0x01 bit for 80 columns.
  if (mode == kFourColourMode) return 0x2A;
  if (mode == kTwoColourMode) return 0x1E;
  return columns == 80 ? 0x29 : 0x28;
}

}  // namespace

Display::Display(VideoMemory& memory) : mem_(memory) {
  SetScreenMode(kTextMode);
}

void Display::SetScreenMode(int mode) {
  // An out-of-range mode clamps to the nearest one. Graphics modes fix the columns at 40 * mode,
  // which is 40 in mode 1 and 80 in mode 2; text mode keeps the column count it had.
  mode_ = std::clamp(mode, kTextMode, kTwoColourMode);
  if (mode_ != kTextMode) textColumns_ = 40 * mode_;
  textPage_ = 0;
  regs_.modeControl = ModeControlFor(mode_, textColumns_);
  // For the renderer, 0x30 gives colours 11, 13 and 15 on black in four-colour mode, and 0x0F
  // gives foreground colour 15 in two-colour mode.
  regs_.colourSelect = mode_ == kTwoColourMode ? 0x0F : (mode_ == kFourColourMode ? 0x30 : 0x00);
  regs_.controller.fill(0);
  // These are the reference values of HorizontalShiftDots, so the new mode is drawn unshifted.
  regs_.controller[2] = (mode_ == kTextMode && textColumns_ == 80) ? 90 : 45;
  textFg_ = 7;
  textBg_ = 0;
  cursorShown_ = false;
  // The last point and the pen both start at x = width() / 2, y = 100.
  lastX_ = width() / 2;
  lastY_ = 100;
  pen_ = TurtlePen{};
  pen_.x = lastX_;
  pen_.y = lastY_;
  ClearScreen();
}

void Display::SetTextScreen(int columns, int page) {
  // Only a change of mode or width clears the screen; switching pages keeps each page's contents.
  const bool changed = mode_ != kTextMode || columns != textColumns_;
  mode_ = 0;
  textColumns_ = columns == 40 ? 40 : 80;
  // A page is 2048 bytes at 40 columns and 4096 at 80, so 8 or 4 pages fill the same 16 KB; an
  // out-of-range page number clamps.
  const int pages = textColumns_ == 40 ? 8 : 4;
  textPage_ = std::clamp(page, 0, pages - 1);
  regs_.modeControl = ModeControlFor(0, textColumns_);
  regs_.colourSelect = 0;
  regs_.controller[2] = textColumns_ == 80 ? 90 : 45;
  // The start address is counted in two-byte cells. Page 3 at 80 columns is 6144 cells, written as
  // 0x18 to register 12 and 0x00 to register 13, and the renderer's TextStart doubles it back to
  // byte 12288.
  const int startWords = textPage_ * (textColumns_ == 40 ? 1024 : 2048);
  regs_.controller[12] = static_cast<std::uint8_t>(startWords >> 8);
  regs_.controller[13] = static_cast<std::uint8_t>(startWords & 0xFF);
  if (changed) {
    ClearScreen();
  }
  mem_.Touch();
}

void Display::SetTextColours(int fg, int bg) {
  // A negative argument leaves that colour as it was. The foreground keeps its bit 16, which
  // PutChar turns into the attribute's blink bit.
  if (fg >= 0) textFg_ = fg & 31;
  if (bg >= 0) textBg_ = bg & 7;
}

void Display::ClearScreen() {
  if (mode_ != kTextMode) {
    mem_.Clear();
    graphicsChars_.fill(0);
  } else {
    // Text mode clears only the current page, to spaces in the current colours without the blink
    // bit. Graphics modes clear all of video memory and the recorded characters.
    const std::size_t pageBytes = textColumns_ == 40 ? 2048 : 4096;
    const std::size_t base = static_cast<std::size_t>(textPage_) * pageBytes;
    auto& raw = mem_.raw();
    const auto attr = static_cast<std::uint8_t>((textBg_ << 4) | (textFg_ & 15));
    for (std::size_t i = 0; i < pageBytes; i += 2) {
      raw[base + i] = ' ';
      raw[base + i + 1] = attr;
    }
    mem_.Touch();
  }
  // Both paths put the cursor back at row 1, column 1.
  row_ = 1;
  col_ = 1;
}

void Display::SetColours(int background, int palette) {
  if (mode_ == kFourColourMode) {
    if (background >= 0) {
      // The palette bit 0x20 is kept, and background values 16-31 also set 0x10, which is the
      // renderer's bright bit. Example: SetColours(17, -1) with the palette bit set gives 0x31,
      // drawn as background 1 with colours 11, 13 and 15.
      regs_.colourSelect = static_cast<std::uint8_t>((regs_.colourSelect & 0x20) |
                                                     (background & 15) | (background & 16));
    }
    if (palette >= 0) {
      // Only bit 0 of palette counts, and it is stored as 0x20.
      regs_.colourSelect =
          static_cast<std::uint8_t>((regs_.colourSelect & 0x1F) | ((palette & 1) << 5));
    }
  } else if (mode_ == kTwoColourMode && background >= 0) {
    regs_.colourSelect = static_cast<std::uint8_t>(background & 15);
  } else if (mode_ == kTextMode && background >= 0) {
    regs_.colourSelect = static_cast<std::uint8_t>(background & 15);
  }
  mem_.Touch();
}

void Display::WriteModeControl(std::uint8_t v) {
  regs_.modeControl = v;
  mem_.Touch();
}

void Display::WriteColourSelect(std::uint8_t v) {
  regs_.colourSelect = v;
  mem_.Touch();
}

void Display::WriteDisplayController(int index, std::uint8_t v) {
  // Only indices inside the controller array are accepted; any other index raises kInvalidCall.
  if (index < 0 || index >= static_cast<int>(regs_.controller.size())) {
    throw DosError(ErrorKind::kInvalidCall);
  }
  regs_.controller[index] = v;
  mem_.Touch();
}

void Display::MoveTextCursor(int row, int col) {
  // Rows run 1-25 and columns run from 1 to the current width; a position outside that raises
  // kInvalidCall.
  if (row < 1 || row > kTextRows || col < 1 || col > columns()) {
    throw DosError(ErrorKind::kInvalidCall);
  }
  row_ = row;
  col_ = col;
}

void Display::SetTextCursorShown(bool shown, bool block) {
  cursorShown_ = shown;
  cursorBlock_ = block;
  mem_.Touch();
}

std::size_t Display::TextCellOffset(int row, int col) const {
  const std::size_t pageBytes = textColumns_ == 40 ? 2048 : 4096;
  // Example: at 80 columns, page 1, row 2, column 1 gives 4096 + 80 * 2 = 4256.
  return static_cast<std::size_t>(textPage_) * pageBytes +
         static_cast<std::size_t>(((row - 1) * textColumns_ + (col - 1)) * 2);
}

void Display::PutChar(int row, int col, unsigned char c) {
  if (mode_ == kTextMode) {
    auto& raw = mem_.raw();
    const std::size_t at = TextCellOffset(row, col);
    raw[at] = c;
    // Bit 16 of the foreground becomes the blink bit 0x80, the background goes in bits 4-6 and the
    // foreground's low nibble in bits 0-3. Example: foreground 30 and background 1 give 0x80 |
    // 0x10 | 14 = 0x9E.
    raw[at + 1] =
        static_cast<std::uint8_t>(((textFg_ & 16) << 3) | (textBg_ << 4) | (textFg_ & 15));
    mem_.Touch();
    return;
  }
  // Graphics characters are recorded on a grid 80 cells wide whatever the column count, so
  // 40-column mode uses only the left half of each row.
  graphicsChars_[static_cast<std::size_t>((row - 1) * 80 + (col - 1))] = c;
  const char ch = static_cast<char>(c);
  DrawGlyphRun(mem_.raw().data(), mode_, row, col, std::string_view(&ch, 1));
  mem_.Touch();
}

void Display::ScrollUp() {
  auto& raw = mem_.raw();
  if (mode_ == kTextMode) {
    const std::size_t rowBytes = static_cast<std::size_t>(textColumns_) * 2;
    const std::size_t base = TextCellOffset(1, 1);
    // memmove is needed because the source and destination overlap: rows 2-24 move up to rows
    // 1-23, and row 24 is then blanked. Row 25 lies outside the moved range.
    std::memmove(&raw[base], &raw[base + rowBytes], rowBytes * (kScrollRows - 1));
    for (int c = 1; c <= textColumns_; ++c) {
      const std::size_t at = TextCellOffset(kScrollRows, c);
      raw[at] = ' ';
      raw[at + 1] = static_cast<std::uint8_t>((textBg_ << 4) | (textFg_ & 15));
    }
  } else {
    // Pixel rows are copied one at a time through RowOffset. Rows 8-191 move up by one text row
    // and rows 184-191 are zeroed, leaving text row 25 (pixel rows 192-199) as it was.
    for (int y = 0; y < (kScrollRows - 1) * 8; ++y) {
      std::memcpy(&raw[RowOffset(y)], &raw[RowOffset(y + 8)], kBytesPerRow);
    }
    for (int y = (kScrollRows - 1) * 8; y < kScrollRows * 8; ++y) {
      std::memset(&raw[RowOffset(y)], 0, kBytesPerRow);
    }
    // The recorded characters scroll the same way, so ReadScreenChar keeps matching the picture.
    std::memmove(&graphicsChars_[0], &graphicsChars_[80], 80 * (kScrollRows - 1));
    std::fill_n(&graphicsChars_[80 * (kScrollRows - 1)], 80, 0);
  }
  mem_.Touch();
}

void Display::NewLine() {
  col_ = 1;
  // Beyond row 24 the screen scrolls and the cursor stays on row 24.
  if (row_ < kScrollRows) {
    ++row_;
  } else {
    ScrollUp();
    row_ = kScrollRows;
  }
}

void Display::WriteText(std::string_view s) {
  while (!s.empty()) {
    // Wrapping happens only before the next character is written, so text that ends exactly at the
    // last column leaves col_ one past it. On row 25 the cursor is held on the last column, and
    // each further character overwrites that cell.
    if (col_ > columns()) {
      if (row_ == kTextRows) {
        col_ = columns();  // the status row never scrolls the screen
      } else {
        NewLine();
      }
    }
    if (mode_ == kTextMode) {
      PutChar(row_, col_, static_cast<unsigned char>(s.front()));
      ++col_;
      s.remove_prefix(1);
      continue;
    }
    // As far as the row goes, drawn a glyph line at a time.
    const std::string_view run = s.substr(0, static_cast<std::size_t>(columns() - col_ + 1));
    std::copy(run.begin(), run.end(),
              graphicsChars_.begin() + static_cast<std::ptrdiff_t>((row_ - 1) * 80 + col_ - 1));
    DrawGlyphRun(mem_.raw().data(), mode_, row_, col_, run);
    mem_.Touch();
    col_ += static_cast<int>(run.size());
    s.remove_prefix(run.size());
  }
}

void Display::WriteTextDirect(std::string_view s) {
  // Writes in foreground 7 on background 0 without wrapping, so characters past the end of the row
  // are dropped; the caller's colours are restored afterwards.
  const int fg = textFg_;
  const int bg = textBg_;
  textFg_ = 7;
  textBg_ = 0;
  for (const char ch : s) {
    if (col_ > columns()) break;
    PutChar(row_, col_, static_cast<unsigned char>(ch));
    ++col_;
  }
  textFg_ = fg;
  textBg_ = bg;
}

int Display::ReadScreenChar(int row, int col) const {
  if (row < 1 || row > kTextRows || col < 1 || col > columns()) {
    throw DosError(ErrorKind::kInvalidCall);
  }
  if (mode_ == kTextMode) return mem_.Peek(TextCellOffset(row, col));
  const int c = graphicsChars_[static_cast<std::size_t>((row - 1) * 80 + (col - 1))];
  // Zero marks a cell with no character drawn in it, either cleared or scrolled in, and it reads
  // as a space.
  return c == 0 ? ' ' : c;
}

std::uint8_t Display::PeekBios(int offset) const {
  // Only offsets 0x63 and 0x49 are answered, and any other offset reads 0. Offset 0x49 gives 3 for
  // 80-column text, 1 for 40-column text, 4 in four-colour graphics and 6 in two-colour graphics.
  if (offset == 0x63) return regs_.biosPortLow;
  if (offset == 0x49)
    return static_cast<std::uint8_t>(mode_ == kTextMode ? (textColumns_ == 80 ? 3 : 1)
                                                        : (mode_ == kFourColourMode ? 4 : 6));
  return 0;
}

}  // namespace tess
