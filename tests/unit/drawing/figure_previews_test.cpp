// The rubber figures: each move takes away exactly what the last one drew.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "drawing/figure_previews.h"
#include "platform/keyboard.h"
#include "shell/app_fixture.h"

namespace tess {
namespace {

// Keeps every tone played, in order, so a test can check both how many sounded and their
// frequencies.
struct Recorder : AudioSink {
  std::vector<Tone> tones;
  void Play(const std::vector<Tone>& t, bool) override {
    tones.insert(tones.end(), t.begin(), t.end());
  }
};

class PreviewTest : public test::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    Prepare();
  }
  // Registers the preview hook and sets the cursor's bottom limit to row 191, the last row that
  // Screen compares.
  void Prepare() {
    app->commands.Register(ToolCommand::kPreviewFigure, FigurePreview);
    app->cursor.bottomLimit = 191;
  }
  // The figure's fixed point at (x, y), as a figure command leaves it.
  void Anchor(int x, double y) {
    CursorState& c = app->cursor;
    // The cursor, the requested cursor and the requested anchor all start on the point, so
    // SetAnchorAtCursor fixes the anchor there.
    c.cursorX = c.newCursorX = c.offsetX = x;
    c.cursorY = c.newCursorY = c.offsetY = y;
    SetAnchorAtCursor(*app);
  }
  // This version does not copy the anchor into the requested anchor before the move, unlike the
  // figure fixtures.
  void MoveTo(int x, double y) {
    app->cursor.newCursorX = x;
    app->cursor.newCursorY = y;
    MoveCursor(*app);
  }
  int Pixel(int x, int y) const { return machine->display.ReadPoint(x, y); }
  // 7680 bytes is 96 rows of 80 bytes (320 pixels at 2 bits each) in each bank, and the second
  // bank starts at byte 8192.
  std::string Screen() const {
    const auto& b = machine->video.bytes();
    // Rows 0-191 of both banks: the drawing without the status line.
    return std::string(b.begin(), b.begin() + 7680) +
           std::string(b.begin() + 8192, b.begin() + 15872);
  }
  // Block of w pixels by h rows in imageBuffer: left half colour 1, right half colour 2.
  void TwoColourBlock(int w, int h) {
    Display& d = machine->display;
    // The filled block is captured into imageBuffer and the screen is then cleared, so the block
    // exists only in the buffer. Its width is set in bits, two per pixel.
    d.DrawLine(0, 0, w / 2 - 1, h - 1, 1, BoxForm::kFilledBox);
    d.DrawLine(w / 2, 0, w - 1, h - 1, 2, BoxForm::kFilledBox);
    d.CaptureBlock(0, 0, w - 1, h - 1).WriteWords(app->store.imageBuffer);
    d.ClearScreen();
    app->preview.blockWidth = 2 * w;
    app->preview.blockHeight = h;
  }
};

// What Screen returns when the drawing area is empty.
const std::string kBlank(2 * 7680, '\0');

struct EraseCase {
  const char* name;
  TrackMode trackMode;
  std::function<void(App&)> setUp;
};

class PreviewEraseTest : public PreviewTest, public ::testing::WithParamInterface<EraseCase> {};

// A run of moves must leave the same screen as one move straight to the end.
TEST_P(PreviewEraseTest, ARunOfMovesLeavesOnlyTheLastFigure) {
  // Each run starts a fresh app, so the direct run and the winding run start from the same screen.
  const auto run = [&](const std::vector<std::pair<int, double>>& moves) {
    StartApp(1);
    Prepare();
    app->loop.trackMode = GetParam().trackMode;
    Anchor(150, 100);
    GetParam().setUp(*app);
    for (auto [x, y] : moves) MoveTo(x, y);
    return Screen();
  };
  const std::string direct = run({{190, 130}});
  const std::string winding = run({{170, 60}, {120, 140}, {210, 95}, {190, 130}});
  EXPECT_EQ(winding, direct);
  EXPECT_NE(direct, kBlank);
  // Redrawing from the store shows a blank screen, which proves the previews only ever drew on the
  // screen and never reached the store.
  RedrawFromStore(*app);
  EXPECT_EQ(Screen(), kBlank);
}

