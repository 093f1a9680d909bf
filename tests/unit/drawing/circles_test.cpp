// Tool menu 3's round figures: rings of the pen width, arcs and sectors,
// centre lines, the fillet, the cursor angle and the previews that follow.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "curve_fixture.h"
#include "platform/errors.h"
#include "platform/keyboard.h"
#include "platform/scan_codes.h"
#include "shell/drawing_store.h"

namespace tess::test {
namespace {

using Offsets = std::vector<std::pair<int, int>>;

class CirclesTest : public CurveFixture {
 protected:
  // Points relative to the centre (cx, cy) that must hold ink, and that must not.
  void ExpectAround(int cx, int cy, const Offsets& ink, const Offsets& paper) {
    for (const auto& [dx, dy] : ink) EXPECT_EQ(Pixel(cx + dx, cy + dy), 1) << dx << "," << dy;
    for (const auto& [dx, dy] : paper) EXPECT_EQ(Pixel(cx + dx, cy + dy), 0) << dx << "," << dy;
  }
};

struct AngleCase {
  double dx;
  double dy;
  double ratio;
  double angle;
};

TEST_F(CirclesTest, CursorAngleGrowsCounterClockwiseOnTheScreen) {
  const double pi = kPiValue;
  const AngleCase cases[] = {
      {10, 10, 1, 5.498},
      {0, -5, 1, 1.571},
      {0, 5, 1, 4.712},
      {10, 0, 1, 0},
      {-10, 0, 1, pi},
      {10, -10, 1, pi / 4},
      {-10, -10, 1, 3 * pi / 4},
      {-10, 10, 1, 5 * pi / 4},
      {10, 5, 2, 2 * pi - pi / 4},
  };
  for (const AngleCase& c : cases) {
    EXPECT_NEAR(CursorAngle(c.dx, c.dy, c.ratio), c.angle, 1e-3) << c.dx << "," << c.dy;
  }
  try {
    CursorAngle(0, 0, 1);
    FAIL() << "no error on the centre";
  } catch (const DosError& e) {
    EXPECT_EQ(e.kind(), ErrorKind::kDivisionByZero);
  }
}

struct RingCase {
  const char* key;
  double ratio;
  int stepYFactor;
  int penWidth;
  int moveX;
  int moveY;
  Offsets ink;
  Offsets paper;
};

TEST_F(CirclesTest, RingsGrowOutwardsFromTheMarkedRadius) {
  const RingCase cases[] = {
      // Pen width 3: radii R, R + 1, R + 2.
      {"c", 1, 1, 3, 40, 0, {{40, 0}, {41, 0}, {42, 0}, {0, -42}}, {{39, 0}, {43, 0}, {0, -43}}},
      // Ratio 1.2: radius 40 across, 40 / 1.2 up and down.
      {"c", 1.2, 1, 1, 40, 0, {{40, 0}, {0, -33}, {0, 33}}, {{41, 0}, {0, -40}}},
      {"c", 1, 2, 1, 40, 0, {{40, 0}, {0, -20}}, {{0, -40}}},
      // Ellipse in the box from the centre to the cursor; straight above gives a circle.
      {"e", 1, 1, 1, 40, 20, {{40, 0}, {-40, 0}, {0, -20}, {0, 20}}, {{0, -40}, {0, -21}}},
      {"e", 1, 1, 1, 0, -30, {{30, 0}, {0, -30}, {0, 30}}, {{0, -31}}},
  };
  for (const RingCase& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " ratio " + std::to_string(c.ratio));
    StartApp(1);
    Register();
    app->screen.screenRatio = c.ratio;
    app->cursor.stepYFactor = c.stepYFactor;
    app->loop.penWidth = c.penWidth;
    Start(c.key, 200, 100);
    MoveTo(200 + c.moveX, 100 + c.moveY);
    EXPECT_EQ(Finish(), Entry::kAfterCommand);
    EXPECT_EQ(app->curves.figureStage, FigureStage::kNone);
    EXPECT_EQ(app->cursor.centreX, 200);
    ExpectAround(200, 100, c.ink, c.paper);
  }
}

TEST_F(CirclesTest, CentreLinesLeaveGapsBetweenCrossAndDashes) {
  Start("\x03", 200, 100);
  MoveTo(220, 100);
  EXPECT_EQ(Finish(), Entry::kAfterCommand);
  // Radius 20, a = 8, b = 5: the lines reach 25 out, gaps 5 ... 8 from the centre.
  ExpectAround(200, 100, {{-25, 0}, {-9, 0}, {-4, 0}, {0, 0}, {4, 0}, {9, 0}, {25, 0}},
               {{-26, 0}, {-8, 0}, {-5, 0}, {5, 0}, {8, 0}, {26, 0}, {20, -1}});
  ExpectAround(200, 100, {{0, -25}, {0, -9}, {0, -4}, {0, 4}, {0, 9}, {0, 25}},
               {{0, -26}, {0, -8}, {0, -5}, {0, 5}, {0, 8}, {0, 26}});
}

TEST_F(CirclesTest, FilletClearsTheCornerAndDrawsAQuarterArc) {
  Display& d = machine->display;
  d.DrawLine(60, 30, 130, 80, 1, BoxForm::kFilledBox);
  CaptureToStore(*app);
  Start("f", 100, 50);
  MoveTo(90, 60);
  EXPECT_EQ(Finish(), Entry::kAfterCommand);
  // Arc of radius 10 about (90, 60) from 0 to a quarter turn, through the corner's side.
  ExpectAround(90, 60, {{10, 0}, {0, -10}, {7, -7}}, {{0, 0}, {5, -5}, {2, -8}, {6, -2}});
  EXPECT_EQ(Pixel(101, 50), 1);  // outside the cleared box the drawing stays
  EXPECT_EQ(Pixel(89, 60), 1);
  EXPECT_EQ(Pixel(100, 61), 1);
  EXPECT_EQ(app->cursor.centreX, 90);
}

class ArcTest : public CirclesTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ArcTest, QuarterArcFromStraightAboveToStraightLeft) {
  const bool sector = std::string(GetParam()) == "A";
  Start(GetParam(), 200, 100);
  MoveTo(200, 80);
  EXPECT_EQ(Finish(), Entry::kClearPoint);  // the radius is fixed; the end follows
  EXPECT_EQ(app->curves.figureStage, FigureStage::kArcEnd);
  EXPECT_NEAR(app->preview.arcStart, 1.571, 1e-3);
  MoveTo(180, 100);
  EXPECT_EQ(Finish(), Entry::kAfterCommand);
  ExpectAround(200, 100, {{0, -20}, {-20, 0}, {-14, -14}}, {{14, -14}, {-14, 14}, {0, 20}});
  const Offsets radii = {{-10, 0}, {0, -10}};
  ExpectAround(200, 100, sector ? radii : Offsets{}, sector ? Offsets{} : radii);
}

