// Tool menu 2 driven as the command loop drives it: a menu key fixes the first
// point, cursor moves run the preview, the next menu call finishes the figure.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "drawing/figure_previews.h"
#include "drawing/figures.h"
#include "drawing/pen_offsets.h"
#include "platform/errors.h"
#include "platform/keyboard.h"
#include "platform/scan_codes.h"
#include "shell/app_fixture.h"

namespace tess {
namespace {

class FiguresTest : public test::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    app->commands.Register(ToolCommand::kPreviewFigure, FigurePreview);
  }

  // Presses the keys the command reads and opens tool menu 2 at (x, y). Keys for
  // later reads are pressed after the moves, whose acceleration check takes one.
  Entry Start(int x, double y, std::initializer_list<std::string> keys) {
    // The cursor and the requested cursor are both put on (x, y) before the keys are queued.
    app->cursor.cursorX = app->cursor.newCursorX = x;
    app->cursor.cursorY = app->cursor.newCursorY = y;
    Press(keys);
    return FigureMenu(*app);
  }
  // One loop pass: the anchor is copied into the requested anchor, then the move.
  void MoveTo(int x, double y) {
    // The anchor is copied into the requested anchor as the loop does on each pass, so the move
    // keeps the anchor where it is.
    app->cursor.offsetX = app->cursor.blockX1;
    app->cursor.offsetY = app->cursor.blockY1;
    app->cursor.newCursorX = x;
    app->cursor.newCursorY = y;
    MoveCursor(*app);
  }
  int Pixel(int x, int y) const { return machine->display.ReadPoint(x, y); }
  int Count(int x1, int y1, int x2, int y2, int colour) const {
    int n = 0;
    for (int y = y1; y <= y2; ++y) {
      for (int x = x1; x <= x2; ++x) n += Pixel(x, y) == colour;
    }
    return n;
  }
  // Ink counts every pixel in the rectangle, ends included, that is not colour 0.
  int Ink(int x1, int y1, int x2, int y2) const {
    return (x2 - x1 + 1) * (y2 - y1 + 1) - Count(x1, y1, x2, y2, 0);
  }
};

// Width w gives w offsets starting at -(w - 1) / 2 rounded down towards zero, so even widths lean
// right (4 gives -1 to 2). Width 0 still gives the single offset 0.
TEST(PenOffsets, RunFromMinusHalfToHalfWithExactlyWidthValues) {
  const std::vector<std::pair<int, std::vector<int>>> cases = {
      {1, {0}}, {2, {0, 1}}, {3, {-1, 0, 1}}, {4, {-1, 0, 1, 2}}, {0, {0}}};
  for (const auto& [width, offsets] : cases) EXPECT_EQ(PenOffsets(width), offsets) << width;
}

// The key p and an empty sides answer start a triangle. The move fixes radius 50, and the next
// menu call draws the triangle and returns to cursor tracking. The left edge at x 125 joins the
// last vertex back to the first.
TEST_F(FiguresTest, TriangleHasItsThreeVerticesAndClosesOnTheFirst) {
  EXPECT_EQ(Start(150, 100, {"p", "\r"}), Entry::kClearPoint);
  EXPECT_EQ(app->figures.shapeStep, ShapeStep::kPolygon);
  EXPECT_EQ(app->loop.trackMode, TrackMode::kPolygon);
  EXPECT_EQ(app->loop.statusText, "M45");
  MoveTo(200, 100);
  EXPECT_EQ(FigureMenu(*app), Entry::kAfterCommand);
  EXPECT_EQ(app->figures.shapeStep, ShapeStep::kNone);
  EXPECT_EQ(app->loop.trackMode, TrackMode::kCursor);
  for (auto [x, y] : {std::pair{200, 100}, {125, 143}, {125, 57}}) EXPECT_EQ(Pixel(x, y), 1);
  EXPECT_EQ(Pixel(125, 100), 1);  // the closing left edge
  EXPECT_EQ(Pixel(150, 100), 0);
  // Nothing lies right of the vertex at the cursor.
  EXPECT_EQ(Ink(201, 0, 319, 191), 0);
  EXPECT_EQ(app->cursor.centreX, 150);
  EXPECT_EQ(app->cursor.centreY, 100);
}

