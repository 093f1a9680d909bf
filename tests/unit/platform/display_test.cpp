// Display modes, registers and text in the graphics and text modes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "platform/display.h"
#include "platform/errors.h"
#include "platform/frontend.h"
#include "platform/machine.h"
#include "platform/scan_codes.h"
#include "temp_dir.h"

namespace tess {
namespace {

// Each test gets fresh video memory with a Display drawing into it, so tests can read raw bytes
// from mem.
class DisplayTest : public ::testing::Test {
 protected:
  VideoMemory mem;
  Display d{mem};
};

// Changing mode clears memory: the mode 1 point is gone in mode 2, and every byte is zero after
// returning to mode 1.
TEST_F(DisplayTest, SetScreenModeClearsAndSetsTheRegisters) {
  d.SetScreenMode(1);
  d.PlotPoint(10, 10, 3);
  d.SetScreenMode(2);
  EXPECT_EQ(d.ReadPoint(20, 10), 0);
  EXPECT_EQ(d.registers().modeControl, 0x1E);
  EXPECT_EQ(d.columns(), 80);
  d.SetScreenMode(1);
  EXPECT_EQ(d.registers().modeControl, 0x2A);
  EXPECT_EQ(d.registers().controller[2], 45);
  EXPECT_EQ(d.columns(), 40);
  for (auto b : mem.bytes()) ASSERT_EQ(b, 0);
}

TEST_F(DisplayTest, TextInModeOneDrawsTheGlyphInColourThree) {
  d.SetScreenMode(1);
  d.MoveTextCursor(25, 3);
  d.WriteText("\xDB");  // the full block
  // Row 25 is pixel rows 192-199; column 3 is pixels 16-23.
  for (int y = 192; y < 200; ++y) {
    // The full block fills all 8 pixels of the cell in colour 3; column 24 begins the next cell
    // and stays 0.
    EXPECT_EQ(d.ReadPoint(16, y), 3);
    EXPECT_EQ(d.ReadPoint(23, y), 3);
    EXPECT_EQ(d.ReadPoint(24, y), 0);
  }
  EXPECT_EQ(d.ReadScreenChar(25, 3), 0xDB);
  // The cursor moves one column past the written character.
  EXPECT_EQ(d.TextCursorColumn(), 4);
}

TEST_F(DisplayTest, TextInModeTwoCopiesTheGlyphBytes) {
  d.SetScreenMode(2);
  d.MoveTextCursor(2, 80);
  d.WriteText("\xC4");  // the horizontal line
  const auto& g = PcGlyphs();
  for (int line = 0; line < 8; ++line) {
    // In mode 2 each glyph byte is one pixel row, copied unchanged. Character row 2 covers pixel
    // rows 8 to 15, and column 80 is byte 79 of each row.
    EXPECT_EQ(mem.Peek(RowOffset(8 + line) + 79), g[0xC4 * 8 + line]);
  }
  // PcGlyphs holds 8 bytes per character, so 0xC4 * 8 + 4 is the fifth row of that glyph.
  EXPECT_EQ(g[0xC4 * 8 + 4], 0xFF);
  EXPECT_EQ(g[0xDB * 8], 0xFF);
}

TEST_F(DisplayTest, WritingPastTheLastColumnWrapsAndRowTwentyFourScrolls) {
  d.SetScreenMode(2);
  d.MoveTextCursor(24, 80);
  // 'A' fills row 24 column 80, so 'B' needs a new row. The screen moves up, putting A on row 23
  // and B at row 24 column 1.
  d.WriteText("AB");
  EXPECT_EQ(d.ReadScreenChar(23, 80), 'A');  // the screen moved up one row
  EXPECT_EQ(d.ReadScreenChar(24, 1), 'B');
  d.MoveTextCursor(25, 40);
  // Sixty characters from column 40 overrun row 25 many times, yet the cursor stays there and row
  // 23 still holds 'A'.
  d.WriteText(std::string(60, 'x'));
  EXPECT_EQ(d.TextCursorRow(), 25);  // the status row never scrolls
  EXPECT_EQ(d.ReadScreenChar(23, 80), 'A');
}

TEST_F(DisplayTest, TextModeKeepsCharacterAttributePairsPerPage) {
  // Page 1 in 80 columns starts at byte 4096. Each cell is a character byte then an attribute
  // byte, so column 2 is bytes 2 and 3. Colours 14 on 1 pack as 0x1E.
  d.SetTextScreen(80, 1);
  d.SetTextColours(14, 1);
  d.MoveTextCursor(1, 2);
  d.WriteText("Hi");
  EXPECT_EQ(mem.Peek(4096 + 2), 'H');
  EXPECT_EQ(mem.Peek(4096 + 3), 0x1E);
  EXPECT_EQ(d.ReadScreenChar(1, 3), 'i');
  // The start address register pair holds 2048, half the byte offset 4096.
  EXPECT_EQ(d.registers().controller[12] * 256 + d.registers().controller[13], 2048);
  d.SetTextScreen(40, 3);
  d.MoveTextCursor(2, 1);
  // At 40 columns a row is 80 bytes and a page 2048 bytes, so page 3, row 2, column 1 is at 3 *
  // 2048 + 80. This write carries 0x07, not the 0x1E set before the screen change.
  d.WriteTextDirect("Z");
  EXPECT_EQ(mem.Peek(3 * 2048 + 80), 'Z');
  EXPECT_EQ(mem.Peek(3 * 2048 + 81), 0x07);  // grey on black
}

TEST_F(DisplayTest, TextPositionOutsideTheScreenIsAnInvalidCall) {
  d.SetScreenMode(1);
  // Positions are 1-based, 25 rows by 40 columns in mode 1, so row 26, column 41 and row 0 all
  // throw.
  EXPECT_THROW(d.MoveTextCursor(26, 1), DosError);
  EXPECT_THROW(d.MoveTextCursor(1, 41), DosError);
  EXPECT_THROW(d.MoveTextCursor(0, 1), DosError);
}

TEST_F(DisplayTest, ColoursSetBackgroundIntensityAndPalette) {
  d.SetScreenMode(1);
  d.SetColours(16 + 4, 0);
  EXPECT_EQ(d.registers().colourSelect, 0x14);
  // -1 leaves the background as set before; palette 1 adds 0x20, turning 0x14 into 0x34.
  d.SetColours(-1, 1);
  EXPECT_EQ(d.registers().colourSelect, 0x34);
}

// Each name shows as an 8-column blank-padded base, the extension and a blank, 13 columns in all.
// Six names fill 78 of the 80 columns, so GARDEN.PIC starts row 2 and NOTE.TXT is left out.
TEST(MachineTest, ListFilesWritesSixNamesToARowInThirteenColumns) {
  namespace fs = std::filesystem;
  const tess::test::TempDir temp("tess-list");
  const fs::path& dir = temp.path();
  for (const char* n :
       {"A.PIC", "B.PIC", "C.PIC", "D.PIC", "E.PIC", "F.PIC", "GARDEN.PIC", "NOTE.TXT"}) {
    std::ofstream(dir / n) << "x";
  }
  NullFrontend fe;
  DriveMap drives;
  drives.current = dir;
  Machine m(fe, drives);
  m.display.SetScreenMode(2);
  m.display.MoveTextCursor(1, 1);
  m.ListFiles("*.PIC");
  std::string row1, row2;
  for (int c = 1; c <= 80; ++c) {
    row1 += static_cast<char>(m.display.ReadScreenChar(1, c));
    row2 += static_cast<char>(m.display.ReadScreenChar(2, c));
  }
  EXPECT_EQ(row1.substr(0, 26), "A       .PIC B       .PIC ");
  // Column 65 starts the sixth slot, 5 x 13.
  EXPECT_EQ(row1.substr(65, 13), "F       .PIC ");
  EXPECT_EQ(row2.substr(0, 13), "GARDEN  .PIC ");
  EXPECT_THROW(m.ListFiles("*.XYZ"), DosError);
  // Screen dumps go to the current folder with rising numbers, SCRN0001 and then SCRN0002.
  const std::string shot = m.PrintScreenDump();
  EXPECT_EQ(shot, "SCRN0001.PNG");
  EXPECT_TRUE(fs::exists(dir / shot));
  EXPECT_EQ(m.PrintScreenDump(), "SCRN0002.PNG");
  fs::remove_all(dir);
}

}  // namespace
}  // namespace tess

