// Shift, mirror and flip: offsets, powers and the moved pixels.

#include <gtest/gtest.h>

#include "drawing/shift_mirror_flip.h"
#include "drawing/transform_fixture.h"
#include "platform/scan_codes.h"

namespace tess::test {
namespace {

// Tests of shift, mirror and flip: the offset and power arithmetic, the reversal of 2-bit pixel
// fields, and the commands driven through tool menu 1 with TransformFixture's scripted keys.
class ShiftMirrorFlipTest : public TransformFixture {};

TEST(ShiftArithmetic, OffsetsShrinkTowardsTheLastRow) {
  struct Case {
    int steps;
    double distance;
    int power;
    int offset;
  };
  const Case cases[] = {{10, 191, 1, 32}, {10, 11, 1, 2},   {10, 6, 1, 1},
                        {10, 2, 1, 0},    {10, 191, 2, 50}, {10, 191, -2, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(ShiftOffset(c.steps, c.distance, 60, c.power), c.offset)
        << c.distance << " power " << c.power;
  }
}

TEST(ShiftArithmetic, PowerAnswersFoldModuloFive) {
  EXPECT_EQ(ShiftPowerFromAnswer(7), 2);
  EXPECT_EQ(ShiftPowerFromAnswer(5), 2);
  EXPECT_EQ(ShiftPowerFromAnswer(1), 1);
  EXPECT_EQ(ShiftPowerFromAnswer(-7), -2);
  EXPECT_EQ(ShiftPowerFromAnswer(4), 4);
}

TEST(ShiftArithmetic, FieldsReverse) {
  // The fields 3, 2, 1, 0 come out as 0, 1, 2, 3; 0x40 has 1 in its top field, which moves to the
  // bottom.
  EXPECT_EQ(ReverseFields(0b11100100), 0b00011011);
  EXPECT_EQ(ReverseFields(0x40), 0x01);
}

TEST_F(ShiftMirrorFlipTest, WholeAreaShiftLeansRowsLeft) {
  Plot(100, 0, 1);
  Plot(100, 180, 2);
  Plot(100, 190, 3);
  Keep();
  Press("S");
  PressLine("");
  Press({"h", "l"});
  ASSERT_EQ(TransformMenu(*app), Entry::kAfterCommand);
  // Row 0 is 191 rows above the last row, the case with offset 32, so 100 moves to 68; row 180 is
  // 11 rows away and moves 2.
  EXPECT_EQ(Pixel(68, 0), 1);
  EXPECT_EQ(Pixel(100, 0), 0);
  EXPECT_EQ(Pixel(98, 180), 2);
  EXPECT_EQ(Pixel(100, 190), 3);  // offset 0: the shift stopped above
}

TEST_F(ShiftMirrorFlipTest, PowerTwoBendsTheFirstRowFiftyPixels) {
  Plot(100, 0, 1);
  Keep();
  Press(ctrl::kCtrlS);
  // The power is asked first, then the steps.
  PressLine("2");
  PressLine("10");
  Press({"h", "r"});
  TransformMenu(*app);
  EXPECT_EQ(app->transform.shiftPower, 2);
  // Power 2 at distance 191 gives the offset of 50 from the table above, to the right this time.
  EXPECT_EQ(Pixel(150, 0), 1);
}

TEST_F(ShiftMirrorFlipTest, MarkedRectangleShiftsColumnsDown) {
  Plot(10, 10, 1);
  Plot(130, 10, 1);  // last column: stays
  Keep();
  SetCursorAt(10, 10);
  ASSERT_EQ(Menu("s"), Entry::kClearPoint);
  SetCursorAt(130, 100);
  Press({"\r"});
  Press({"v", "d"});
  ASSERT_EQ(Next(), Entry::kAfterCommand);
  // "v" shifts columns and "d" moves them down, so the pixel at (10, 10) drops 10 rows.
  EXPECT_EQ(Pixel(10, 20), 1);
  EXPECT_EQ(Pixel(10, 10), 0);
  EXPECT_EQ(Pixel(130, 10), 1);
}

TEST_F(ShiftMirrorFlipTest, MirrorCopiesTheStripAcrossTheAxis) {
  for (int x = 100; x <= 110; ++x) Plot(x, 50, 1 + x % 3);
  Keep();
  SetCursorAt(100, 50);
  ASSERT_EQ(Menu("m"), Entry::kClearPoint);
  SetCursorAt(110, 50);
  Press("v");
  ASSERT_EQ(Next(), Entry::kAfterCommand);
  // Each pixel at 100 + i reappears at 100 - i, mirrored about the first corner's column.
  for (int i = 0; i <= 10; ++i) EXPECT_EQ(Pixel(100 - i, 50), 1 + (100 + i) % 3) << i;
  EXPECT_EQ(Pixel(89, 50), 0);
}

TEST_F(ShiftMirrorFlipTest, MirrorPastTheEdgeKeepsTheStripsCopied) {
  for (int x = 0; x <= 10; ++x) Plot(x, 50, 1);
  Keep();
  SetCursorAt(5, 50);
  Menu("m");
  SetCursorAt(10, 50);
  Press("v");
  ASSERT_EQ(Next(), Entry::kAfterCommand);
  EXPECT_EQ(Pixel(0, 50), 1);
}

TEST_F(ShiftMirrorFlipTest, FlipRowsTwiceGivesTheDrawingBack) {
  Plot(3, 0, 2);
  Plot(7, 100, 1);
  Keep();
  ASSERT_EQ(Menu("M", {"h"}), Entry::kAfterCommand);
  // Flipping rows maps y to 191 - y, so row 0 goes to 191 and row 100 to 91.
  EXPECT_EQ(Pixel(3, 191), 2);
  EXPECT_EQ(Pixel(7, 91), 1);
  EXPECT_EQ(Pixel(3, 0), 0);
  Menu("M", {"x", "h"});  // a key that is no axis asks again
  EXPECT_EQ(Pixel(3, 0), 2);
  EXPECT_EQ(Pixel(7, 100), 1);
}

TEST_F(ShiftMirrorFlipTest, FlipAcrossMirrorsEachRowInColourMode) {
  Plot(0, 5, 1);
  Plot(1, 6, 3);
  Keep();
  ASSERT_EQ(Menu("M", {"v"}), Entry::kAfterCommand);
  // Flipping across maps x to 319 - x over the 320 columns of this mode.
  EXPECT_EQ(Pixel(319, 5), 1);
  EXPECT_EQ(Pixel(318, 6), 3);
  EXPECT_EQ(Pixel(0, 5), 0);
}

}  // namespace
}  // namespace tess::test
