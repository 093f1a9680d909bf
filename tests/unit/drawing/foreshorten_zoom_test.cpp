// Foreshortening, the revolve and the screen zoom.

#include <gtest/gtest.h>

#include <cmath>

#include "drawing/foreshorten_revolve.h"
#include "drawing/transform_fixture.h"
#include "platform/errors.h"
#include "platform/number_format.h"
#include "shell/command_loop.h"

namespace tess::test {
namespace {

class ForeshortenZoomTest : public TransformFixture {};

// The answers 60 and 0 tilt only downwards: each row y moves to round(y·cos 60°) = y / 2 and
// columns stay put. The across tilt is left at 1.
TEST_F(ForeshortenZoomTest, SixtyDegreesDownSqueezesRowsToTheTopHalf) {
  for (const int y : {10, 40, 101, 190}) Plot(20 + y, y, 1);
  Keep();
  Press("F");
  PressLine("60");
  PressLine("0");
  ASSERT_EQ(TransformMenu(*app), Entry::kAfterCommand);
  const double c = std::cos(60 / kDegPerRadian);
  for (const int y : {10, 40, 101, 190}) {
    EXPECT_EQ(Pixel(20 + y, RoundToInt(y * c)), 1) << y;
    EXPECT_EQ(Pixel(20 + y, y), 0) << y;
  }
  EXPECT_DOUBLE_EQ(app->transform.tiltAcross, 1);
}

// Lowercase f works on the rectangle (40, 20)-(120, 60). An across tilt of 60 puts column 60 at 40
// + 20·0.5 = 50.
TEST_F(ForeshortenZoomTest, AcrossSqueezesColumnsOfTheMarkedRectangle) {
  Plot(60, 30, 2);
  Keep();
  SetCursorAt(40, 20);
  ASSERT_EQ(Menu("f"), Entry::kClearPoint);
  SetCursorAt(120, 60);
  PressLine("0");
  PressLine("60");
  ASSERT_EQ(Next(), Entry::kAfterCommand);
  EXPECT_EQ(Pixel(50, 30), 2);
  EXPECT_EQ(Pixel(60, 30), 0);
}

// Shrinking by 2 carries (0, 0) to (80, 48). The result becomes a captured block 161 columns by
// 101 rows. An Enter answer leaves the unit scale at 1.
TEST_F(ForeshortenZoomTest, ScreenShrinksAboutItsCentre) {
  Plot(0, 0, 1);
  Plot(318, 198, 2);  // under the status line: rows 192-199 take part
  Keep();
  Press("Z");
  PressLine("2");
  Press("\r");
  ASSERT_EQ(TransformMenu(*app), Entry::kKeepPoint);
  EXPECT_EQ(Pixel(80, 48), 1);
  EXPECT_EQ(Pixel(0, 0), 0);
  EXPECT_EQ(app->blocks.blockShown, BlockShown::kCaptured);
  EXPECT_EQ(app->preview.blockWidth, 161 * 2);  // columns 0 ... round(319 / 2)
  EXPECT_EQ(app->preview.blockHeight, 101);
  EXPECT_DOUBLE_EQ(app->screen.unitScale, 1);
}

// In mode 2, (0, 0) lands at (160, 48), and the answer y halves the unit scale.
TEST_F(ForeshortenZoomTest, ShrinkKeptWithYesScalesTheUnits) {
  Restart(2);
  Plot(0, 0, 1);
  Keep();
  Press("Z");
  PressLine("2");
  Press("y");
  ASSERT_EQ(TransformMenu(*app), Entry::kKeepPoint);
  EXPECT_EQ(Pixel(160, 48), 1);
  EXPECT_DOUBLE_EQ(app->screen.unitScale, 0.5);
}

// The first time, the answer n ends with kDiscardPoint, and running that entry brings back the
// pixel at (160, 0). The second time, Enter keeps the enlargement: each pixel becomes 2×2, so
// (159, 99) fills (318-319, 198-199).
TEST_F(ForeshortenZoomTest, EnlargeSpreadsTheTopLeftQuarterOverTheScreen) {
  Plot(0, 0, 1);
  Plot(159, 99, 2);
  Plot(160, 0, 3);  // outside the enlarged part: covered
  Keep();
  Press("Z");
  Press("/");
  PressLine("2");
  Press("n");
  ASSERT_EQ(TransformMenu(*app), Entry::kDiscardPoint);
  RunEntry(*app, Entry::kDiscardPoint);
  EXPECT_EQ(Pixel(160, 0), 3);
  Keep();
  Press("Z");
  Press("/");
  PressLine("2");
  Press("\r");
  TransformMenu(*app);
  for (const auto& [x, y] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
    EXPECT_EQ(Pixel(x, y), 1) << x << "," << y;
  }
  EXPECT_EQ(Pixel(2, 0), 0);
  EXPECT_EQ(Pixel(318, 198), 2);
  EXPECT_EQ(Pixel(319, 199), 2);
}

// The column at x 130 is revolved round the axis at x 100, a radius of 30, with the answers 4 and
// 90.
TEST_F(ForeshortenZoomTest, RevolveDrawsEachColumnRoundTheAxis) {
  for (int y = 50; y <= 52; ++y) Plot(130, y, 1);
  Keep();
  MarkObject("R", 100, 60, 125, 50, 135, 52);
  PressLine("4");
  PressLine("90");
  Press("h");
  ASSERT_EQ(Next(), Entry::kAfterCommand);
  // r = 30: 0 and 360 degrees at x 130, 90 at y + 30, 180 at x 70, 270 at y - 30.
  EXPECT_EQ(Pixel(130, 50), 1);
  EXPECT_EQ(Pixel(100, 80), 1);
  EXPECT_EQ(Pixel(70, 50), 1);
  EXPECT_EQ(Pixel(100, 20), 1);
  EXPECT_EQ(Pixel(100, 50), 0);
}

// The step is 360 / count, rounded half to even: 720 gives 0.5, which rounds to 0, and 4 gives 90.
// A count of 0 raises DosError, and a count of 1000, whose step rounds to 0, ends with
// kDiscardPoint.
TEST_F(ForeshortenZoomTest, RevolveRefusesCountsWhoseStepWouldNotAdvance) {
  EXPECT_EQ(RevolveAngleStep(720), 0);  // a half step rounds to the even 0
  EXPECT_EQ(RevolveAngleStep(721), 0);
  EXPECT_EQ(RevolveAngleStep(4), 90);
  EXPECT_THROW(RevolveAngleStep(0), DosError);
  Plot(130, 50, 1);
  Keep();
  MarkObject("R", 100, 60, 125, 50, 135, 52);
  PressLine("1000");
  ASSERT_EQ(Next(), Entry::kDiscardPoint);
}

}  // namespace
}  // namespace tess::test
