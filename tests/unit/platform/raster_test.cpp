// Points, lines, boxes, ellipses and flood fills, in both graphics modes.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/ellipse_trace.h"
#include "platform/errors.h"
#include "platform/video_memory.h"

namespace tess {
namespace {

constexpr double kPi = std::numbers::pi;

// Starts inverted, so the first lit pixel sets all four edges. An empty screen leaves it inverted,
// which no drawn shape can equal.
struct Box {
  int x1 = INT_MAX, y1 = INT_MAX, x2 = INT_MIN, y2 = INT_MIN;
  bool operator==(const Box&) const = default;
};

// Runs once for screen mode 1 and once for mode 2. The screen is always 200 rows, while the width
// and the highest colour come from the mode.
class RasterTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override { d.SetScreenMode(GetParam()); }

  int W() const { return d.width(); }
  int Hi() const { return d.highestColour(); }
  // ReadPoint gives -1 off screen, so only a colour above 0 counts as lit.
  bool Lit(int x, int y) const { return d.ReadPoint(x, y) > 0; }

  int CountLit() const {
    int n = 0;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < W(); ++x) n += Lit(x, y);
    return n;
  }

  Box Bounds() const {
    Box b;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < W(); ++x)
        if (Lit(x, y))
          b = {std::min(b.x1, x), std::min(b.y1, y), std::max(b.x2, x), std::max(b.y2, y)};
    return b;
  }

  // Every lit pixel touches at least two others: a closed curve with no gap.
  void ExpectClosedCurve() const {
    // The outer rows and columns are skipped, so all eight neighbours of each pixel are on screen.
    // A lit pixel with fewer than two lit neighbours is a loose end.
    for (int y = 1; y < 199; ++y)
      for (int x = 1; x < W() - 1; ++x) {
        if (!Lit(x, y)) continue;
        int n = 0;
        for (int j = -1; j <= 1; ++j)
          for (int i = -1; i <= 1; ++i) n += (i || j) && Lit(x + i, y + j);
        ASSERT_GE(n, 2) << "gap at " << x << "," << y;
      }
  }

  // Declared before d because members are built in declaration order and d takes mem at
  // construction.
  VideoMemory mem;
  Display d{mem};
};

INSTANTIATE_TEST_SUITE_P(Modes, RasterTest, ::testing::Values(1, 2),
                         [](const auto& info) { return "Mode" + std::to_string(info.param); });

TEST(RasterBytes, PlotPointPacksPixelsLeftmostHighest) {
  VideoMemory mem;
  Display d{mem};
  d.SetScreenMode(1);
  d.PlotPoint(1, 1, 2);  // odd row: second bank
  d.PlotPoint(7, 2, 3);
  // Mode 1 packs four two-bit pixels to a byte, leftmost in the top bits. (1,1) lies in the bank
  // at 8192, byte 0, second pixel, so colour 2 sits in bits 5 and 4. (7,2) is the second even row,
  // at offset 80, byte 1, last pixel, so colour 3 sits in the low bits.
  EXPECT_EQ(mem.Peek(8192), 0b00100000);
  EXPECT_EQ(mem.Peek(80 + 1), 0b00000011);
  d.SetScreenMode(2);
  d.PlotPoint(9, 3);  // default colour = highest
  // Mode 2 packs eight one-bit pixels to a byte: (9,3) is byte 1, second pixel, one 80-byte row
  // into the odd bank.
  EXPECT_EQ(mem.Peek(8192 + 80 + 1), 0b01000000);
}

TEST_P(RasterTest, PointsClipAndSetTheLastPoint) {
  // The generation is compared before and after to show that the plot reached video memory.
  const auto before = mem.generation();
  d.PlotPoint(5, 6);
  EXPECT_EQ(d.ReadPoint(5, 6), Hi());
  EXPECT_NE(mem.generation(), before);
  d.PlotPoint(W(), 10, 1);
  d.PlotPoint(-1, 10, 1);
  d.PlotPoint(3, 200, 1);
  EXPECT_EQ(CountLit(), 1);  // nothing wrapped into a neighbouring row
  EXPECT_EQ(d.ReadPoint(W(), 0), -1);
  EXPECT_EQ(d.ReadPoint(0, -1), -1);
  // The off-screen plots draw nothing but still move the last point, which ends at the final
  // call's (3,200).
  EXPECT_EQ(d.lastX(), 3);
  EXPECT_EQ(d.lastY(), 200);
}

