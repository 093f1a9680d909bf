// Recorded paths: stored points, parallelograms, brushes, the path file, and
// the redraw turned and scaled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "colour_blocks/block_fixture.h"
#include "colour_blocks/path_file.h"
#include "colour_blocks/paths.h"

namespace tess {
namespace {

class PathsTest : public test::BlockFixture {
 protected:
  // A menu key with the cursor shown at (x, y), as the loop shows it.
  Entry Key(const std::string& key, int x, int y) {
    SetCursorAt(x, y);
    ToggleCursor(*app);
    Press(key);
    return PathMenu(*app);
  }
  void Enter(int x, int y) {
    SetCursorAt(x, y);
    AddPoint(*app);
  }
};

TEST_F(PathsTest, DotPointStoresColourStartFlagAndPenWidth) {
  app->colour.drawColour = 2;
  app->loop.penWidth = 3;
  EXPECT_EQ(Key("d", 100, 50), Entry::kClearPoint);
  EXPECT_EQ(app->paths.pathCount, 2);
  EXPECT_EQ(app->paths.pathX[2], 10340);
  EXPECT_EQ(app->paths.pathY[2], 2098);
  ToggleCursor(*app);  // the cursor comes off to look at the dot
  EXPECT_EQ(Pixel(100, 50), 2);
  EXPECT_EQ(Pixel(101, 50), 2);  // a dot of width 3
  EXPECT_EQ(Pixel(103, 50), 0);
}

TEST_F(PathsTest, ParallelogramPointCompletesTheFigure) {
  Key("l", 50, 50);  // A
  Enter(100, 50);    // B
  Enter(100, 50);    // C is reached with "p"
  app->paths.pathCount = 3;
  app->paths.pathKey = "p";
  Enter(120, 90);  // C
  ASSERT_EQ(app->paths.pathCount, 5);
  // D = A + (C - B) = (70, 90), a dot point, then C joined to it.
  EXPECT_EQ(app->paths.pathX[4], 70 + 1024 * 1 + 8192);
  EXPECT_EQ(app->paths.pathY[4], 90);
  EXPECT_EQ(app->paths.pathX[5] % 1024, 120);
  EXPECT_EQ(Pixel(95, 90), 1);  // the segment D-C runs parallel to A-B
  EXPECT_EQ(Pixel(75, 50), 1);
}

TEST_F(PathsTest, WidePenDrawsASquareBrush) {
  app->loop.penWidth = 4;
  Key("l", 50, 50);
  Enter(100, 50);
  for (int y = 49; y <= 52; ++y) EXPECT_EQ(Pixel(75, y), 1) << y;
  EXPECT_EQ(Pixel(75, 48), 0);
  EXPECT_EQ(Pixel(75, 53), 0);
}

TEST_F(PathsTest, SavedPathHoldsEveryIndexAndLoadsBack) {
  Key("d", 30, 30);
  for (int i = 1; i <= 10; ++i) Enter(30 + 10 * i, 30 + 5 * i);
  ASSERT_EQ(app->paths.pathCount, 12);
  const auto x = app->paths.pathX;
  Press("E");
  Type("walk");
  EXPECT_EQ(PathMenu(*app), Entry::kAfterCommand);
  const std::string text = FileBytes("WALK.PTH");
  EXPECT_EQ(text.substr(0, 8), "12,1,1\r\n");
  const auto file = PathFile::Decode(text);
  ASSERT_TRUE(file.has_value());
  EXPECT_EQ(file->x, x);
  EXPECT_EQ(app->paths.pathCount, 0);
  EXPECT_EQ(app->blocks.savedPathCount, 12);

  // Loading and drawing it turned by 90 degrees, at full size, then placing it.
  machine->display.ClearScreen();
  Keep();
  app->paths.pathX = {};
  SetCursorAt(200, 40);
  Press("o");
  Type("walk");
  Type("90");
  Type("1");
  Press("y");
  EXPECT_EQ(PathMenu(*app), Entry::kClearPoint);
  EXPECT_EQ(app->paths.pathX, x);
  EXPECT_EQ(app->loop.trackMode, TrackMode::kBlockDrag);
  // The first point lands on the cursor; a point 100 to the right lands 100 below.
  const auto& image = app->store.imageBuffer;
  EXPECT_LE(image[0], 2 * 60);
  EXPECT_GE(image[1], 100);
}

TEST_F(PathsTest, EndRedrawsWhereRecordedAndUpperCaseContinues) {
  Key("l", 40, 40);
  Enter(80, 40);
  SetCursorAt(150, 150);
  Press("e");
  EXPECT_EQ(PathMenu(*app), Entry::kAfterCommand);
  EXPECT_EQ(Pixel(60, 40), 1);
  EXPECT_EQ(app->paths.pathCount, 0);
  EXPECT_EQ(app->cursor.cursorX, 150);
  Key("L", 80, 80);
  EXPECT_EQ(app->paths.pathCount, 4);
  EXPECT_EQ(Pixel(80, 60), 1);
}

TEST_F(PathsTest, LongPathEndsItself) {
  Key("d", 0, 0);
  for (int i = 0; i < 250; ++i) Enter(i % 300, i % 150);
  EXPECT_LE(app->paths.pathCount, 198);
  EXPECT_LE(app->blocks.savedPathCount, 198);
}

TEST_F(PathsTest, BadPathFileIsReported) {
  std::ofstream(folder.path() / "BAD.PTH", std::ios::binary) << "250,1,1\r\n";
  Press("o");
  Type("bad");
  Press("x");
  EXPECT_EQ(PathMenu(*app), Entry::kDiscardPoint);
  EXPECT_EQ(app->paths.pathCount, 0);
}

TEST_F(PathsTest, SketchingDrawsAsTheCursorMoves) {
  Key("c", 50, 50);
  EXPECT_EQ(app->loop.trackMode, TrackMode::kFreehand);
  app->m.display.turtle().x = 50;
  app->m.display.turtle().y = 50;
  app->cursor.newCursorX = 90;
  MoveCursor(*app);
  EXPECT_EQ(Pixel(70, 50), 1);
}

}  // namespace
}  // namespace tess
