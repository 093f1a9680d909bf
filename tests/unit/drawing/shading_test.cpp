// Tool menu 4: light levels, the hatching's dot grid and the dissolve's picks.

#include <gtest/gtest.h>

#include "drawing/shading.h"
#include "drawing/transform_fixture.h"
#include "platform/errors.h"
#include "platform/number_format.h"
#include "platform/scan_codes.h"

namespace tess::test {
namespace {

// Tests of tool menu 4: the light-level formula, the light command over a marked rectangle and its
// error on a flat one, the dissolve replayed from a seeded random source, and hatching from a
// point inside a border. Shade queues a key and opens the menu. NextShade continues the pending
// step with any extra keys. Each returns the entry the menu reached, which is kClearPoint while it
// waits for another point.
class ShadingTest : public TransformFixture {
 protected:
  Entry Shade(const std::string& key) {
    Press(key);
    return ShadeMenu(*app);
  }
  Entry NextShade(std::initializer_list<std::string> keys = {}) {
    Press(keys);
    return ShadeMenu(*app);
  }
};

TEST(LightArithmetic, LevelsHalveTheDistanceMeasure) {
  const std::pair<int, int> cases[] = {{0, 10}, {1, 10}, {2, 9},   {3, 8},   {25, 5},
                                       {64, 4}, {65, 3}, {512, 1}, {513, -1}};
  // The cases pin the boundaries: 64 is still level 4 but 65 is 3, and 512 is level 1 while 513
  // gives -1.
  for (const auto& [d, level] : cases) EXPECT_EQ(LightLevel(d), level) << d;
}

TEST_F(ShadingTest, LightKeepsNearPixelsAndThinsFarOnes) {
  FillBox(100, 50, 200, 150, 1);
  Plot(102, 52, 2);  // another colour: untouched by "s"
  Keep();
  SetCursorAt(150, 100);
  // The first "s" only records the light at the cursor, and the rectangle's two corners follow.
  ASSERT_EQ(Shade("s"), Entry::kClearPoint);
  EXPECT_EQ(app->shade.shadeStep, ShadeStep::kLightMarked);
  SetCursorAt(100, 50);
  ASSERT_EQ(NextShade(), Entry::kClearPoint);
  SetCursorAt(200, 150);
  ASSERT_EQ(NextShade(), Entry::kAfterCommand);
  for (int y = 91; y <= 109; ++y) {
    for (int x = 141; x <= 159; ++x) {
      // Every pixel within 10 of the light keeps its colour.
      if ((x - 150) * (x - 150) + (y - 100) * (y - 100) <= 100) {
        ASSERT_EQ(Pixel(x, y), 1);
      }
    }
  }
  EXPECT_EQ(Pixel(102, 52), 2);
  int left = 0;
  for (int x = 100; x <= 200; ++x) left += Pixel(x, 50) == 1;  // D from 25 to 50
  EXPECT_GT(left, 10);
  EXPECT_LT(left, 80);
}

TEST_F(ShadingTest, LightOverAFlatRectangleIsADimensionError) {
  Keep();
  Shade("s");
  SetCursorAt(100, 50);
  NextShade();
  SetCursorAt(200, 50);
  // Both corners on row 50 make a rectangle with no height, which throws DosError.
  EXPECT_THROW(NextShade(), DosError);
}

TEST_F(ShadingTest, DissolveRemovesOnePixelInAHundredAtEachEnter) {
  FillBox(50, 50, 250, 150, 3);
  Keep();
  machine->random = RandomSource(11);
  SetCursorAt(50, 50);
  ASSERT_EQ(Shade(ExtendedKey(scan::kAltF)), Entry::kClearPoint);
  SetCursorAt(250, 150);
  ASSERT_EQ(NextShade({"\r", "x", "\x1b"}), Entry::kAfterCommand);
  // The same seed replays the dissolve's picks: each takes two draws, scaled into the 200 × 100
  // rectangle and rounded.
  RandomSource replica(11);
  std::vector<std::pair<int, int>> picked;
  for (int i = 0; i < 201; ++i) {
    const int x = RoundToInt(replica.Next() * 200 + 50);
    const int y = RoundToInt(replica.Next() * 100 + 50);
    picked.emplace_back(x, y);
  }
  for (const auto& [x, y] : picked) EXPECT_EQ(Pixel(x, y), 0) << x << "," << y;
  int cleared = 0;
  for (int y = 50; y <= 150; ++y) {
    for (int x = 50; x <= 250; ++x) cleared += Pixel(x, y) == 0;
  }
  // Picks can repeat, so at most 201 pixels are cleared.
  EXPECT_LE(cleared, 201);
  EXPECT_GT(cleared, 150);
}

TEST_F(ShadingTest, HatchSetsAPitchFourGridInsideTheBorder) {
  machine->display.DrawLine(100, 50, 140, 90, 1, BoxForm::kBox);
  SetCursorAt(120, 70);
  Keep();
  ASSERT_EQ(Shade("m"), Entry::kAfterCommand);
  EXPECT_EQ(app->shade.hatchSpacing, 4);
  // Columns 123, 127 ... going right and 119, 115 ... going left; rows 73, 77 ...
  // going down and 69, 65 ... going up.
  for (const int x : {103, 107, 111, 115, 119, 123, 127, 131, 135, 139}) {
    for (const int y : {53, 57, 61, 65, 69, 73, 77, 81, 85, 89}) {
      EXPECT_EQ(Pixel(x, y), 1) << x << "," << y;
    }
  }
  EXPECT_EQ(Pixel(121, 73), 0);
  EXPECT_EQ(Pixel(123, 71), 0);
  int inside = 0;
  for (int y = 51; y <= 89; ++y) {
    for (int x = 101; x <= 139; ++x) inside += Pixel(x, y) == 1;
  }
  // Only the 10 × 10 grid points are set inside the border, and nothing lies between them.
  EXPECT_EQ(inside, 100);
  // Row 91, just below the box, stays clear, so the hatching keeps inside the border.
  for (int x = 100; x <= 140; ++x) EXPECT_EQ(Pixel(x, 91), 0);
}

TEST_F(ShadingTest, HatchOnTheBorderDrawsNothing) {
  machine->display.DrawLine(100, 50, 140, 90, 1, BoxForm::kBox);
  // The cursor sits on the box's left edge, so "d" adds nothing and only the box remains.
  SetCursorAt(100, 70);
  Keep();
  Shade("d");
  for (int x = 95; x <= 145; ++x) {
    for (int y = 45; y <= 95; ++y) {
      const bool border = (x == 100 || x == 140) && y >= 50 && y <= 90;
      const bool edge = (y == 50 || y == 90) && x >= 100 && x <= 140;
      EXPECT_EQ(Pixel(x, y), border || edge ? 1 : 0) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace tess::test