TEST_P(RasterTest, LinesDrawBothEndsAndOnePixelAStep) {
  struct Case {
    int x1, y1, x2, y2;
  };
  for (const Case c : {Case{10, 10, 60, 10}, Case{10, 10, 10, 90}, Case{50, 80, 10, 60},
                       Case{10, 10, 30, 90}, Case{40, 40, 40, 40}, Case{90, 20, 20, 90}}) {
    mem.Clear();
    d.DrawLine(c.x1, c.y1, c.x2, c.y2);
    EXPECT_TRUE(Lit(c.x1, c.y1) && Lit(c.x2, c.y2)) << c.x1 << "," << c.y1;
    // One pixel per step along the longer axis, plus the start. (10,10) to (30,90) is 80 steps and
    // so 81 pixels, and a zero-length line lights one pixel.
    const int steps = std::max(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1));
    EXPECT_EQ(CountLit(), steps + 1) << c.x1 << "," << c.y1;
    EXPECT_EQ(d.lastX(), c.x2);
    EXPECT_EQ(d.lastY(), c.y2);
  }
}

TEST_P(RasterTest, LinesAreClippedWithoutWrapping) {
  // From W-5 past the edge, only the five on-screen pixels light, and nothing spills into row 11
  // at x 0.
  d.DrawLine(W() - 5, 10, W() + 50, 10, 1);
  EXPECT_EQ(CountLit(), 5);
  EXPECT_FALSE(Lit(0, 11));
  mem.Clear();
  d.DrawLine(-1000000000, -1000000000, 1000000000, 1000000000, 1);  // far ends, no overflow
  // The far diagonal crosses each of the 200 rows once, from (0,0) to (199,199).
  EXPECT_EQ(CountLit(), 200);
  EXPECT_TRUE(Lit(0, 0) && Lit(199, 199));
  mem.Clear();
  d.DrawLine(-20, 250, W() + 20, 230, 1);  // wholly below the screen
  EXPECT_EQ(CountLit(), 0);
}

TEST_P(RasterTest, LineFromLastContinuesAPolyline) {
  d.PlotPoint(20, 20, 1);
  d.DrawLineFromLast(40, 20, 1);
  d.DrawLineFromLast(40, 30, 1);
  // 21 pixels for the first segment and 11 for the second, sharing the corner at (40,20), makes
  // 31.
  EXPECT_EQ(CountLit(), 31);
  EXPECT_TRUE(Lit(40, 25));
}

TEST_P(RasterTest, BoxesOutlineAndFillWithCornersInAnyOrder) {
  d.DrawLine(30, 40, 10, 20, 1, BoxForm::kBox);
  // The corners span 21 by 21, and the outline is 4*21-4 = 80 pixels. The last point becomes the
  // second corner given.
  EXPECT_EQ(CountLit(), 80);
  EXPECT_FALSE(Lit(20, 30));
  EXPECT_EQ(d.lastX(), 10);
  d.DrawLine(30, 40, 10, 20, 1, BoxForm::kFilledBox);
  EXPECT_EQ(CountLit(), 21 * 21);
  mem.Clear();
  d.DrawLine(-5, -5, 3, 3, 1, BoxForm::kBox);  // only the on-screen edges
  // Only the right and bottom edges, from 0 to 3 each, are on screen, and they share (3,3): 4+4-1
  // = 7.
  EXPECT_EQ(CountLit(), 7);
  mem.Clear();
  d.DrawLine(W() - 2, 198, W() + 9, 260, 1, BoxForm::kFilledBox);
  // Only the 2 by 2 corner at columns W-2 to W-1 and rows 198 to 199 is on screen.
  EXPECT_EQ(CountLit(), 4);
}