INSTANTIATE_TEST_SUITE_P(ArcAndSector, ArcTest, ::testing::Values("a", "A"));

TEST_F(CirclesTest, ArcWithTheCursorOnTheCentreIsADimensionError) {
  Press({ExtendedKey(scan::kF3), "a", "\r"});
  RunLoopUntilIdle(Entry::kKeyPoint);
  EXPECT_EQ(StatusText(1, 15), "Dimension error");
  EXPECT_EQ(app->curves.figureStage, FigureStage::kNone);  // F3 afterwards opens the menu afresh
}

// Each move erases exactly what the previous one drew: after a run of moves the
// screen is the one a single move to the last position gives.
class PreviewTest : public CirclesTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(PreviewTest, RunOfMovesLeavesOnlyTheLastFigure) {
  Start(GetParam(), 200, 100);
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{230, 110}, {215, 70}, {160, 130}}) {
    MoveTo(x, y);
  }
  MoveTo(240, 90);
  const std::vector<int> afterRun = DrawingArea();
  StartApp(1);
  Register();
  Start(GetParam(), 200, 100);
  MoveTo(240, 90);
  EXPECT_EQ(afterRun, DrawingArea());
  RunEntry(*app, Entry::kDiscardPoint);
  EXPECT_EQ(Pixel(240, 90), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PreviewTest, ::testing::Values("c", "e", "a", "r", "t"));

TEST_F(CirclesTest, ArcPreviewFollowsTheEndOnceTheRadiusIsFixed) {
  Start("a", 200, 100);
  MoveTo(220, 100);
  Finish();
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{200, 80}, {180, 100}, {200, 120}}) {
    MoveTo(x, y);
  }
  // From 0 round to straight below: three quarters of the circle, the last quarter open.
  ExpectAround(200, 100, {{20, 0}, {0, -20}, {-20, 0}, {-14, 14}}, {{14, 14}});
  EXPECT_NEAR(app->preview.arcShownEnd, 4.712, 1e-3);
}

}  // namespace
}  // namespace tess::test