// Names each instance after its case, so a failure shows which figure left something on the
// screen.
INSTANTIATE_TEST_SUITE_P(
    Modes, PreviewEraseTest,
    ::testing::Values(EraseCase{"Polygon", TrackMode::kPolygon,
                                [](App& a) { a.preview.polygonSides = 5; }},
                      EraseCase{"Circle", TrackMode::kCircle, [](App&) {}},
                      EraseCase{"Ellipse", TrackMode::kEllipse, [](App&) {}},
                      EraseCase{"Rectangle", TrackMode::kRectangle, [](App&) {}},
                      EraseCase{"Sine", TrackMode::kSine, [](App&) {}},
                      EraseCase{"ArcRadius", TrackMode::kArc,
                                [](App& a) { a.curves.figureStage = FigureStage::kRadius; }}),
    [](const auto& info) { return std::string(info.param.name); });

// The anchor is the centre, and the cursor 50 columns away fixes both the radius and the first
// vertex. The other two vertices lie 120° on at (125, 143) and (125, 57).
TEST_F(PreviewTest, PolygonStartsAtDistanceFromTheAnchorAndKeepsItsRadius) {
  app->loop.trackMode = TrackMode::kPolygon;
  Anchor(150, 100);
  MoveTo(200, 100);
  for (auto [x, y] : {std::pair{200, 100}, {125, 143}, {125, 57}}) EXPECT_EQ(Pixel(x, y), 1);
  EXPECT_EQ(app->preview.polygonRadius, 50);
  EXPECT_EQ(app->cursor.cursorX, 200);
}

// Point 1 carries the bits 0x0400 and 0x0800 above its coordinates. It is reset before each move
// and must come back unchanged, while the status shows the slope of each segment, or Vert when the
// column is the same.
TEST_F(PreviewTest, PathSegmentShowsItsSlopeOrVert) {
  const std::vector<std::pair<int, std::string>> cases = {
      {160, "-45.00"}, {150, " Vert "}, {140, " 45.00"}};
  app->loop.trackMode = TrackMode::kPath;
  app->paths.pathCount = 1;
  Anchor(150, 100);
  for (const auto& [x, shown] : cases) {
    app->paths.pathX[1] = 0x0400 | 150;
    app->paths.pathY[1] = 0x0800 | 100;
    MoveTo(x, 90);
    EXPECT_EQ(StatusText(23, static_cast<int>(shown.size())), shown) << x;
    EXPECT_EQ(app->paths.pathX[1], 0x0400 | 150);
    EXPECT_EQ(app->paths.pathY[1], 0x0800 | 100);
  }
  EXPECT_EQ(Pixel(145, 95), 1);  // the last segment, to (140, 90)
  EXPECT_EQ(Pixel(155, 95), 0);  // the first, taken away
}

// The turtle's pen is put at the anchor with a blank move. Both segments are still on the screen
// after the second move.
TEST_F(PreviewTest, FreehandKeepsEverySegment) {
  app->loop.trackMode = TrackMode::kFreehand;
  Anchor(100, 100);
  machine->display.RunTurtle("bm100,100");
  MoveTo(120, 100);
  MoveTo(120, 120);
  EXPECT_EQ(Pixel(110, 100), 1);
  EXPECT_EQ(Pixel(120, 110), 1);
}