TEST_P(RasterTest, EllipseHalfAxesFollowTheRatioRule) {
  struct Case {
    double r, ratio;
    int a1, b1, a2, b2;  // half-axes expected in mode 1 and mode 2
  };
  // A ratio up to 1 scales the vertical half-axis (20 x 0.5 = 10). A ratio above 1 makes r the
  // vertical half-axis and divides it for the horizontal one (20/2 = 10). A negative ratio gives a
  // mode-dependent shape: 24 by 20 in mode 1 and 24 by 10 in mode 2.
  for (const Case c : {Case{20, 1, 20, 20, 20, 20}, Case{20, 0.5, 20, 10, 20, 10},
                       Case{20, 2, 10, 20, 10, 20}, Case{24, -1, 24, 20, 24, 10}}) {
    mem.Clear();
    d.DrawEllipse(100, 100, c.r, 1, 0, 2 * kPi, c.ratio);
    const int a = GetParam() == 1 ? c.a1 : c.a2;
    const int b = GetParam() == 1 ? c.b1 : c.b2;
    EXPECT_EQ(Bounds(), (Box{100 - a, 100 - b, 100 + a, 100 + b})) << c.ratio;
    EXPECT_TRUE(Lit(100 + a, 100) && Lit(100 - a, 100) && Lit(100, 100 - b) && Lit(100, 100 + b));
    ExpectClosedCurve();
    // After an ellipse, the last point is its centre.
    EXPECT_EQ(d.lastX(), 100);
    EXPECT_EQ(d.lastY(), 100);
  }
}

TEST_P(RasterTest, EllipsesOfManySizesHaveNoGaps) {
  for (double r : {3.0, 7.0, 33.0, 90.0})
    for (double ratio : {0.3, 0.83, 1.0, 1.7, 4.0}) {
      mem.Clear();
      d.DrawEllipse(120, 100, r, 1, 0, 2 * kPi, ratio);
      ExpectClosedCurve();
    }
}

TEST_P(RasterTest, ArcsRunCounterClockwiseFromStartToEnd) {
  d.DrawEllipse(100, 100, 20, 1, 0, kPi / 2, 1);  // upper right quarter
  EXPECT_TRUE(Lit(120, 100) && Lit(100, 80));
  EXPECT_EQ(Bounds(), (Box{100, 80, 120, 100}));
  mem.Clear();
  d.DrawEllipse(100, 100, 20, 1, 3 * kPi / 2, kPi / 2, 1);  // wraps through 0: right half
  EXPECT_EQ(Bounds(), (Box{100, 80, 120, 120}));
  // With positive angles only the arc is drawn, with no radii to the centre.
  EXPECT_FALSE(Lit(100, 100));
}

TEST_P(RasterTest, NegativeAnglesAddTheRadii) {
  d.DrawEllipse(100, 100, 20, 1, -kPi / 2, -kPi, 1);  // upper left sector
  // Each negative angle also draws a radius from the centre to its point on the curve: upward for
  // -π/2 and leftward for -π.
  for (int i = 0; i <= 20; ++i) {
    EXPECT_TRUE(Lit(100, 100 - i)) << i;
    EXPECT_TRUE(Lit(100 - i, 100)) << i;
  }
  EXPECT_EQ(Bounds(), (Box{80, 80, 100, 100}));
  EXPECT_FALSE(Lit(101, 100));
}

TEST_P(RasterTest, EllipsesAreClipped) {
  // Centred on the origin, only the quarter with x and y of at least 0 lands on screen.
  d.DrawEllipse(0, 0, 30, 1, 0, 2 * kPi, 1);
  EXPECT_EQ(Bounds(), (Box{0, 0, 30, 30}));
  mem.Clear();
  d.DrawEllipse(W() + 100, 100, 20, 1);
  EXPECT_EQ(CountLit(), 0);
}

// The program's own full turn, as its commands hand it to DrawEllipse.
constexpr double kProgramTurn = 2 * 3.141592;

TEST(RasterArcs, TheProgramsFullTurnSkipsTheAngleTestOfEachDot) {
  // kProgramTurn is a hair below 2π yet counts as a full turn from 0 or from 1.5. 6.28 falls
  // short, and a start past the end, as in 3π/2 to π/2, is a part arc.
  EXPECT_TRUE(raster::ArcCoversAll(0, kProgramTurn));
  EXPECT_TRUE(raster::ArcCoversAll(0, 2 * kPi));
  EXPECT_TRUE(raster::ArcCoversAll(1.5, 1.5 + kProgramTurn));
  EXPECT_FALSE(raster::ArcCoversAll(0, 6.28));
  EXPECT_FALSE(raster::ArcCoversAll(0, kPi / 2));
  EXPECT_FALSE(raster::ArcCoversAll(3 * kPi / 2, kPi / 2));
}