// An empty answer, 0 or a non-number all give 3 sides. Negative and fractional answers are kept as
// typed.
TEST_F(FiguresTest, SidesAnswerSetsTheEdgesAndZeroMeansThree) {
  const std::vector<std::pair<std::string, double>> answers = {{"", 3},  {"0", 3},   {"x", 3},
                                                               {"5", 5}, {"-4", -4}, {"2.5", 2.5}};
  for (const auto& [answer, sides] : answers) {
    // Resetting the step makes each menu call start a new polygon instead of finishing the last
    // one.
    app->figures.shapeStep = ShapeStep::kNone;
    std::vector<std::string> keys{"p"};
    for (char ch : answer) keys.emplace_back(1, ch);
    keys.emplace_back("\r");
    for (const auto& k : keys) Press(k);
    FigureMenu(*app);
    EXPECT_EQ(app->preview.polygonSides, sides) << answer;
  }
}

// With -3 sides only the vertex at the cursor is plotted, so exactly one pixel is inked.
TEST_F(FiguresTest, NegativeSidesDrawOnlyTheFirstVertex) {
  Start(150, 100, {"p", "-", "3", "\r"});
  MoveTo(180, 100);
  FigureMenu(*app);
  EXPECT_EQ(Pixel(180, 100), 1);
  EXPECT_EQ(Ink(0, 0, 319, 191), 1);
}

// A polygon of 10^12 sides would take hours: Esc stops it.
TEST_F(FiguresTest, HugePolygonHonoursEsc) {
  // Esc then y must throw Resume out of the vertex loop.
  app->preview.polygonSides = 1e12;
  Press({"\x1b", "y"});
  EXPECT_THROW(DrawPolygon(*app, 150, 100, 40, 0, 1), Resume);
}

// Pen width 3 gives the offsets -1, 0 and 1 on both axes, so each vertex becomes a 3×3 patch.
// Column 202 lies outside it.
TEST_F(FiguresTest, PenWidthThreeDrawsNineShiftedPolygons) {
  app->loop.penWidth = 3;
  Start(150, 100, {"p", "\r"});
  MoveTo(200, 100);
  FigureMenu(*app);
  for (int i = -1; i <= 1; ++i) {
    for (int j = -1; j <= 1; ++j) EXPECT_EQ(Pixel(200 + j, 100 + i), 1) << i << "," << j;
  }
  EXPECT_EQ(Pixel(202, 100), 0);
}

// The corners (140, 80) and (100, 50) are swapped into order. The second and third outlines lie
// one and two pixels further out, and the inside, 39 by 29 pixels, stays empty.
TEST_F(FiguresTest, ThickBoxIsThreeNestedOutlinesGrowingOutwards) {
  app->loop.penWidth = 3;
  EXPECT_EQ(Start(140, 80, {"r"}), Entry::kClearPoint);
  EXPECT_EQ(app->loop.trackMode, TrackMode::kRectangle);
  MoveTo(100, 50);  // the corners are put in order
  EXPECT_EQ(FigureMenu(*app), Entry::kAfterCommand);
  EXPECT_EQ(app->figures.shapeStep, ShapeStep::kNone);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(Pixel(100 - k, 50 - k), 1);
    EXPECT_EQ(Pixel(140 + k, 80 + k), 1);
    EXPECT_EQ(Pixel(120, 50 - k), 1);
  }
  EXPECT_EQ(Pixel(97, 47), 0);
  EXPECT_EQ(Count(101, 51, 139, 79, 0), 39 * 29);
}

// Alt-R fills exactly the 10 by 10 box: 100 pixels and no more, whatever the pen width.
TEST_F(FiguresTest, AltRFillsTheBoxIgnoringThePen) {
  app->loop.penWidth = 3;
  Start(100, 50, {ExtendedKey(scan::kAltR)});
  MoveTo(109, 59);
  FigureMenu(*app);
  EXPECT_EQ(Count(100, 50, 109, 59, 1), 100);
  EXPECT_EQ(Ink(0, 0, 319, 191), 100);
}

