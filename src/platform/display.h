// The colour graphics adapter as the program sees it: modes, registers,
// pixels, text and the raster operations, all writing into VideoMemory.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/block_image.h"
#include "platform/video_memory.h"

namespace tess {

// Registers written by the program (ports 0x3D8, 0x3D9, 0x3D4/5).
struct AdapterRegisters {
  std::uint8_t modeControl = 0x29;
  std::uint8_t colourSelect = 0x30;
  std::array<std::uint8_t, 18> controller{};  // 6845 registers; index 2 = horizontal position
  // BIOS data byte 0x63: low byte of the controller port (0xD4 colour, 0xB4 mono).
  std::uint8_t biosPortLow = 0xD4;
};

enum class BoxForm { kLine, kBox, kFilledBox };

// Combining modes of PlaceBlock.
enum class PlaceMode { kReplace, kInverse, kOr, kAnd, kXor };

// Turtle state kept between RunTurtle calls, as the original interpreter did.
struct TurtlePen {
  double x = 0;
  double y = 0;
  int colour = -1;  // -1: highest colour of the mode
  int angleQuarters = 0;
  double scale = 4;  // S n: n/4 pixel a unit; default S4 = 1 pixel
};

class Display {
 public:
  explicit Display(VideoMemory& memory);

  // --- modes and registers ---
  void SetScreenMode(int mode);  // 0 text, 1 = 320x200x4, 2 = 640x200x2
  void SetTextScreen(int columns, int page);
  void SetTextColours(int fg, int bg = -1);
  void ClearScreen();
  void SetColours(int background, int palette = -1);  // either may be -1 (left alone)
  void WriteModeControl(std::uint8_t v);
  void WriteColourSelect(std::uint8_t v);
  void WriteDisplayController(int index, std::uint8_t v);
  int mode() const { return mode_; }
  int textColumns() const { return textColumns_; }
  int textPage() const { return textPage_; }
  const AdapterRegisters& registers() const { return regs_; }
  VideoMemory& memory() { return mem_; }
  const VideoMemory& memory() const { return mem_; }

  // --- pixels and raster operations (graphics modes) ---
  int width() const { return mode_ == kFourColourMode ? 320 : 640; }
  int highestColour() const { return mode_ == kFourColourMode ? 3 : 1; }
  void PlotPoint(int x, int y, int colour = -1);
  int ReadPoint(int x, int y) const;  // -1 off screen
  void DrawLine(int x1, int y1, int x2, int y2, int colour = -1, BoxForm form = BoxForm::kLine);
  void DrawLineFromLast(int x2, int y2, int colour = -1, BoxForm form = BoxForm::kLine);
  // Angles in radians counter-clockwise; a negative angle also draws the radius to that end.
  void DrawEllipse(int cx, int cy, double r, int colour = -1, double start = 0,
                   double end = 6.283185307179586, double ratio = -1);
  void FloodFill(int x, int y, int paint = -1, int border = -1);
  // Tiled paint with an 8-pixel-wide pattern (rows of bytes); background of the tile optional.
  void FloodFillTile(int x, int y, std::string_view tile, int border = -1);
  // The pixels of the box between two corners (given in either order).
  BlockImage CaptureBlock(int x1, int y1, int x2, int y2);
  // The block must lie wholly on the screen; in the 4-colour mode an odd bit of width is dropped.
  void PlaceBlock(int x, int y, const BlockImage& image, PlaceMode mode = PlaceMode::kXor);
  int lastX() const { return lastX_; }
  int lastY() const { return lastY_; }
  void SetLastPoint(int x, int y) {
    lastX_ = x;
    lastY_ = y;
  }
  TurtlePen& turtle() { return pen_; }
  void RunTurtle(std::string_view commands);

  // --- text ---
  void MoveTextCursor(int row, int col);
  void SetTextCursorShown(bool shown, bool block = false);
  bool textCursorShown() const { return cursorShown_; }
  bool textCursorBlock() const { return cursorBlock_; }
  int TextCursorRow() const { return row_; }
  int TextCursorColumn() const { return col_; }
  // Writes at the text position and advances; wraps to the next row, scrolls rows 1-24.
  void WriteText(std::string_view s);
  void NewLine();  // carriage return and line feed of a printed line
  // Text mode only: at the cursor, grey on black, no wrap or scrolling.
  void WriteTextDirect(std::string_view s);
  int ReadScreenChar(int row, int col) const;
  int columns() const { return mode_ == kTextMode ? textColumns_ : 40 * mode_; }

  std::uint8_t PeekBios(int offset) const;

 private:
  void PutChar(int row, int col, unsigned char c);
  void ScrollUp();
  std::size_t TextCellOffset(int row, int col) const;

  VideoMemory& mem_;
  AdapterRegisters regs_;
  int mode_ = 0;
  int textColumns_ = 80;
  int textPage_ = 0;
  int textFg_ = 7;
  int textBg_ = 0;
  int row_ = 1;
  int col_ = 1;
  bool cursorShown_ = false;
  bool cursorBlock_ = false;
  int lastX_ = 0;
  int lastY_ = 0;
  TurtlePen pen_;
  // Glyph codes written in graphics modes, so ReadScreenChar can read them back.
  std::array<std::uint8_t, 25 * 80> graphicsChars_{};
};

// The 8x8 glyphs of the PC character set (code page 437), 8 bytes a glyph.
const std::array<std::uint8_t, 256 * 8>& PcGlyphs();

}  // namespace tess