// Skipping the angle test must not change a single pixel of any curve.
TEST_P(RasterTest, CurvesAreTheSameWithAndWithoutTheAngleTest) {
  // Full turns in both forms, flat and thin ellipses with a zero half-axis, a tiny one, one
  // reaching off screen, and part arcs that do and do not wrap through zero.
  const raster::EllipseArc arcs[] = {
      {160, 96, 90, 90, 0, kProgramTurn},
      {160, 96, 90, 75, 0, 2 * kPi},
      {100, 100, 150, 62.5, 0, kProgramTurn},
      {5, 190, 40, 100, 0, kProgramTurn},
      {120, 100, 33, 0, 0, kProgramTurn},
      {120, 100, 0, 20, 1.5, 1.5 + kProgramTurn},
      {120, 100, 3, 2, 0, kProgramTurn},
      {160, 96, 70, 50, 0.3, 6.28},
      {160, 96, 70, 50, 4.0, 0.3},
      {160, 96, 90, 90, kPi, kPi + kProgramTurn},
  };
  // Two surfaces over separate memories trace each arc both ways, so the two results can be
  // compared byte for byte.
  const raster::Surface s = raster::SurfaceOf(mem, GetParam());
  VideoMemory slowMem;
  const raster::Surface slow = raster::SurfaceOf(slowMem, GetParam());
  for (const auto& e : arcs) {
    mem.Clear();
    slowMem.Clear();
    raster::TraceEllipse(s, e, 1, raster::ArcDots::kWhenNeeded);
    raster::TraceEllipse(slow, e, 1, raster::ArcDots::kEvery);
    // A non-empty check keeps two blank results from passing as equal.
    EXPECT_GT(CountLit(), 0);
    EXPECT_EQ(mem.bytes(), slowMem.bytes()) << e.a << " x " << e.b << " from " << e.from;
  }
}

TEST_P(RasterTest, FloodFillCoversAWholeEmptyScreen) {
  // Nothing on an empty screen stops the fill, so every pixel gets colour 1.
  d.FloodFill(W() / 2, 100, 1);
  EXPECT_EQ(CountLit(), W() * 200);
}

TEST_P(RasterTest, FloodFillStopsAtTheBorderEvenAtDiagonalSteps) {
  d.DrawEllipse(100, 100, 40, Hi(), 0, 2 * kPi, 1);
  const int outline = CountLit();
  d.FloodFill(100, 100);  // paint and border: the highest colour
  EXPECT_EQ(Bounds(), (Box{60, 60, 140, 140}));
  // The box matching the outline shows that nothing leaked out, and more than 4000 lit pixels show
  // that the inside was painted, not just the outline.
  EXPECT_GT(CountLit(), 4000);
  const int filled = CountLit();
  d.FloodFill(100, 60);  // a start on the border does nothing
  EXPECT_EQ(CountLit(), filled);
  EXPECT_GT(filled, outline);
}

// The fill's whole-byte scanning must paint exactly the 4-connected region a
// pixel-by-pixel walk finds, whatever the shapes and colours around it.
TEST_P(RasterTest, FloodFillPaintsTheRegionAPixelWalkFinds) {
  std::mt19937 random(18);
  // A fixed seed makes each of the twelve random screens repeatable.
  const auto pick = [&random](int n) { return static_cast<int>(random() % n); };
  for (int round = 0; round < 12; ++round) {
    d.ClearScreen();
    for (int shape = 0; shape < 25; ++shape) {
      const int x = pick(W()), y = pick(200), colour = pick(Hi() + 1);
      if (shape % 3 == 0) {
        d.DrawEllipse(x, y, 4 + pick(60), colour);
      } else {
        d.DrawLine(x, y, pick(W()), pick(200), colour,
                   shape % 3 == 1 ? BoxForm::kBox : BoxForm::kLine);
      }
    }
    const int border = pick(Hi() + 1);
    const int paint = pick(Hi() + 1);
    const int sx = pick(W()), sy = pick(200);
    std::vector<char> region(static_cast<std::size_t>(W()) * 200, 0);
    std::vector<std::pair<int, int>> todo;
    // A start on the border colour gives an empty region, matching a fill that paints nothing.
    if (d.ReadPoint(sx, sy) != border) todo.push_back({sx, sy});
    while (!todo.empty()) {
      const auto [x, y] = todo.back();
      todo.pop_back();
      if (x < 0 || x >= W() || y < 0 || y >= 200) continue;
      char& seen = region[static_cast<std::size_t>(y) * W() + x];
      if (seen || d.ReadPoint(x, y) == border) continue;
      seen = 1;
      // Only the four direct neighbours join the region, so a diagonal step never links two areas.
      // An explicit stack avoids deep recursion over a whole screen.
      todo.insert(todo.end(), {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}});
    }
    std::vector<int> expected;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < W(); ++x)
        expected.push_back(region[static_cast<std::size_t>(y) * W() + x] ? paint
                                                                         : d.ReadPoint(x, y));
    d.FloodFill(sx, sy, paint, border);
    std::vector<int> got;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < W(); ++x) got.push_back(d.ReadPoint(x, y));
    ASSERT_EQ(got, expected) << "round " << round;
  }
}

