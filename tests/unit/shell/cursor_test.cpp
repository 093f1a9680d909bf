// The cursor: wrap-around, acceleration, shapes, resolution switch and the marked rectangle.
#include <gtest/gtest.h>

#include <vector>

#include "platform/scan_codes.h"
#include "shell/app_fixture.h"

namespace tess::test {
namespace {

using scan::kDown;
using scan::kRight;

// PlaceAt sets the current and new positions together, so no move is pending until a test sets
// one.
class CursorTest : public AppFixture {
 protected:
  int Pixel(int x, int y) const { return machine->video.GetPixel(app->screen.screenMode, x, y); }
  void PlaceAt(int x, double y) {
    CursorState& c = app->cursor;
    c.cursorX = c.newCursorX = x;
    c.cursorY = c.newCursorY = y;
  }
};

struct WrapCase {
  const char* name;
  int mode;
  int startX;
  double startY;
  int newX;
  double newY;
  bool horizontalOnly;
  int wantX;
  double wantY;
};

// Each case starts a fresh app in its own mode before moving.
class CursorWrapTest : public CursorTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(CursorWrapTest, WrapsToTheOppositeEdgeNotModulo) {
  const WrapCase& w = GetParam();
  StartApp(w.mode);
  app->cursor.acceleration = false;
  ToggleCursor(*app);  // sets the margin of the mode, as the loop does
  PlaceAt(w.startX, w.startY);
  app->cursor.newCursorX = w.newX;
  app->cursor.newCursorY = w.newY;
  if (w.horizontalOnly) {
    MoveCursorX(*app);
  } else {
    MoveCursor(*app);
  }
  EXPECT_EQ(app->cursor.cursorX, w.wantX);
  EXPECT_DOUBLE_EQ(app->cursor.cursorY, w.wantY);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, CursorWrapTest,
    ::testing::Values(WrapCase{"RightPast319", 1, 312, 100, 320, 100, true, 0, 100},
                      WrapCase{"LeftOfZeroMode1", 1, 0, 100, -8, 100, true, 319, 100},
                      WrapCase{"LeftOfZeroMode2Dot", 2, 0, 100, -1, 100, true, 638, 100},
                      WrapCase{"RightOnEdgeStays", 1, 318, 100, 319, 100, true, 319, 100},
                      WrapCase{"DownFrom190", 1, 150, 190, 150, 198, false, 150, 0},
                      WrapCase{"UpFromZero", 1, 150, 0, 150, -8, false, 150, 191},
                      WrapCase{"HorizontalKeepsY", 1, 150, 250, 151, 250, true, 151, 250}),
    [](const auto& info) { return std::string(info.param.name); });

// With acceleration on and the last key being right, each waiting right press is removed and
// doubles the move. The 8 becomes 16 and then 32, so 100 ends at 132.
TEST_F(CursorTest, WaitingRepeatsDoubleTheMoveAndAreConsumed) {
  PlaceAt(100, 50);
  app->loop.keyCode = kRight;
  Press({ExtendedKey(kRight), ExtendedKey(kRight)});
  app->cursor.newCursorX = 108;
  MoveCursorX(*app);
  EXPECT_EQ(app->cursor.cursorX, 132);
  EXPECT_TRUE(machine->keyboard.Empty());
}

// A different waiting key stops the doubling: y moves only the 8 asked for, and one key ("a") is
// dropped, leaving "b".
TEST_F(CursorTest, OtherWaitingKeyIsDroppedWithoutDoubling) {
  PlaceAt(100, 50);
  app->loop.keyCode = kDown;
  Press({"a", "b"});
  app->cursor.newCursorY = 58;
  MoveCursor(*app);
  EXPECT_DOUBLE_EQ(app->cursor.cursorY, 58);
  EXPECT_EQ(machine->keyboard.Size(), 1u);
  EXPECT_EQ(machine->keyboard.Front(), "b");
}

// With acceleration off the waiting press stays queued and the move is just the 8 asked for.
TEST_F(CursorTest, AccelerationOffLeavesTypeAhead) {
  app->cursor.acceleration = false;
  PlaceAt(100, 50);
  app->loop.keyCode = kRight;
  Press(ExtendedKey(kRight));
  app->cursor.newCursorX = 108;
  MoveCursorX(*app);
  EXPECT_EQ(app->cursor.cursorX, 108);
  EXPECT_EQ(machine->keyboard.Size(), 1u);
}

// The cursor is drawn by exclusive or with colour 3. The 1 under it shows as 2, and erasing it
// restores 1. The dot is two rows high, and y 70.4 draws it at rows 70 and 71.
TEST_F(CursorTest, PlaceCursorMovesTheDotByExclusiveOr) {
  machine->video.SetPixel(1, 50, 50, 1);  // drawing under the cursor survives
  PlaceAt(50, 50);
  ToggleCursor(*app);
  EXPECT_EQ(Pixel(50, 50), 2);
  EXPECT_EQ(Pixel(50, 51), 3);
  app->cursor.newCursorX = 60;
  app->cursor.newCursorY = 70.4;  // drawn at the rounded row
  PlaceCursor(*app);
  EXPECT_EQ(Pixel(50, 50), 1);
  EXPECT_EQ(Pixel(50, 51), 0);
  EXPECT_EQ(Pixel(60, 70), 3);
  EXPECT_EQ(Pixel(60, 71), 3);
  EXPECT_EQ(app->cursor.cursorX, 60);
}

// In mode 2 a dot is two pixels wide and 1 is the top colour, hence 3/mode and 6*mode. At the
// right edge the shaft runs left from the tip instead of right.
TEST_F(CursorTest, ArrowTipIsAtTheCursorOnBothSides) {
  for (int mode : {1, 2}) {
    StartApp(mode);
    app->cursor.cursorStyle = 1;
    LoadCursorShapes(*app);
    const int w = app->screen.screenWidth;
    PlaceAt(100, 40);  // tip top left
    ToggleCursor(*app);
    EXPECT_EQ(Pixel(100, 40), 3 / mode);
    EXPECT_EQ(Pixel(100 + 6 * mode - 1, 45), 3 / mode) << "shaft end, mode " << mode;
    EXPECT_EQ(Pixel(100 + 6 * mode - 1, 41), 0);
    ToggleCursor(*app);
    PlaceAt(w - mode, 40);  // tip top right at the last column the margin allows
    ToggleCursor(*app);
    EXPECT_EQ(Pixel(w - mode, 45), 3 / mode) << "mode " << mode;
    EXPECT_EQ(Pixel(w - 6 * mode, 45), 3 / mode);
    EXPECT_EQ(Pixel(w - 6 * mode, 41), 0);
  }
}

// The crosshair spans the full width and rows 0-191 and stops at row 192. Drawn by exclusive or,
// it cancels where its two lines cross.
TEST_F(CursorTest, CrosshairCoversRowAndColumn) {
  app->cursor.cursorStyle = 2;
  LoadCursorShapes(*app);
  PlaceAt(100, 60);
  ToggleCursor(*app);
  EXPECT_EQ(Pixel(0, 60), 3);
  EXPECT_EQ(Pixel(319, 60), 3);
  EXPECT_EQ(Pixel(100, 0), 3);
  EXPECT_EQ(Pixel(100, 191), 3);
  EXPECT_EQ(Pixel(100, 192), 0);
  EXPECT_EQ(Pixel(100, 60), 0);  // both lines cross there
  EXPECT_EQ(app->cursor.cursorMargin, 1);
}

// With bottomLimit 199, the arrow placed at row 197 is cut at row 199. A second toggle leaves
// video memory byte for byte as before.
TEST_F(CursorTest, CursorAtTheLowestRowsIsClippedAndErasable) {
  app->cursor.cursorStyle = 1;
  LoadCursorShapes(*app);
  app->cursor.bottomLimit = 199;
  PlaceAt(10, 197);
  const auto before = machine->video.bytes();
  ToggleCursor(*app);
  EXPECT_EQ(Pixel(10, 199), 3);
  ToggleCursor(*app);
  EXPECT_EQ(machine->video.bytes(), before);
}

// Each shape starts with its width in bits and its height in rows, then its pixel rows. The arrow
// is 12 bits (6 pixels at 2 bits) by 6 rows, and the style 0 dot is 2 by 2. The crosshair column
// is 1 pixel wide (2 bits in mode 1, 1 in mode 2) by 192 rows, and its row is 640 bits by 1.
TEST_F(CursorTest, ShapesHaveTheBlockImageLayout) {
  app->cursor.cursorStyle = 1;
  LoadCursorShapes(*app);
  const std::vector<std::uint16_t> tipLeft = {12,     6,      0xF0FF, 0x00F0,
                                              0x00CC, 0x00C3, 0xC0C0, 0x30C0};
  EXPECT_EQ(std::vector<std::uint16_t>(app->store.cursorImage2.begin(),
                                       app->store.cursorImage2.begin() + 8),
            tipLeft);
  EXPECT_EQ(app->store.cursorImage[3], 0xF000);  // second row 000000001111
  app->cursor.cursorStyle = 0;
  LoadCursorShapes(*app);
  EXPECT_EQ(app->store.cursorImage[0], 2);
  EXPECT_EQ(app->store.cursorImage[1], 2);
  EXPECT_EQ(app->store.cursorImage[2], 0xC0C0);
  app->cursor.cursorStyle = 2;
  for (int mode : {1, 2}) {
    app->screen.screenMode = mode;
    LoadCursorShapes(*app);
    EXPECT_EQ(app->store.cursorImage[0], 3 - mode);
    EXPECT_EQ(app->store.cursorImage[1], 192);
    EXPECT_EQ(app->store.cursorImage[2], mode == 1 ? 0xC0C0 : 0x8080);
    EXPECT_EQ(app->store.cursorImage2[0], 640);
    EXPECT_EQ(app->store.cursorImage2[1], 1);
    EXPECT_EQ(app->store.cursorImage2[41], 0xFFFF);
  }
}

// Mode 2 uses a margin of 2 for the dot, but 1 for the crosshair.
TEST_F(CursorTest, MarginIsTwoOnlyForDotOrArrowInMode2) {
  StartApp(2);
  ToggleCursor(*app);
  EXPECT_EQ(app->cursor.cursorMargin, 2);
  app->cursor.cursorStyle = 2;
  ToggleCursor(*app);
  EXPECT_EQ(app->cursor.cursorMargin, 1);
}

// Going to mode 2 doubles x, the reference, the ratio and the unit scale; stepY becomes 1.5 with
// stepX 3. Coming back halves them again, so 303 becomes 151.5, rounded to 152, the reference 150
// becomes 75, and stepY becomes 3.
TEST_F(CursorTest, SwitchResolutionThereAndBack) {
  CursorState& c = app->cursor;
  ScreenState& s = app->screen;
  c.cursorX = 151;
  c.refX = 75;
  c.cursorY = 33;
  c.stepX = 3;
  s.screenRatio = 1.2;
  s.unitScale = 10;
  SwitchResolution(*app);
  EXPECT_EQ(machine->display.mode(), 2);
  EXPECT_EQ(s.screenWidth, 640);
  EXPECT_EQ(c.cursorX, 302);
  EXPECT_EQ(c.newCursorX, 302);
  EXPECT_EQ(c.refX, 150);
  EXPECT_DOUBLE_EQ(s.screenRatio, 2.4);
  EXPECT_DOUBLE_EQ(s.unitScale, 20);
  EXPECT_EQ(s.statusColumn, 41);
  EXPECT_DOUBLE_EQ(c.stepY, 1.5);
  c.cursorX = 303;
  SwitchResolution(*app);
  EXPECT_EQ(machine->display.mode(), 1);
  EXPECT_EQ(c.cursorX, 152);  // 151.5 rounds to even
  EXPECT_EQ(c.refX, 75);
  EXPECT_DOUBLE_EQ(c.cursorY, 33);
  EXPECT_DOUBLE_EQ(s.screenRatio, 1.2);
  EXPECT_EQ(s.statusColumn, 1);
  EXPECT_DOUBLE_EQ(c.stepY, 3);
}

// y is scaled by the ratio before Pythagoras: sqrt(30^2 + (25*1.2)^2) = sqrt(1800), about 42.43.
// MoveCursor stores it as 42.
TEST_F(CursorTest, DistanceUsesTheScreenRatio) {
  app->screen.screenRatio = 1.2;
  app->cursor.refX = 0;
  app->cursor.refY = 0;
  app->cursor.newCursorX = 30;
  app->cursor.newCursorY = 25;
  EXPECT_NEAR(DistanceToRef(*app), 42.43, 0.01);
  MoveCursor(*app);
  EXPECT_EQ(app->cursor.distance, 42);
}

// The anchor wraps with a margin of 1: an x of -1 becomes 319 and a y of 192 becomes 0. The
// reference follows the anchor, while the cursor stays at 40.
TEST_F(CursorTest, AnchorWrapsWithMarginOneAndMovesTheReference) {
  CursorState& c = app->cursor;
  PlaceAt(40, 40);
  c.offsetX = -1;
  c.offsetY = 192;
  MoveAnchor(*app);
  EXPECT_EQ(c.blockX1, 319);
  EXPECT_DOUBLE_EQ(c.blockY1, 0);
  EXPECT_EQ(c.refX, 319);
  EXPECT_EQ(c.cursorX, 40);
}

// In circle tracking, MoveAnchor hands the move to the preview command. Accepting it moves the
// cursor to 77, while the anchor takes offset 5 unwrapped and the reference stays at 150. With no
// preview registered, MoveCursor still accepts the move.
TEST_F(CursorTest, PreviewFollowsInsteadOfTheCursor) {
  int calls = 0;
  app->commands.Register(ToolCommand::kPreviewFigure, [&](App& a) {
    ++calls;
    AcceptMove(a);
  });
  app->loop.trackMode = TrackMode::kCircle;
  app->cursor.newCursorX = 77;
  app->cursor.offsetX = 5;  // the anchor is not wrapped or copied to the reference here
  app->cursor.offsetY = 6;
  MoveAnchor(*app);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(app->cursor.cursorX, 77);
  EXPECT_EQ(app->cursor.blockX1, 5);
  EXPECT_EQ(app->cursor.refX, 150);
  app->commands.Register(ToolCommand::kPreviewFigure, nullptr);
  app->cursor.newCursorX = 80;
  MoveCursor(*app);  // no preview built yet: the move is still accepted
  EXPECT_EQ(app->cursor.cursorX, 80);
}

// StartRectangle appends message 10 to the status, switches to rectangle tracking and puts the
// first corner and the reference at the cursor. SetSecondCorner makes the cursor (20,10) corner 1
// and moves the earlier corner (200,150) to corner 2. ResetBlock sets the corners back to the
// whole drawing, 0-319 by 0-191.
TEST_F(CursorTest, MarkedRectangleOperations) {
  CursorState& c = app->cursor;
  app->loop.statusText = "Box";
  PlaceAt(200, 150);
  StartRectangle(*app);
  EXPECT_EQ(app->loop.statusText, "BoxM10");
  EXPECT_EQ(app->loop.trackMode, TrackMode::kRectangle);
  EXPECT_EQ(c.blockX1, 200);
  EXPECT_EQ(c.refX, 200);
  EXPECT_DOUBLE_EQ(c.refY, 150);
  PlaceAt(20, 10);
  SetSecondCorner(*app);
  EXPECT_EQ(c.blockX1, 20);
  EXPECT_DOUBLE_EQ(c.blockY1, 10);
  EXPECT_EQ(c.blockX2, 200);
  EXPECT_DOUBLE_EQ(c.blockY2, 150);
  ResetBlock(*app);
  EXPECT_EQ(c.blockX1, 0);
  EXPECT_EQ(c.blockX2, 319);
  EXPECT_DOUBLE_EQ(c.blockY2, 191);
}

// After a capture, ending a path preview redraws from the store, removing both the preview pixel
// and the cursor. Once tracking is back to the cursor, EndPreview only hides the cursor.
TEST_F(CursorTest, EndPreviewWipesOverlaysOrJustTheCursor) {
  PlaceAt(50, 50);
  CaptureToStore(*app);
  ToggleCursor(*app);
  machine->video.SetPixel(1, 10, 10, 2);  // a preview drawn over the drawing
  app->loop.trackMode = TrackMode::kPath;
  EndPreview(*app);
  EXPECT_EQ(app->loop.trackMode, TrackMode::kCursor);
  EXPECT_EQ(Pixel(10, 10), 0);
  EXPECT_EQ(Pixel(50, 50), 0);  // the cursor went with the redraw
  ToggleCursor(*app);
  EndPreview(*app);
  EXPECT_EQ(Pixel(50, 50), 0);
}

}  // namespace
}  // namespace tess::test