// A 40-pixel block at x 290 would end at column 329. The move is refused: the cursor and the
// requested cursor stay at 200 and one tone of 50 Hz plays. The moves that fit each stamp a copy,
// and the right-hand colour of the copy at (260, 60) reaches (299, 69).
TEST_F(PreviewTest, StampRefusesAMovePastTheEdgeWithALowTone) {
  Recorder tones;
  machine->sound.SetSink(tones);
  TwoColourBlock(40, 10);
  app->loop.trackMode = TrackMode::kStamp;
  app->loop.objectCommand = "R";
  Anchor(200, 50);
  MoveTo(290, 50);
  EXPECT_EQ(app->cursor.cursorX, 200);
  EXPECT_EQ(app->cursor.newCursorX, 200);
  ASSERT_EQ(tones.tones.size(), 1u);
  EXPECT_EQ(tones.tones[0].frequencyHz, 50);
  MoveTo(250, 50);
  MoveTo(260, 60);
  EXPECT_EQ(app->cursor.cursorX, 260);
  EXPECT_EQ(Pixel(250, 50), 1);  // each move leaves a copy
  EXPECT_EQ(Pixel(260, 60), 1);
  EXPECT_EQ(Pixel(299, 69), 2);
}

// At (300, 185) only 20 columns (40 bits) and rows 185-191 fit. Those are shown, and the block at
// its old place is taken away. Away from the edge the whole 80-bit, 10-row block returns, and a
// second XOR placement at the same spot erases it.
TEST_F(PreviewTest, DragShowsTheBlockClippedAtTheEdgeAndWholeAwayFromIt) {
  TwoColourBlock(40, 10);
  app->loop.trackMode = TrackMode::kBlockDrag;
  Anchor(100, 50);
  ClipBlockToScreen(*app);
  PlaceFloatingBlock(*app, 100, 50, PlaceMode::kXor);
  MoveTo(300, 185);
  EXPECT_EQ(app->store.imageBuffer[0], 40);  // 20 pixels fit
  EXPECT_EQ(app->store.imageBuffer[1], 7);   // rows 185-191
  for (int x = 300; x <= 319; ++x) EXPECT_EQ(Pixel(x, 185), 1) << x;
  EXPECT_EQ(Pixel(319, 191), 1);
  EXPECT_EQ(Pixel(319, 192), 0);
  EXPECT_EQ(Pixel(100, 50), 0);
  MoveTo(60, 20);
  EXPECT_EQ(app->store.imageBuffer[0], 80);
  EXPECT_EQ(app->store.imageBuffer[1], 10);
  EXPECT_EQ(Pixel(60, 20), 1);
  EXPECT_EQ(Pixel(99, 29), 2);
  EXPECT_EQ(Pixel(310, 188), 0);
  PlaceFloatingBlock(*app, 60, 20, PlaceMode::kXor);
  EXPECT_EQ(Screen(), kBlank);
}

// The status shows the angle in whole degrees, with 2.5π shown as 90, and cursor.angle takes the
// value unchanged. During quiet macro play the status is not rewritten, so it still reads 90.
TEST_F(PreviewTest, AngleKeysShowWholeDegreesThenPreview) {
  const std::vector<std::pair<double, std::string>> cases = {
      {kPiValue / 4, "  45"}, {-kPiValue / 6, " -30"}, {2.5 * kPiValue, "  90"}};
  for (const auto& [angle, shown] : cases) {
    app->cursor.newAngle = angle;
    ShowAngleAndPreview(*app);
    EXPECT_EQ(StatusText(23, 4), shown);
    EXPECT_EQ(app->cursor.angle, angle);
  }
  app->macro.macroPlayLevel = PlayLevel::kQuiet;
  app->cursor.newAngle = 0;
  ShowAngleAndPreview(*app);
  EXPECT_EQ(StatusText(23, 4), "  90");
}

// With no track mode set, the cursor is drawn in colour 3 at the new position, over two rows.
TEST_F(PreviewTest, WithNoPreviewTheCursorMoves) {
  MoveTo(160, 120);
  EXPECT_EQ(Pixel(160, 120), 3);
  EXPECT_EQ(Pixel(160, 121), 3);
  EXPECT_EQ(app->cursor.cursorX, 160);
}

}  // namespace
}  // namespace tess
