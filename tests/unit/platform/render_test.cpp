/*
 * Checks how the emulated video state becomes a 640 by 200 RGB picture and how that picture is
 * saved as a PNG. Each RenderTest owns a VideoMemory and a Display bound to it. A test sets a
 * graphics mode or text screen on the Display, writes bytes into memory, programs the mode, colour
 * and controller registers, then calls RenderScreen and samples pixels through At. Parameterised
 * suites cover palette register combinations, cursor states and horizontal shifts. PngTest writes
 * into a temporary folder, reads the file back with libpng's simplified API, and checks the
 * DosError codes raised on failure.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <array>
#include <filesystem>
#include <optional>

#include "platform/cga_render.h"
#include "platform/errors.h"
#include "temp_dir.h"

namespace tess {
namespace {

// The values are 0xRRGGBB and equal CgaColour entries 0, 1, 7, 14, 15 and 9, so tests can compare
// sampled pixels without calling CgaColour.
constexpr std::uint32_t kBlack = 0x000000, kBlue = 0x0000AA, kGrey = 0xAAAAAA, kYellow = 0xFFFF55,
                        kWhite = 0xFFFFFF, kBrightBlue = 0x5555FF;

// Reads the picture in row-major order, 640 pixels to a row, so (8, 7) is element 7 * 640 + 8 =
// 4488. y is widened before the multiply.
std::uint32_t At(const RgbImage& img, int x, int y) {
  return img.pixels[static_cast<std::size_t>(y) * 640 + x];
}

class RenderTest : public ::testing::Test {
 protected:
  // Writes every byte through raw(), which bypasses Poke, so Touch is called after the bulk fill.
  void Fill(std::uint8_t v) {
    mem.raw().fill(v);
    mem.Touch();
  }
  // Puts a character and attribute into the cell (row, col) of the shown text page.
  void PutCell(int row, int col, std::uint8_t ch, std::uint8_t attr, std::size_t pageStart = 0) {
    // Rows and columns are 1-based and each cell takes two bytes, character then attribute. For
    // example, (3, 5) lands at ((2 * 80) + 4) * 2 = 328 bytes past pageStart.
    const std::size_t at = pageStart + static_cast<std::size_t>((row - 1) * 80 + (col - 1)) * 2;
    mem.Poke(at, ch);
    mem.Poke(at + 1, attr);
  }
  // mem is declared before d, so it is constructed first and is ready when d binds to it.
  VideoMemory mem;
  Display d{mem};
};

// The palette follows RGBI order with 0xAA per lit channel and 0x55 added for intensity, except
// that colour 6 has its green halved to 0x55, giving brown instead of 0xAAAA00.
TEST(CgaColourTest, SixteenRgbiColoursWithBrown) {
  const std::array<std::uint32_t, 16> expected = {
      0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
      0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(CgaColour(i), expected[i]) << i;
}

// One row of register inputs and the colour numbers that pixel values 0 to 3 must take.
struct PaletteCase {
  std::uint8_t modeControl;
  std::uint8_t colourSelect;
  std::array<int, 4> colours;  // colour numbers of pixel values 0-3
};

class FourColourPalette : public RenderTest, public ::testing::WithParamInterface<PaletteCase> {};

TEST_P(FourColourPalette, PixelValuesTakeThePaletteColours) {
  const auto& c = GetParam();
  d.SetScreenMode(1);
  // Four-colour pixels are two image dots wide, so value v is checked at image x 2v and 2v+1
  // below.
  for (int x = 0; x < 4; ++x) mem.SetPixel(1, x, 7, x);
  d.WriteModeControl(c.modeControl);
  d.WriteColourSelect(c.colourSelect);
  const RgbImage img = RenderScreen(d);
  for (int v = 0; v < 4; ++v) {
    EXPECT_EQ(At(img, 2 * v, 7), CgaColour(c.colours[v])) << "value " << v;
    EXPECT_EQ(At(img, 2 * v + 1, 7), CgaColour(c.colours[v])) << "value " << v;
  }
}

// The low nibble of the colour select gives the colour of value 0. Bit 4 adds 8 to the other
// three, and bit 5 chooses green/red/brown or cyan/magenta/white. Setting mode-control bit 2
// switches to cyan/red/white whatever bit 5 says. For example, 0x11 gives background 1, then 2+8,
// 4+8 and 6+8.
INSTANTIATE_TEST_SUITE_P(
    Registers, FourColourPalette,
    ::testing::Values(PaletteCase{0x0A, 0x00, {0, 2, 4, 6}},     // green, red, brown
                      PaletteCase{0x0A, 0x11, {1, 10, 12, 14}},  // bright, blue background
                      PaletteCase{0x0A, 0x20, {0, 3, 5, 7}},     // cyan, magenta, white
                      PaletteCase{0x2A, 0x3F, {15, 11, 13, 15}},
                      PaletteCase{0x0E, 0x00, {0, 3, 4, 7}},  // burst off: cyan, red, white
                      PaletteCase{0x0E, 0x24, {4, 3, 4, 7}},  // ... whatever the palette bit
                      PaletteCase{0x0E, 0x10, {0, 11, 12, 15}}));

// Mode control 0x1A selects one dot per bit. The byte 00011011 is read from bit 7 down as
// 0,0,0,1,1,0,1,1, and lit dots take colour 1 from the colour select. Row 0 stays black, and so
// does the border.
TEST_F(RenderTest, SixHundredFortyDotViewShowsEachBitAsADotOnBlack) {
  d.SetScreenMode(1);
  mem.Poke(RowOffset(1), 0b00011011);  // pixel values 0, 1, 2, 3 on an odd row
  d.WriteModeControl(0x1A);
  d.WriteColourSelect(0x11);  // bits 0-3 now give the colour of lit dots
  const RgbImage img = RenderScreen(d);
  const std::array<std::uint32_t, 8> dots = {kBlack, kBlack, kBlack, kBlue,
                                             kBlue,  kBlack, kBlue,  kBlue};
  for (int x = 0; x < 8; ++x) EXPECT_EQ(At(img, x, 1), dots[x]) << x;
  EXPECT_EQ(At(img, 0, 0), kBlack);
  EXPECT_EQ(BorderColour(d.registers()), kBlack);
}

// Mode 2 memory with mode control 10 (bit 4 clear) is read as two-bit pixels. The pairs 11, 10,
// 01, 00 give values 3, 2, 1, 0, which palette 0x20 maps to colours 7, 5, 3 and background 0.
TEST_F(RenderTest, TwoColourPictureSeenAsFourColourPixels) {
  d.SetScreenMode(2);
  mem.Poke(RowOffset(0), 0b11100100);  // dot pairs read as values 3, 2, 1, 0
  d.WriteModeControl(10);
  d.WriteColourSelect(0x20);
  const RgbImage img = RenderScreen(d);
  EXPECT_EQ(At(img, 0, 0), CgaColour(7));
  EXPECT_EQ(At(img, 2, 0), CgaColour(5));
  EXPECT_EQ(At(img, 4, 0), CgaColour(3));
  EXPECT_EQ(At(img, 6, 0), CgaColour(0));
}

// Clearing bit 3 of the mode control (0x2A becomes 0x22) blanks both the picture and the border,
// although the colour select asks for a blue border.
TEST_F(RenderTest, VideoOffShowsBlack) {
  d.SetScreenMode(1);
  Fill(0xFF);
  d.WriteColourSelect(0x01);
  d.WriteModeControl(0x2A & ~0x08);
  const RgbImage img = RenderScreen(d);
  for (const std::uint32_t p : img.pixels) ASSERT_EQ(p, kBlack);
  EXPECT_EQ(BorderColour(d.registers()), kBlack);
}

// In attribute 0x1E, the high nibble 1 is a blue background and the low nibble E is a yellow
// foreground. Cell (1, 2) starts at x = 8, so (8, 7) lies in the blank cell.
TEST_F(RenderTest, TextAttributesGiveForegroundAndBackground) {
  d.SetTextScreen(80, 0);
  PutCell(1, 1, 0xDB, 0x1E);  // full block: yellow
  PutCell(1, 2, ' ', 0x1E);   // blank: blue background
  const RgbImage img = RenderScreen(d);
  EXPECT_EQ(At(img, 0, 0), kYellow);
  EXPECT_EQ(At(img, 8, 7), kBlue);
}

// Attribute 0x9E has bit 7 set. With blink enabled, the second RenderScreen argument is the blink
// phase: the glyph shows in phase true and only its background shows in phase false. With blink
// disabled, bit 7 instead turns background 1 into 9.
TEST_F(RenderTest, BitSevenBlinksOrBrightensTheBackground) {
  d.SetTextScreen(80, 0);
  PutCell(1, 1, 0xDB, 0x9E);
  d.WriteModeControl(0x29);  // blink enabled
  EXPECT_EQ(At(RenderScreen(d, true), 0, 0), kYellow);
  EXPECT_EQ(At(RenderScreen(d, false), 0, 0), kBlue);
  PutCell(1, 1, ' ', 0x9E);
  d.WriteModeControl(0x09);  // blink disabled: bright background instead
  EXPECT_EQ(At(RenderScreen(d, false), 0, 0), kBrightBlue);
}

// Glyph rows come from PcGlyphs at character * 8 + line, with bit 7 as the leftmost dot. In 40
// columns, dotWidth = 80 / 40 = 2, so each dot covers two image dots. Attribute 0x07 makes lit
// dots grey on black.
TEST_F(RenderTest, GlyphDotsAreDoubledInFortyColumns) {
  const auto& glyphs = PcGlyphs();
  for (const int columns : {40, 80}) {
    d.SetTextScreen(columns, 0);
    mem.Poke(0, 'A');
    mem.Poke(1, 0x07);
    const RgbImage img = RenderScreen(d);
    const int dotWidth = 80 / columns;
    for (int line = 0; line < 8; ++line) {
      for (int x = 0; x < 8 * dotWidth; ++x) {
        const bool lit = (glyphs['A' * 8 + line] >> (7 - x / dotWidth)) & 1;
        ASSERT_EQ(At(img, x, line), lit ? kGrey : kBlack) << columns << " " << line << " " << x;
      }
    }
  }
}

// Registers 12 and 13 hold the high and low bytes of the start address counted in words. Page 1
// begins at byte 4096, which is word 2048, so register 12 gets 8 and register 13 gets 0.
TEST_F(RenderTest, StartAddressChoosesThePageShown) {
  d.SetTextScreen(80, 0);
  PutCell(1, 1, 0xDB, 0x0F);        // page 0
  PutCell(1, 1, 0xDB, 0x0E, 4096);  // page 1
  EXPECT_EQ(At(RenderScreen(d), 0, 0), kWhite);
  d.WriteDisplayController(12, 2048 >> 8);  // page 1 starts at word 2048
  d.WriteDisplayController(13, 0);
  EXPECT_EQ(At(RenderScreen(d), 0, 0), kYellow);
}

struct CursorCase {
  bool shown;
  bool block;
  bool blinkOn;
  int firstLitLine;  // 8 = no cursor
};

class TextCursor : public RenderTest, public ::testing::WithParamInterface<CursorCase> {};

TEST_P(TextCursor, DrawnAsUnderlineOrBlockInTheBlinkPhase) {
  const auto& c = GetParam();
  d.SetTextScreen(80, 0);
  PutCell(3, 5, ' ', 0x07);
  d.MoveTextCursor(3, 5);
  d.SetTextCursorShown(c.shown, c.block);
  const RgbImage img = RenderScreen(d, c.blinkOn);
  for (int line = 0; line < 8; ++line) {
    const std::uint32_t expected = line >= c.firstLitLine ? kGrey : kBlack;
    for (int x = 32; x < 40; ++x) ASSERT_EQ(At(img, x, 16 + line), expected) << line;
  }
  EXPECT_EQ(At(img, 40, 23), kBlack);  // the next cell is untouched
}

INSTANTIATE_TEST_SUITE_P(States, TextCursor,
                         ::testing::Values(CursorCase{true, false, true, 6},
                                           CursorCase{true, true, true, 0},
                                           CursorCase{true, true, false, 8},
                                           CursorCase{false, true, true, 8}));

// A borderFrom above borderTo, as in {1, 0}, is an empty range, meaning no border dots at all.
struct ShiftCase {
  bool text80;
  int position;    // horizontal-position register
  int borderFrom;  // first and last dot showing the border
  int borderTo;
};

class HorizontalShift : public RenderTest, public ::testing::WithParamInterface<ShiftCase> {};

// Colour select 0x31 gives blue border 1 and turns value 3 into colour 15 through the palette and
// bright bits. In text mode, 0x01 gives the blue border and each cell is a white block with
// attribute 0x0F.
TEST_P(HorizontalShift, UncoveredStripShowsTheBorder) {
  const auto& c = GetParam();
  if (c.text80) {
    d.SetTextScreen(80, 0);
    for (std::size_t i = 0; i < 4000; i += 2) {
      mem.Poke(i, 0xDB);
      mem.Poke(i + 1, 0x0F);
    }
  } else {
    d.SetScreenMode(1);
    Fill(0xFF);  // every pixel colour 3
  }
  d.WriteColourSelect(c.text80 ? 0x01 : 0x31);  // blue border, white picture
  d.WriteDisplayController(2, static_cast<std::uint8_t>(c.position));
  const RgbImage img = RenderScreen(d);
  for (int y : {0, 199}) {
    for (int x = 0; x < 640; ++x) {
      const bool border = x >= c.borderFrom && x <= c.borderTo;
      ASSERT_EQ(At(img, x, y), border ? kBlue : kWhite) << x;
    }
  }
}

// For four-colour pictures, 45 is the normal value and each step moves the picture 16 dots: 44
// uncovers 0 to 15 and 42 uncovers 0 to 47. In 80-column text, 90 is normal and a step is 8 dots,
// so 92 uncovers 624 to 639.
INSTANTIATE_TEST_SUITE_P(Registers, HorizontalShift,
                         ::testing::Values(ShiftCase{false, 45, 1, 0},  // normal: no border
                                           ShiftCase{false, 44, 0, 15},
                                           ShiftCase{false, 46, 624, 639},
                                           ShiftCase{false, 42, 0, 47},
                                           ShiftCase{false, 0, 0, 639},  // pushed out whole
                                           ShiftCase{true, 90, 1, 0}, ShiftCase{true, 89, 0, 7},
                                           ShiftCase{true, 92, 624, 639}));

// The TempDir sits in an optional so it is created in SetUp and removed in TearDown, around each
// test.
class PngTest : public ::testing::Test {
 protected:
  void SetUp() override {
    temp.emplace("tess-png");
    dir = temp->path();
  }
  void TearDown() override { temp.reset(); }
  std::optional<tess::test::TempDir> temp;
  std::filesystem::path dir;
};

TEST_F(PngTest, WritesEightBitRgbThatReadsBackExactly) {
  RgbImage img;
  for (std::size_t i = 0; i < img.pixels.size(); ++i)
    img.pixels[i] = CgaColour(static_cast<int>(i % 17));
  const auto path = dir / "SCRN0001.PNG";
  WritePng(path, img);

  // The simplified libpng API requires a zeroed png_image with version set before begin_read.
  // PNG_FORMAT_RGB means three bytes a pixel with no alpha.
  png_image in{};
  in.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&in, path.c_str())) << in.message;
  EXPECT_EQ(in.width, 640u);
  EXPECT_EQ(in.height, 200u);
  EXPECT_EQ(in.format, static_cast<png_uint_32>(PNG_FORMAT_RGB));
  std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(in));
  // A row stride of 0 means tightly packed rows, and the null arguments mean no background and no
  // colour map.
  ASSERT_TRUE(png_image_finish_read(&in, nullptr, rgb.data(), 0, nullptr)) << in.message;
  for (std::size_t i = 0; i < img.pixels.size(); ++i) {
    // Repacks the three bytes into 0xRRGGBB so they can be compared with the source pixel.
    const std::uint32_t p = (rgb[3 * i] << 16) | (rgb[3 * i + 1] << 8) | rgb[3 * i + 2];
    ASSERT_EQ(p, img.pixels[i]) << i;
  }
}

// The parent folder does not exist, so opening the output must fail and raise code 70.
TEST_F(PngTest, UnwritablePathRaisesKind70) {
  try {
    WritePng(dir / "no_such_folder" / "X.PNG", RgbImage{});
    FAIL() << "no error raised";
  } catch (const DosError& e) {
    EXPECT_EQ(e.code(), 70);
  }
}

TEST_F(PngTest, FullDiskRaisesKind61) {
  // /dev/full lets itself be opened but fails every write, which stands in for a full disk. The
  // test is skipped where that device is missing.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  try {
    WritePng("/dev/full", RgbImage{});
    FAIL() << "no error raised";
  } catch (const DosError& e) {
    EXPECT_EQ(e.code(), 61);
  }
  // The device must still exist, so a failed write has not removed or replaced the target.
  EXPECT_TRUE(std::filesystem::exists("/dev/full"));
}

}  // namespace
}  // namespace tess
