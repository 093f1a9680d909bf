/*
 * Turns the adapter state held by a Display into a 640 by 200 RGB picture and saves such pictures
 * as PNG files. RenderScreen reads the mode-control register to choose text, two-colour or
 * four-colour drawing. The graphics paths build a 256-entry table that maps each video byte to its
 * 8 picture pixels. The text path draws each character cell from the PC glyphs in its attribute
 * colours and then draws the cursor. Whichever mode was drawn, the picture is then shifted by the
 * horizontal-position register, with the border colour filling the gap, and WritePng encodes it
 * through libpng's simplified API.
 */
#include "platform/cga_render.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>

#include "platform/errors.h"

namespace tess {

namespace {

// Every renderer writes into this picture size, and RgbImage defaults to the same 640 by 200.
constexpr int kWidth = 640;
constexpr int kHeight = 200;
constexpr int kTextRows = 25;

// Mode-control register bits (port 0x3D8).
constexpr std::uint8_t kHighResText = 0x01;
constexpr std::uint8_t kGraphics = 0x02;
constexpr std::uint8_t kBurstOff = 0x04;
constexpr std::uint8_t kVideoOn = 0x08;
constexpr std::uint8_t kHighResGraphics = 0x10;
constexpr std::uint8_t kBlinkEnable = 0x20;

// Colour numbers 0-15 index this table of 0xRRGGBB values; CgaColour and every renderer mask an
// index with 15 before reading it.
constexpr std::uint32_t kRgbi[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// Bit 0x02 of mode control chooses graphics; with it clear the screen is text, and the 0x01 and
// 0x10 bits then pick 80-column text or high-resolution graphics.
bool IsText(const AdapterRegisters& r) {
  return (r.modeControl & kGraphics) == 0;
}
bool IsWideText(const AdapterRegisters& r) {
  return IsText(r) && (r.modeControl & kHighResText);
}
bool IsHighResGraphics(const AdapterRegisters& r) {
  return !IsText(r) && (r.modeControl & kHighResGraphics);
}

// Colour numbers of pixel values 1-3 in the four-colour mode.
std::array<int, 4> FourColourPalette(const AdapterRegisters& r) {
  // The low nibble of colour select is the background (pixel value 0), 0x10 brightens the other
  // three and 0x20 picks the 3, 5, 7 set; with burst off the 0x20 bit is ignored. Example: colour
  // select 0x30 gives background 0, bright 8 and the second set, so {0, 11, 13, 15}.
  const int background = r.colourSelect & 15;
  const int bright = (r.colourSelect & 0x10) ? 8 : 0;
  if (r.modeControl & kBurstOff) return {background, 3 + bright, 4 + bright, 7 + bright};
  if (r.colourSelect & 0x20) return {background, 3 + bright, 5 + bright, 7 + bright};
  return {background, 2 + bright, 4 + bright, 6 + bright};
}

// The 8 picture pixels of each value of a video memory byte, so a frame is drawn
// a whole byte at a time.
using ByteColours = std::array<std::array<std::uint32_t, 8>, 256>;

// Each byte holds four pixels, each two picture pixels wide.
void FourColourBytes(const std::array<int, 4>& palette, ByteColours& table) {
  // The first pixel sits in the top two bits: byte 0x1B (00 01 10 11) gives pixel values 0, 1, 2,
  // 3 from left to right, each copied into two neighbouring picture pixels.
  for (int b = 0; b < 256; ++b) {
    for (int p = 0; p < 4; ++p) {
      const std::uint32_t c = kRgbi[palette[(b >> (6 - 2 * p)) & 3]];
      table[b][2 * p] = c;
      table[b][2 * p + 1] = c;
    }
  }
}

void TwoColourBytes(std::uint32_t on, ByteColours& table) {
  for (int b = 0; b < 256; ++b) {
    // Set bits show the colour-select colour and clear bits show black, with the most significant
    // bit leftmost.
    for (int p = 0; p < 8; ++p) table[b][p] = (b >> (7 - p)) & 1 ? on : kRgbi[0];
  }
}

void RenderBytes(const Display& d, const ByteColours& table, RgbImage& out) {
  // Each of the 200 pixel rows starts at RowOffset(y) in video memory, and each of its
  // kBytesPerRow bytes fills 8 consecutive output pixels from the table.
  const auto& mem = d.memory().bytes();
  for (int y = 0; y < kHeight; ++y) {
    const std::uint8_t* bytes = &mem[RowOffset(y)];
    std::uint32_t* line = &out.pixels[static_cast<std::size_t>(y) * kWidth];
    for (int i = 0; i < kBytesPerRow; ++i, line += 8) {
      std::copy(table[bytes[i]].begin(), table[bytes[i]].end(), line);
    }
  }
}

void RenderFourColour(const Display& d, RgbImage& out) {
  // The table is rebuilt for each frame from the current registers, so a palette change shows on
  // the next render.
  ByteColours table;
  FourColourBytes(FourColourPalette(d.registers()), table);
  RenderBytes(d, table, out);
}

void RenderTwoColour(const Display& d, RgbImage& out) {
  ByteColours table;
  // In high-resolution graphics the low nibble of colour select is the foreground colour, not a
  // background.
  TwoColourBytes(kRgbi[d.registers().colourSelect & 15], table);
  RenderBytes(d, table, out);
}

struct CellColours {
  std::uint32_t fg;
  std::uint32_t bg;
};

// The background is bits 4-6 and the foreground bits 0-3. Bit 7 either brightens the background
// (blink disabled) or blinks the character, which takes the background colour in the off phase and
// vanishes. Example: 0x9E with blink disabled gives background 1 | 8 = 9 and foreground 14.
CellColours AttributeColours(std::uint8_t attr, bool blinkEnabled, bool blinkOn) {
  int bg = (attr >> 4) & 7;
  int fg = attr & 15;
  if (!blinkEnabled) {
    bg |= (attr & 0x80) ? 8 : 0;
  } else if ((attr & 0x80) && !blinkOn) {
    fg = bg;
  }
  return {kRgbi[fg], kRgbi[bg]};
}

// Draws glyph lines first..last of one cell, each dot `dotWidth` pixels wide.
void DrawCell(RgbImage& out, int row, int col, int dotWidth, std::uint8_t ch, CellColours c,
              int first = 0, int last = 7) {
  // Cells are 8 by 8: text row r starts at pixel row r*8 and column c at pixel c*8*dotWidth, so
  // 40-column text doubles each dot.
  const auto& glyphs = PcGlyphs();
  for (int line = first; line <= last; ++line) {
    const std::uint8_t bits = glyphs[ch * 8 + line];
    std::uint32_t* px = &out.pixels[static_cast<std::size_t>(row * 8 + line) * kWidth +
                                    static_cast<std::size_t>(col * 8 * dotWidth)];
    for (int dot = 0; dot < 8; ++dot) {
      const std::uint32_t colour = (bits >> (7 - dot)) & 1 ? c.fg : c.bg;
      for (int k = 0; k < dotWidth; ++k) *px++ = colour;
    }
  }
}

// Controller registers 12 (high) and 13 (low) hold the start address in two-byte cells, and
// doubling gives the byte offset of the first cell. Example: 0x08 and 0x00 give 2048 cells, which
// is byte 4096.
std::size_t TextStart(const AdapterRegisters& r) {
  return 2 * static_cast<std::size_t>((r.controller[12] << 8) | r.controller[13]);
}

void DrawTextCursor(const Display& d, RgbImage& out, int columns, int dotWidth) {
  // The cursor row and column are 1-based; a cursor outside the 25 rows or the current columns is
  // not drawn.
  const int row = d.TextCursorRow() - 1;
  const int col = d.TextCursorColumn() - 1;
  if (row < 0 || row >= kTextRows || col < 0 || col >= columns) return;
  // The cursor is drawn in the foreground colour of the cell under it.
  const std::size_t at =
      TextStart(d.registers()) + static_cast<std::size_t>(row * columns + col) * 2;
  const std::uint32_t fg = kRgbi[d.memory().Peek(at + 1) & 15];
  DrawCell(out, row, col, dotWidth, 0xDB, {fg, fg}, d.textCursorBlock() ? 0 : 6, 7);
}

void RenderText(const Display& d, RgbImage& out, bool blinkOn) {
  const auto& r = d.registers();
  // dotWidth is 1 in 80 columns and 2 in 40 (640 / (40 * 8)).
  const int columns = IsWideText(r) ? 80 : 40;
  const int dotWidth = kWidth / (columns * 8);
  const bool blinkEnabled = r.modeControl & kBlinkEnable;
  // Cells are read in row-major order from the start address, two bytes each (character, then
  // attribute), so the 25 rows follow one another without gaps.
  std::size_t at = TextStart(r);
  for (int row = 0; row < kTextRows; ++row) {
    for (int col = 0; col < columns; ++col, at += 2) {
      const std::uint8_t ch = d.memory().Peek(at);
      const std::uint8_t attr = d.memory().Peek(at + 1);
      DrawCell(out, row, col, dotWidth, ch, AttributeColours(attr, blinkEnabled, blinkOn));
    }
  }
  // The cursor is hidden in the off phase of the blink, and it is drawn after the cells so it lies
  // over them.
  if (d.textCursorShown() && blinkOn) DrawTextCursor(d, out, columns, dotWidth);
}

// Moves the picture right by `dots` (left when negative), filling the gap with the border.
void ShiftHorizontally(RgbImage& img, int dots, std::uint32_t border) {
  // Shifts beyond the line width are clamped, so a shift of 640 or more either way fills the whole
  // line with the border.
  if (dots == 0) return;
  const int shift = std::clamp(dots, -kWidth, kWidth);
  for (int y = 0; y < kHeight; ++y) {
    auto line = img.pixels.begin() + static_cast<std::ptrdiff_t>(y) * kWidth;
    if (shift > 0) {
      // copy_backward moves the overlapping pixels right without overwriting any before they are
      // copied; the left gap of `shift` pixels then takes the border.
      std::copy_backward(line, line + (kWidth - shift), line + kWidth);
      std::fill(line, line + shift, border);
    } else {
      // For a left shift `shift` is negative: pixels from -shift onward move to the start of the
      // line, and the last -shift pixels take the border.
      std::copy(line - shift, line + kWidth, line);
      std::fill(line + (kWidth + shift), line + kWidth, border);
    }
  }
}

int HorizontalShiftDots(const AdapterRegisters& r) {
  const bool wide = IsWideText(r);
  // The reference value is 90 in 80-column text and 45 otherwise, which is what Display sets, so
  // that value gives no shift. Each unit below it moves the picture right by 8 dots in 80-column
  // text or by 16 otherwise. Example: 44 in 40-column text moves it 16 dots right, and 46 moves it
  // 16 dots left.
  const int normal = wide ? 90 : 45;
  const int dotsPerClock = wide ? 8 : 16;
  return (normal - r.controller[2]) * dotsPerClock;
}

}  // namespace

std::uint32_t CgaColour(int index) {
  return kRgbi[index & 15];
}

std::uint32_t BorderColour(const AdapterRegisters& r) {
  // High-resolution graphics and switched-off video show a black border; otherwise the border is
  // the low nibble of colour select.
  if (!(r.modeControl & kVideoOn) || IsHighResGraphics(r)) return kRgbi[0];
  return kRgbi[r.colourSelect & 15];
}

RgbImage RenderScreen(const Display& display, bool blinkOn) {
  RgbImage img;
  const auto& r = display.registers();
  // With the video bit clear, the default all-black image is returned unshifted.
  if (!(r.modeControl & kVideoOn)) return img;
  if (IsText(r)) {
    RenderText(display, img, blinkOn);
  } else if (IsHighResGraphics(r)) {
    RenderTwoColour(display, img);
  } else {
    RenderFourColour(display, img);
  }
  // The shift is applied after drawing, to whichever mode was drawn.
  ShiftHorizontally(img, HorizontalShiftDots(r), BorderColour(r));
  return img;
}

namespace {

std::vector<std::uint8_t> EncodePng(const RgbImage& image) {
  std::vector<std::uint8_t> rgb;
  rgb.reserve(image.pixels.size() * 3);
  // Pixels are split into packed R, G, B bytes, row after row, which is the layout PNG_FORMAT_RGB
  // expects with a row stride of 0.
  for (const std::uint32_t p : image.pixels) {
    rgb.push_back(static_cast<std::uint8_t>(p >> 16));
    rgb.push_back(static_cast<std::uint8_t>(p >> 8));
    rgb.push_back(static_cast<std::uint8_t>(p));
  }
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  // The first call, with no buffer, only measures the encoded size. The second writes into a
  // buffer of that size, and resize then trims it to the bytes actually used.
  if (!png_image_write_to_memory(&png, nullptr, &size, 0, rgb.data(), 0, nullptr)) {
    throw DosError(ErrorKind::kInvalidCall, std::string("PNG encoding failed: ") + png.message);
  }
  std::vector<std::uint8_t> encoded(size);
  if (!png_image_write_to_memory(&png, encoded.data(), &size, 0, rgb.data(), 0, nullptr)) {
    throw DosError(ErrorKind::kInvalidCall, std::string("PNG encoding failed: ") + png.message);
  }
  encoded.resize(size);
  return encoded;
}

}  // namespace

void WritePng(const std::filesystem::path& path, const RgbImage& image) {
  // Encoding happens before the file is opened, so an encoding failure creates no file.
  const std::vector<std::uint8_t> encoded = EncodePng(image);
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) throw DosError(ErrorKind::kWriteProtected, "cannot create " + path.string());
  const bool written = std::fwrite(encoded.data(), 1, encoded.size(), f) == encoded.size();
  // fclose is checked as well, because buffered data can fail to reach the disk only when it is
  // flushed.
  const bool closed = std::fclose(f) == 0;
  if (!written || !closed) {
    // errno is captured before the filesystem calls below can change it; a full disk maps to
    // kDiskFull and any other failure to kMediaError.
    const int err = errno;
    // A failed write leaves no half picture behind (devices such as /dev/full stay).
    std::error_code ignored;
    if (std::filesystem::is_regular_file(path, ignored)) std::filesystem::remove(path, ignored);
    throw DosError(err == ENOSPC ? ErrorKind::kDiskFull : ErrorKind::kMediaError,
                   "cannot write " + path.string());
  }
}

}  // namespace tess
