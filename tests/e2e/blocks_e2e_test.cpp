// Tool menus 6 and 7 run headless from key files: blocks copied, cut and placed
// in each mode, saved in the four formats and loaded back; lettering with the
// sample font; a path recorded, saved, loaded and drawn turned; a text file typed.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "e2e_util.h"
#include "snapshot_util.h"

namespace {

using e2e::GoTo;
using e2e::kConfigM;
using e2e::Keys;
using e2e::Type;

// No scale, ratio 1, and the menu panel off so the whole screen is drawing.
Keys Opening() {
  Keys keys = e2e::KeysNamed("n $");
  Type(keys, "1");
  e2e::Press(keys, "H");
  return keys;
}

// Marks (x, y)-(x + 15, y + 9) with a block-menu key.
void Mark(Keys& keys, const std::string& key, int x, int y) {
  GoTo(keys, x, y);
  e2e::Press(keys, "F7 " + key);
  GoTo(keys, x + 15, y + 9);
  e2e::Press(keys, "F7");
}

void PlaceAt(Keys& keys, const std::string& key, int x, int y) {
  GoTo(keys, x, y);
  e2e::Press(keys, "F7 " + key + " y");
}

int Pixel(const e2e::Snapshot& shot, int x, int y) {
  return shot.Pixel(1, x, y);
}

TEST(BlocksE2E, CopyCutAndPlaceInEachModeThenSaveAndLoad) {
  e2e::ScratchDir dir;
  Keys keys = Opening();
  e2e::KeptBox(keys, "r", {20, 20}, {35, 29});
  for (int x : {100, 140, 180}) e2e::KeptBox(keys, "AltR", {x, 20}, {x + 15, 29});
  Mark(keys, "c", 20, 20);
  PlaceAt(keys, "m", 100, 20);
  PlaceAt(keys, "M", 140, 20);
  PlaceAt(keys, "Enter", 180, 20);
  PlaceAt(keys, "AltM", 220, 20);
  Mark(keys, "E", 20, 20);  // cut: the block floats
  PlaceAt(keys, "M", 60, 60);
  const std::pair<std::string, std::string> saves[] = {
      {"BOX", ""}, {"BOX.FNT", "A"}, {"BOX.BAS", ""}, {"BOX.NUM", ""}};
  for (const auto& [name, character] : saves) {
    Mark(keys, "C", 60, 60);
    Type(keys, name);
    if (!character.empty()) e2e::Press(keys, character);
  }
  GoTo(keys, 250, 60);
  e2e::Press(keys, "F7 o");
  Type(keys, "BOX");
  e2e::Press(keys, "F7 M y");
  GoTo(keys, 250, 100);
  e2e::Press(keys, "F7 O");
  Type(keys, "BOX.NUM");
  e2e::Press(keys, "y");
  GoTo(keys, 10, 185);
  const auto shot = e2e::RunToSnapshot(dir, kConfigM, e2e::KeyFile(keys));

  const struct {
    int x, border, inside;
  } placed[] = {{100, 0, 1}, {140, 1, 1}, {180, 1, 0}, {220, 1, 0}, {60, 1, 0}, {250, 1, 0}};
  for (const auto& p : placed) {
    EXPECT_EQ(Pixel(shot, p.x, p.x == 60 || p.x == 250 ? 60 : 20), p.border) << p.x;
    EXPECT_EQ(Pixel(shot, p.x + 8, p.x == 60 || p.x == 250 ? 65 : 25), p.inside) << p.x;
  }
  EXPECT_EQ(Pixel(shot, 20, 20), 0);  // cut away
  EXPECT_EQ(Pixel(shot, 250, 100), 1);
  EXPECT_EQ(Pixel(shot, 265, 109), 1);
  EXPECT_EQ(Pixel(shot, 258, 105), 0);

  const std::string blk = e2e::ReadFile(dir / "BOX.BLK");
  ASSERT_EQ(blk.size(), 7u + 48u);
  EXPECT_EQ(blk.substr(7, 4), std::string("\x20\0\x0A\0", 4));
  const std::string bas = e2e::ReadFile(dir / "BOX.BAS");
  EXPECT_EQ(bas.substr(0, bas.find("\r\n")),
            "20000 DIM C%( 24 ):RESTORE 20001:FOR I=0 TO  24 :READ C%(I):NEXT:RETURN");
  // The top row of the outline is all colour 1 (0x5555), the next its two ends.
  EXPECT_EQ(bas.substr(bas.find("\r\n") + 2, 42), " 20001 DATA 32, 10, 21845, 21845, 64, 256,");
  EXPECT_EQ(e2e::ReadFile(dir / "BOX.NUM").substr(0, 14), " 24 \r\n 32  10 ");
  const std::string font = e2e::ReadFile(dir / "BOX.FNT");
  ASSERT_GE(font.size(), 33u * 250u);
  EXPECT_EQ(font.substr(32 * 250, 4), std::string("\x20\0\x0A\0", 4));
}

TEST(BlocksE2E, LettersABWithTheSampleFont) {
  e2e::ScratchDir dir;
  e2e::CopyData(dir.path(), {"LETTERS.FNT"});
  Keys keys = Opening();
  GoTo(keys, 100, 150);
  e2e::Press(keys, "F6 AltT");
  Type(keys, "AB");
  Type(keys, "");  // the default font, LETTERS
  e2e::Press(keys, "F7 M y");
  GoTo(keys, 300, 185);
  const auto shot = e2e::RunToSnapshot(dir, kConfigM, e2e::KeyFile(keys));
  int inked = 0;
  for (int y = 150; y < 166; ++y) {
    for (int x = 0; x < 20; ++x) inked += Pixel(shot, x, y) == 3;
  }
  EXPECT_GT(inked, 60);
  EXPECT_EQ(Pixel(shot, 100, 150), 0);  // the typed line is gone
}

TEST(BlocksE2E, PathIsSavedLoadedAndDrawnTurned) {
  e2e::ScratchDir dir;
  Keys keys = Opening();
  GoTo(keys, 40, 100);
  e2e::Press(keys, "F6 l");
  GoTo(keys, 80, 100);
  e2e::Press(keys, "Enter");
  GoTo(keys, 80, 120);
  e2e::Press(keys, "Enter F6 E");
  Type(keys, "P1");
  e2e::Press(keys, "y");
  GoTo(keys, 200, 100);
  e2e::Press(keys, "F6 o");
  Type(keys, "P1");
  Type(keys, "90");
  Type(keys, "1");
  e2e::Press(keys, "y F7 M y");
  GoTo(keys, 10, 185);
  const auto shot = e2e::RunToSnapshot(dir, kConfigM, e2e::KeyFile(keys));
  const std::string path = e2e::ReadFile(dir / "P1.PTH");
  EXPECT_EQ(path.substr(0, 7), "4,1,1\r\n");
  EXPECT_EQ(Pixel(shot, 60, 100), 1);   // recorded where it was drawn
  EXPECT_EQ(Pixel(shot, 200, 120), 1);  // A-B turned to run downwards
  EXPECT_EQ(Pixel(shot, 190, 140), 1);  // B-C turned to run to the left
  EXPECT_EQ(Pixel(shot, 220, 100), 0);
}

TEST(BlocksE2E, TextFileIsTypedFromTheCursorRow) {
  e2e::ScratchDir dir;
  e2e::WriteFile(dir / "NOTE.TXT", "hello\r\nworld\r\n");
  Keys keys = Opening();
  GoTo(keys, 0, 160);
  e2e::Press(keys, "F6 T a");
  Type(keys, "note");
  e2e::Press(keys, "y");
  GoTo(keys, 300, 185);
  const auto shot = e2e::RunToSnapshot(dir, kConfigM, e2e::KeyFile(keys));
  EXPECT_EQ(shot.Text(1, 21, 1, 5), "hello");
  EXPECT_EQ(shot.Text(1, 22, 1, 5), "world");
}

}  // namespace

namespace {

TEST(BlocksE2E, DemoMacroLettersALine) {
  e2e::ScratchDir dir;
  e2e::CopyData(dir.path(), {"LETTERS.FNT", "DEMO3.MCR"});
  Keys keys = Opening();
  e2e::Press(keys, "AltK r");  // run a macro
  Type(keys, "DEMO3");
  GoTo(keys, 300, 185);
  const auto shot = e2e::RunToSnapshot(dir, kConfigM, e2e::KeyFile(keys));
  int inked = 0;
  for (int y = 60; y < 76; ++y) {
    for (int x = 0; x < 100; ++x) inked += Pixel(shot, x, y) == 3;
  }
  EXPECT_GT(inked, 200);  // seven letters of the sample font
}

}  // namespace