TEST(RasterFill, FillPaintsOverPixelsOfThePaintColourAndEnds) {
  VideoMemory mem;
  Display d{mem};
  d.SetScreenMode(1);
  d.DrawLine(10, 10, 50, 40, 1, BoxForm::kBox);
  d.DrawLine(20, 15, 30, 25, 2, BoxForm::kFilledBox);  // already the paint colour
  d.PlotPoint(45, 35, 3);
  // The filled square already has the paint colour 2, and the dot has colour 3. Filling up to
  // border 1 must still cover the whole inside, dot included, and stop at the box.
  d.FloodFill(12, 12, 2, 1);
  for (int y = 11; y < 40; ++y)
    for (int x = 11; x < 50; ++x) ASSERT_EQ(d.ReadPoint(x, y), 2) << x << "," << y;
  EXPECT_EQ(d.ReadPoint(10, 10), 1);
  EXPECT_EQ(d.ReadPoint(60, 60), 0);
}

TEST(RasterFill, TilesAreAnchoredToScreenBytesAndRows) {
  VideoMemory mem;
  Display d{mem};
  d.SetScreenMode(2);
  // In mode 2, x 7 is the last bit of screen byte 0, so the box's left edge shares that byte with
  // pixels outside that the fill must leave alone.
  d.DrawLine(7, 9, 40, 30, 1, BoxForm::kBox);
  d.FloodFillTile(20, 20, std::string("\xAA\x55", 2), 1);
  EXPECT_EQ(mem.Peek(RowOffset(20) + 2), 0xAA);  // even row: byte 0 of the tile
  EXPECT_EQ(mem.Peek(RowOffset(21) + 3), 0x55);
  EXPECT_EQ(mem.Peek(RowOffset(21) + 0), 0x01);  // only the border pixel at x 7
  EXPECT_EQ(d.ReadPoint(20, 8), 0);              // outside untouched
  EXPECT_EQ(d.ReadPoint(41, 20), 0);
}

TEST(RasterFill, TileHoldingTheBorderColourStillEnds) {
  VideoMemory mem;
  Display d{mem};
  d.SetScreenMode(1);
  d.DrawLine(10, 10, 50, 40, 3, BoxForm::kBox);
  d.FloodFillTile(20, 20, "\x1B", 3);  // pixels 0 1 2 3, so every fourth is the border colour
  // Each inside pixel shows the tile's colour x mod 4. The tile's border-coloured pixels therefore
  // neither cut the fill short nor let it run past the box.
  for (int x = 11; x < 50; ++x) ASSERT_EQ(d.ReadPoint(x, 20), x % 4) << x;
  EXPECT_EQ(d.ReadPoint(9, 20), 0);
  EXPECT_EQ(d.ReadPoint(20, 41), 0);
  // An empty tile is refused with DosError.
  EXPECT_THROW(d.FloodFillTile(20, 20, ""), DosError);
}

TEST(RasterModes, GraphicsOperationsRefuseTheTextMode) {
  VideoMemory mem;
  Display d{mem};
  d.SetScreenMode(0);
  try {
    d.DrawLine(0, 0, 10, 10);
    FAIL() << "drew in text mode";
  } catch (const DosError& e) {
    // The error code is checked as well as the exception type.
    EXPECT_EQ(e.code(), 5);
  }
  EXPECT_THROW(d.PlotPoint(1, 1), DosError);
}

}  // namespace
}  // namespace tess