namespace tess {
namespace {

TEST(ReadLineTest, EditsALineAtTheTextPosition) {
  NullFrontend fe;
  Machine m(fe);
  m.display.SetScreenMode(1);
  m.display.MoveTextCursor(3, 5);
  // Backspace drops b and Esc clears ac, so only d is left when Enter ends the line.
  for (const char* k : {"a", "b", "\b", "c", "\x1b", "d", "\r"}) m.keyboard.Push(k);
  m.keyboard.Push(ExtendedKey(scan::kLeft));         // typed after Enter: stays queued
  EXPECT_EQ(m.ReadLine("Name", false, false), "d");  // Esc wiped "ac"
  EXPECT_EQ(m.display.ReadScreenChar(3, 5), 'N');
  // The prompt "Name" fills columns 5 to 8 and '?' follows at 9; typed text starts at 11.
  EXPECT_EQ(m.display.ReadScreenChar(3, 9), '?');
  EXPECT_EQ(m.display.ReadScreenChar(3, 11), 'd');
  EXPECT_EQ(m.display.TextCursorRow(), 4);  // not staying on the line
  EXPECT_EQ(m.keyboard.Size(), 1u);
}

TEST(ReadLineTest, LineNeverGrowsPastTheRow) {
  NullFrontend fe;
  Machine m(fe);
  m.display.SetScreenMode(1);
  m.display.MoveTextCursor(25, 35);
  for (int i = 0; i < 20; ++i) m.keyboard.Push("x");
  m.keyboard.Push("\r");
  // Starting at column 35 leaves columns 35 to 39 for input, so only five of the twenty x's are
  // kept and column 40 stays blank.
  EXPECT_EQ(m.ReadLine("", true, true), std::string(5, 'x'));
  EXPECT_EQ(m.display.TextCursorRow(), 25);
  EXPECT_EQ(m.display.ReadScreenChar(25, 39), 'x');
  EXPECT_EQ(m.display.ReadScreenChar(25, 40), ' ');
}

}  // namespace
}  // namespace tess