// An earlier dot at (10, 10) is captured into the store first; it must survive, which shows the
// box is ORed onto the drawing. Width 2 widens the box by one pixel on each side, and the box
// becomes the captured block.
TEST_F(FiguresTest, BlockBoxIsOredOntoTheDrawingAndBecomesTheBlock) {
  machine->display.PlotPoint(10, 10, 2);
  CaptureToStore(*app);
  app->loop.penWidth = 2;
  Start(100, 50, {"R"});
  MoveTo(139, 79);
  EXPECT_EQ(FigureMenu(*app), Entry::kAfterCommand);
  // Widened by the pen: (99, 49)-(140, 80), 42 pixels of 2 bits, 32 rows.
  const auto& image = app->store.imageBuffer;
  EXPECT_EQ(image[0], 84);
  EXPECT_EQ(image[1], 32);
  EXPECT_EQ(app->preview.blockWidth, 84);
  EXPECT_EQ(app->preview.capturedHeight, 32);
  EXPECT_EQ(app->blocks.blockShown, BlockShown::kCaptured);
  EXPECT_FALSE(app->blocks.sheetLoaded);
  EXPECT_EQ(Pixel(10, 10), 2);
  EXPECT_EQ(Pixel(99, 49), 1);
  EXPECT_EQ(Pixel(140, 80), 1);
  EXPECT_EQ(Pixel(100, 50), 1);
  EXPECT_EQ(Count(101, 51, 138, 78, 0), 38 * 28);
}

// Pen width 3 would reach past the screen, so the block is kept to the 320 columns (640 bits) that
// exist.
TEST_F(FiguresTest, BlockBoxAtTheScreenEdgeKeepsThePartOnTheScreen) {
  app->loop.penWidth = 3;
  Start(0, 0, {"R"});
  MoveTo(319, 191);
  EXPECT_EQ(FigureMenu(*app), Entry::kAfterCommand);
  EXPECT_EQ(app->store.imageBuffer[0], 640);
  EXPECT_EQ(Pixel(0, 0), 1);
  EXPECT_EQ(Pixel(319, 191), 1);
}

// Medium spacing is 4, so a 10 by 10 area gets dots at 100, 104 and 108 on each axis: 9 in all.
// The active menu becomes the stipple-dots menu.
TEST_F(FiguresTest, MediumStippleOverTenByTenPlotsNineDots) {
  Start(100, 50, {"s"});
  MoveTo(109, 59);
  Press("m");
  EXPECT_EQ(FigureMenu(*app), Entry::kAfterCommand);
  EXPECT_EQ(app->loop.activeMenu, ToolMenu::kStippleDots);
  EXPECT_EQ(app->figures.stippleSpacing, 4);
  EXPECT_EQ(Ink(0, 0, 319, 191), 9);
  for (int x : {100, 104, 108}) {
    for (int y : {50, 54, 58}) EXPECT_EQ(Pixel(x, y), 1);
  }
}

TEST_F(FiguresTest, StippleSpacingKeys) {
  // Any key other than d and m, here q as well as l, gives spacing 6.
  for (auto [key, spacing] : {std::pair{"d", 2}, {"m", 4}, {"l", 6}, {"q", 6}}) {
    Start(100, 50, {"s"});
    Press(key);
    FigureMenu(*app);
    EXPECT_EQ(app->figures.stippleSpacing, spacing) << key;
  }
}

// With pen width 3 there are 9 shifted copies of the 9 dots, which do not overlap at spacing 4,
// giving 81 pixels. In mode 2 the vertical offsets fall back onto the dots' own rows, leaving only
// 3 horizontal copies: 27 pixels.
TEST_F(FiguresTest, WidePenStipplesNineTimesAndHalvesVerticalOffsetsInMode2) {
  app->loop.penWidth = 3;
  Start(100, 50, {"s"});
  MoveTo(109, 59);
  Press("m");
  FigureMenu(*app);
  EXPECT_EQ(Ink(0, 0, 319, 191), 81);
  StartApp(2);
  app->commands.Register(ToolCommand::kPreviewFigure, FigurePreview);
  app->loop.penWidth = 3;
  Start(100, 50, {"s"});
  MoveTo(109, 59);
  Press("m");
  FigureMenu(*app);
  // y + 1/2 and y - 1/2 round back to the even rows of the dots.
  EXPECT_EQ(Ink(0, 0, 639, 191), 27);
}

