// The colour menu and the arrows run headless from key files: each fill,
// replace and arrow is kept and found in the screen snapshot.
#include <gtest/gtest.h>

#include <string>

#include "e2e_util.h"
#include "snapshot_util.h"

namespace {

using e2e::GoTo;
using e2e::Keys;
using e2e::Type;

// Ratio 1 and the panel off, so coordinates are pixels and nothing covers the drawing.
Keys Start() {
  Keys keys = e2e::KeysNamed("n $");
  Type(keys, "1");
  e2e::Press(keys, "H");
  return keys;
}

// Two boxes in colour 1, kept: (20,20)-(60,50) and (100,20)-(140,50).
void TwoBoxes(Keys& keys) {
  for (auto [x1, x2] : {std::pair{20, 60}, {100, 140}}) {
    GoTo(keys, x1, 20);
    e2e::Press(keys, "F2 r");
    GoTo(keys, x2, 50);
    e2e::Press(keys, "Enter y");
  }
}

void Keep(Keys& keys) {
  e2e::Press(keys, "y");
}

e2e::Snapshot Snap(const Keys& keys) {
  e2e::ScratchDir dir;
  Keys all = keys;
  GoTo(all, 300, 180);  // the cursor out of the way
  return e2e::RunToSnapshot(dir, e2e::kConfigM, e2e::KeyFile(all));
}

TEST(ColourE2E, ColourFillAndItsEnterRepeat) {
  Keys keys = Start();
  TwoBoxes(keys);
  GoTo(keys, 40, 35);
  e2e::Press(keys, "F5 P");
  Type(keys, "2");  // fill colour
  Type(keys, "1");  // border
  Keep(keys);
  GoTo(keys, 120, 35);
  e2e::Press(keys, "Enter");  // the same fill again
  Keep(keys);
  const auto shot = Snap(keys);
  for (auto [x, y] : {std::pair{21, 21}, {59, 49}, {101, 21}, {139, 49}})
    EXPECT_EQ(shot.Pixel(1, x, y), 2) << x << "," << y;
  EXPECT_EQ(shot.Pixel(1, 20, 30), 1);
  EXPECT_EQ(shot.Pixel(1, 80, 30), 0);
}

TEST(ColourE2E, HatchFillFromTheSampleStrip) {
  Keys keys = Start();
  TwoBoxes(keys);
  GoTo(keys, 40, 35);
  e2e::Press(keys, "F5 AltP");
  Type(keys, "6");
  Type(keys, "1");
  Keep(keys);
  const auto shot = Snap(keys);
  const int odd[] = {1, 2, 1, 2};
  const int even[] = {2, 1, 2, 1};
  for (int y = 21; y <= 49; ++y) {
    for (int x = 21; x <= 59; ++x)
      ASSERT_EQ(shot.Pixel(1, x, y), y % 2 ? odd[x % 4] : even[x % 4]) << x << "," << y;
  }
  EXPECT_EQ(shot.Pixel(1, 120, 35), 0);
  EXPECT_EQ(shot.Pixel(1, 5, 186), 0);  // no sample strip left behind
}

TEST(ColourE2E, TileFillFromTheShippedSheet) {
  Keys keys = Start();
  TwoBoxes(keys);
  GoTo(keys, 40, 35);
  e2e::Press(keys, "F5 f");
  Type(keys, "1");
  e2e::Press(keys, "Up");  // from the top row Up picks the second row
  e2e::Press(keys, "Enter");
  Keep(keys);
  const auto picked = Snap(keys);
  // The same tile shown alone: the sheet itself, read from the snapshot of the picker.
  Keys sheetKeys = Start();
  e2e::Press(sheetKeys, "F5 f");
  Type(sheetKeys, "1");
  e2e::ScratchDir dir;
  const auto sheet = e2e::RunToSnapshot(dir, e2e::kConfigM, e2e::KeyFile(sheetKeys));
  int differing = 0;
  for (int y = 21; y <= 49; ++y) {
    for (int x = 21; x <= 59; ++x) {
      const int expected = sheet.Pixel(1, x % 40, 24 + y % 24);
      differing += picked.Pixel(1, x, y) != expected;
    }
  }
  EXPECT_EQ(differing, 0);
  EXPECT_EQ(picked.Pixel(1, 20, 30), 1);
}

TEST(ColourE2E, WholeAreaAndMarkedReplaces) {
  Keys keys = Start();
  e2e::Press(keys, "F5 M");
  Type(keys, "0");
  Type(keys, "7");  // checkerboard of 1 (x + y even) and 3
  Keep(keys);
  // Pairs "3,1" in a marked rectangle become 2,2 (code 10).
  GoTo(keys, 10, 10);
  e2e::Press(keys, "F5 AltM");
  GoTo(keys, 19, 12);
  e2e::Press(keys, "F5");
  Type(keys, "13");  // pair 3,1 (the diagonal reads odd rows mirrored, so every pair matches)
  Type(keys, "10");
  Keep(keys);
  const auto shot = Snap(keys);
  EXPECT_EQ(shot.Pixel(1, 0, 0), 1);
  EXPECT_EQ(shot.Pixel(1, 1, 0), 3);
  EXPECT_EQ(shot.Pixel(1, 150, 100), 1);
  EXPECT_EQ(shot.Pixel(1, 150, 101), 3);
  for (int y = 10; y <= 12; ++y) {
    for (int x = 11; x <= 20; ++x) EXPECT_EQ(shot.Pixel(1, x, y), 2) << x << "," << y;
  }
  EXPECT_EQ(shot.Pixel(1, 10, 10), 1);  // pairs start at odd x
  EXPECT_EQ(shot.Pixel(1, 21, 11), 1);
}

TEST(ColourE2E, FilledArrowSizedUpAndRepeatedWithEnter) {
  Keys keys = Start();
  GoTo(keys, 100, 100);
  e2e::Press(keys, "F2 AltA");
  e2e::Press(keys, "u");  // the up arrow
  e2e::Press(keys, "u");  // size 24: six pixels a unit
  e2e::Press(keys, "y");
  GoTo(keys, 200, 100);
  e2e::Press(keys, "Enter");  // menu 9: the same arrow again
  e2e::Press(keys, "y");
  const auto shot = Snap(keys);
  for (int x0 : {100, 200}) {
    EXPECT_EQ(shot.Pixel(1, x0, 100), 1);
    EXPECT_EQ(shot.Pixel(1, x0 - 6, 106), 1);
    EXPECT_EQ(shot.Pixel(1, x0 + 6, 106), 1);
    EXPECT_EQ(shot.Pixel(1, x0, 112), 1);
    EXPECT_EQ(shot.Pixel(1, x0, 103), 1);  // filled
    EXPECT_EQ(shot.Pixel(1, x0 + 8, 103), 0);
  }
}

}  // namespace
