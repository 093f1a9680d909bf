// Printing end to end, each to a printer file: the dot-graphics dump and the
// screen print of "p", the symbol printout of "P" and of an area marked with
// Ctrl-P and printed with Enter.
#include <gtest/gtest.h>

#include <string>

#include "e2e_util.h"
#include "snapshot_util.h"

namespace {

using e2e::Keys;

// Low resolution, ratio 1 (y in pixels), the given printer, no menu panel.
std::string Config(int printer) {
  return "m,B:, 11 ,B:, 0 , 2, " + std::to_string(printer) + " , 0 , 0 , 2 , 8 \r\n";
}

// A 10 x 10 box (F2 "r") with its top left corner at (x, y), kept.
void Box(Keys& keys, int x, int y) {
  e2e::GoTo(keys, x, y);
  e2e::Press(keys, "F2 r");
  e2e::GoTo(keys, x + 9, y + 9);
  e2e::Press(keys, "Enter y");
}

// Two boxes, kept and saved as SHOT.PIC with the new title "PLAN": what a printout
// that keeps the title shows.
Keys SmallDrawing() {
  Keys keys = e2e::KeysNamed("n");
  Box(keys, 20, 30);
  Box(keys, 300, 150);
  e2e::Press(keys, "F8 s");
  e2e::Type(keys, "SHOT");
  e2e::Press(keys, "n");
  e2e::Type(keys, "PLAN");
  return keys;
}

// Runs the keys headless with "LPT1:" on paper.prn; returns that file's bytes.
std::string Printed(const e2e::ScratchDir& dir, const Keys& keys, int printer) {
  e2e::WriteFile(dir / "TESSARY.CFG", Config(printer));
  e2e::WriteFile(dir / "keys.mcr", e2e::KeyFile(keys));
  EXPECT_EQ(e2e::Run(dir.path(), "tessary", {"--headless", "--keys", "keys.mcr"},
                     {{"TESSARY_DRIVE_B", dir.path().string()},
                      {"TESSARY_PRINTER", (dir / "paper.prn").string()}}),
            3);
  return e2e::ReadFile(dir / "paper.prn");
}

e2e::Snapshot SavedShot(const e2e::ScratchDir& dir) {
  const e2e::Snapshot shot(e2e::ReadFile(dir / "SHOT.PIC"));
  EXPECT_EQ(shot.Pixel(1, 20, 30), 1);  // the drawing is there to be printed
  EXPECT_EQ(shot.Pixel(1, 309, 159), 1);
  EXPECT_EQ(shot.Text(1, 25, 18, 4), "PLAN");
  return shot;
}

// The dot-graphics stream of video memory as the printer takes it (dotRepeat 2,
// line spacing 8): right byte column first, low nibbles then high, row pairs.
std::string DotStream(const std::string& video) {
  std::string stream("\x1b%C060\x1b%9\x08\x03", 11);
  for (int column = 79; column >= 0; --column) {
    for (const int shift : {0, 4}) {
      for (int r = 0; r < 100; ++r) {
        for (const int bank : {0, 8192}) {
          const auto byte = static_cast<unsigned char>(video[bank + 80 * r + column]);
          stream.append(2, static_cast<char>(0x80 + ((byte >> shift) & 0x0F)));
        }
      }
      stream += "\x03\x0a";
    }
  }
  return stream + "\x03\x02\x0c\r\n";
}

// One line of symbols per screen column from x2 down to x1, rows y1-y2 across.
std::string SymbolLines(const e2e::Snapshot& shot, int x1, int x2, int y1, int y2) {
  std::string lines;
  for (int x = x2; x >= x1; --x) {
    for (int y = y1; y <= y2; ++y) lines += " +*#"[shot.Pixel(1, x, y)];
    lines += '\n';
  }
  return lines;
}

const std::string kWideCode = "\x1bP\x0f\r\n";  // class 1 of the shipped printer 1
const std::string kBandEnd = "\x0c\n\r\n";

TEST(PrintE2E, DotGraphicsDumpOfTheScreenWithItsTitleLine) {
  e2e::ScratchDir dir;
  Keys keys = SmallDrawing();
  e2e::Press(keys, "F8 p y y Enter");
  const std::string printed = Printed(dir, keys, 1);
  ASSERT_EQ(printed.size(), 64336u);
  EXPECT_TRUE(printed == DotStream(SavedShot(dir).bytes()));
  EXPECT_FALSE(std::filesystem::exists(dir / "SCRN0001.PNG"));
}

TEST(PrintE2E, OtherPrinterNumbersGetTheScreenPrintAndNoPrinterBytes) {
  e2e::ScratchDir dir;
  Keys keys = SmallDrawing();
  e2e::Press(keys, "F8 p y y Enter");
  EXPECT_EQ(Printed(dir, keys, 2), "");
  EXPECT_FALSE(std::filesystem::exists(dir / "paper.prn"));
  const std::string png = e2e::ReadFile(dir / "SCRN0001.PNG");
  EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
  EXPECT_EQ(png.substr(16, 8), std::string("\0\0\x02\x80\0\0\0\xc8", 8));  // 640 x 200
  EXPECT_FALSE(std::filesystem::exists(dir / "SCRN0002.PNG"));
}

TEST(PrintE2E, SymbolPrintoutOfTheWholeScreenInTwoBands) {
  e2e::ScratchDir dir;
  Keys keys = SmallDrawing();
  e2e::Press(keys, "F8 P Enter 1 Enter Enter");  // the four symbols kept, size 1
  const std::string printed = Printed(dir, keys, 1);
  const e2e::Snapshot shot = SavedShot(dir);
  // 119 rows a band: rows 0-118, then 119-199.
  EXPECT_EQ(printed, kWideCode + SymbolLines(shot, 0, 319, 0, 118) + kBandEnd +
                         SymbolLines(shot, 0, 319, 119, 199) + kBandEnd);
}

TEST(PrintE2E, AreaMarkedWithCtrlPPrintsTheBoxInside) {
  e2e::ScratchDir dir;
  Keys keys = e2e::KeysNamed("n");
  Box(keys, 100, 50);
  e2e::GoTo(keys, 109, 59);
  e2e::Press(keys, "F8 CtrlP");
  e2e::GoTo(keys, 100, 50);  // corners in either order
  e2e::Press(keys, "Enter Enter 1 Enter Enter");
  const std::string side(10, '+');
  const std::string across = "+" + std::string(8, ' ') + "+";
  std::string lines = side + "\n";
  for (int i = 0; i < 8; ++i) lines += across + "\n";
  lines += side + "\n";
  EXPECT_EQ(Printed(dir, keys, 1), kWideCode + lines + kBandEnd);
}

}  // namespace