// Spacing 6 over columns 100-120 gives 100, 106, 112 and 118, so 4 by 4 dots.
TEST_F(FiguresTest, StippleWithoutPanelLeavesNoRubberRectangle) {
  app->screen.menuShown = 0;
  Start(100, 50, {"s"});
  MoveTo(120, 70);
  Press("l");
  FigureMenu(*app);
  EXPECT_EQ(Ink(0, 0, 319, 191), 16);  // 4 x 4 dots and nothing else
}

// Spacing 2 over (100, 50)-(103, 53) gives 4 dots, and the area becomes a 4-pixel (8-bit) by 4-row
// block.
TEST_F(FiguresTest, BlockStippleBecomesTheBlock) {
  Start(100, 50, {"S"});
  MoveTo(103, 53);
  Press("d");
  EXPECT_EQ(FigureMenu(*app), Entry::kAfterCommand);
  EXPECT_EQ(app->store.imageBuffer[0], 8);
  EXPECT_EQ(app->store.imageBuffer[1], 4);
  EXPECT_EQ(app->blocks.blockShown, BlockShown::kCaptured);
  EXPECT_EQ(Ink(0, 0, 319, 191), 4);
}

// A filled disc is stored, then outlined in colour 2. Every colour-1 pixel with a colour-0
// neighbour to the left, right, top or bottom must turn to 2, and every other pixel must keep its
// colour.
TEST_F(FiguresTest, OutlineOfADiscRecoloursItsRimOnly) {
  Display& d = machine->display;
  d.DrawEllipse(160, 100, 20, 1, 0, kTwoPi, 1);
  d.FloodFill(160, 100, 1, 1);
  CaptureToStore(*app);
  std::vector<int> before;
  for (int y = 70; y <= 130; ++y) {
    for (int x = 130; x <= 190; ++x) before.push_back(Pixel(x, y));
  }
  // Looks up the saved colour in the 61-pixel-wide grid starting at (130, 70).
  auto was = [&](int x, int y) { return before[(y - 70) * 61 + (x - 130)]; };
  app->colour.drawColour = 2;
  Start(130, 70, {"o"});
  MoveTo(190, 130);
  EXPECT_EQ(FigureMenu(*app), Entry::kAfterCommand);
  EXPECT_EQ(app->loop.statusText, "M9Menu2.6");
  int rim = 0;
  for (int y = 71; y <= 129; ++y) {
    for (int x = 131; x <= 189; ++x) {
      const bool edge = was(x, y) == 1 && (was(x - 1, y) == 0 || was(x + 1, y) == 0 ||
                                           was(x, y - 1) == 0 || was(x, y + 1) == 0);
      EXPECT_EQ(Pixel(x, y), edge ? 2 : was(x, y)) << x << "," << y;
      rim += edge;
    }
  }
  // Requires a real rim, so the loop cannot pass on a disc that was never drawn.
  EXPECT_GT(rim, 100);
}

// The keys read after Alt-A set the arrow key to l and arrowFilled to true. The call ends with
// kDiscardPoint and starts no shape.
TEST_F(FiguresTest, ArrowKeysOfTheMenuOpenTheArrowMenu) {
  EXPECT_EQ(Start(100, 50, {ExtendedKey(scan::kAltA), "l", "n"}), Entry::kDiscardPoint);
  EXPECT_EQ(app->arrows.arrowKey, "l");
  EXPECT_TRUE(app->arrows.arrowFilled);
  EXPECT_EQ(app->figures.shapeStep, ShapeStep::kNone);
}

}  // namespace
}  // namespace tess
