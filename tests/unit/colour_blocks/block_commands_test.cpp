// Tool menu 7: copy, cut, float and place in the four modes, erase, clear a
// circle and shift rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "colour_blocks/block_commands.h"
#include "colour_blocks/block_fixture.h"

namespace tess {
namespace {

using namespace scan;

// Block-menu tests drive BlockMenu with queued keys and check pixels through the fixture's Area
// and Pixel, which read rows of the picture.
class BlockCommandsTest : public test::BlockFixture {
 protected:
  // Marks (x, y)-(x + 15, y + 9) with a menu key and takes the second corner.
  Entry Mark(const std::string& key, int x, int y) {
    SetCursorAt(x, y);
    Press(key);
    // The first call only starts marking; the second call, with the cursor at the opposite corner,
    // finishes the command, so (x + 15, y + 9) gives an inclusive 16 by 10 block.
    EXPECT_EQ(BlockMenu(*app), Entry::kClearPoint);
    EXPECT_EQ(app->blocks.blockShown, BlockShown::kMarking);
    SetCursorAt(x + 15, y + 9);
    return BlockMenu(*app);
  }

  // Copies the pattern at (20, 30) and picks it up with "a"; returns its pixels.
  std::vector<int> FloatCopiedPattern() {
    DrawPattern(20, 30);
    Keep();
    Mark("c", 20, 30);
    std::vector<int> block = Area(20, 30, 16, 10);
    // "a" picks up the copied block so that it floats at the cursor and follows MoveCursor.
    Press("a");
    BlockMenu(*app);
    return block;
  }
};

TEST_F(BlockCommandsTest, CopyTakesTheMarkedRectangle) {
  DrawPattern(20, 30);
  Keep();
  EXPECT_EQ(Mark("c", 20, 30), Entry::kObjectReset);
  const auto& image = app->store.imageBuffer;
  // 32 is the width value for 16 pixels, the same value the file tests read back as
  // capturedWidthBits; the next word holds the 10 rows.
  EXPECT_EQ(image[0], 32);
  EXPECT_EQ(image[1], 10);
  EXPECT_EQ(app->cursor.cursorX, 20);
  EXPECT_EQ(app->cursor.cursorY, 30);
  EXPECT_EQ(app->loop.activeMenu, ToolMenu::kNone);
  EXPECT_EQ(Pixel(21, 30), 1);  // the drawing stays
}

// Each mode combines block pixel b with drawing pixel d as its key says.
TEST_F(BlockCommandsTest, PlacingCombinesInTheModeOfTheKey) {
  // m combines with XOR, M with OR, Enter with AND, and Alt-M replaces the drawing outright.
  const struct {
    std::string key;
    int (*combine)(int, int);
  } modes[] = {
      {"m", [](int b, int d) { return b ^ d; }},
      {"M", [](int b, int d) { return b | d; }},
      {"\r", [](int b, int d) { return b & d; }},
      {ExtendedKey(kAltM), [](int b, int) { return b; }},
  };
  for (const auto& mode : modes) {
    // Each mode starts from a fresh app, so no earlier placement is left on the screen or in the
    // store.
    StartApp(1);
    Register();
    DrawPattern(20, 30);
    // The area under the block is colour 2 in its top five rows and colour 1 in the bottom five,
    // so AND, OR and XOR give results that differ from the block and from each other.
    machine->display.DrawLine(100, 50, 115, 54, 2, BoxForm::kFilledBox);
    machine->display.DrawLine(100, 55, 115, 59, 1, BoxForm::kFilledBox);
    Keep();
    Mark("c", 20, 30);
    const std::vector<int> block = Area(20, 30, 16, 10);
    const std::vector<int> under = Area(100, 50, 16, 10);
    SetCursorAt(100, 50);
    Press(mode.key);
    EXPECT_EQ(BlockMenu(*app), Entry::kAfterCommand);
    const std::vector<int> placed = Area(100, 50, 16, 10);
    for (std::size_t i = 0; i < placed.size(); ++i) {
      ASSERT_EQ(placed[i], mode.combine(block[i], under[i])) << "key " << mode.key << " at " << i;
    }
    // The boxes end at x = 115, so a blank pixel at 116 shows the placement writes no wider than
    // the block.
    EXPECT_EQ(Pixel(116, 50), 0);
    // Placing leaves the stored block in the buffer for the next placement.
    EXPECT_EQ(app->store.imageBuffer[0], 32);
  }
}

TEST_F(BlockCommandsTest, CutFloatsTheBlockAndPlacesItElsewhere) {
  DrawPattern(20, 30);
  Keep();
  const std::vector<int> block = Area(20, 30, 16, 10);
  EXPECT_EQ(Mark("E", 20, 30), Entry::kClearPoint);
  EXPECT_EQ(app->loop.trackMode, TrackMode::kBlockDrag);
  EXPECT_EQ(app->loop.activeMenu, ToolMenu::kBlocks);
  // The store no longer holds the block; the screen shows it floating at the corner.
  RedrawFromStore(*app);
  EXPECT_EQ(Area(20, 30, 16, 10), std::vector<int>(160, 0));
  // Shows the block floating at the marked corner, as the cut leaves it, so that the move below
  // has something to carry.
  PlaceFloatingBlock(*app, 20, 30, PlaceMode::kXor);
  SetCursorAt(20, 30);
  app->cursor.newCursorX = 200;
  app->cursor.newCursorY = 100;
  MoveCursor(*app);
  // The move carries the block: it appears at (200, 100) and the old corner is left blank.
  EXPECT_EQ(Area(200, 100, 16, 10), block);
  EXPECT_EQ(Area(20, 30, 16, 10), std::vector<int>(160, 0));
  Press(ExtendedKey(kAltM));
  EXPECT_EQ(BlockMenu(*app), Entry::kAfterCommand);
  EXPECT_EQ(Area(200, 100, 16, 10), block);
  EXPECT_EQ(Area(20, 30, 16, 10), std::vector<int>(160, 0));
}

TEST_F(BlockCommandsTest, FloatingNearTheEdgeIsClippedAndPlacedWhole) {
  const std::vector<int> block = FloatCopiedPattern();
  app->cursor.newCursorX = 310;
  app->cursor.newCursorY = 30;
  MoveCursor(*app);
  // At x = 310 only part of the block fits on screen; pixel 311 shows the block's second column,
  // so what fits is still drawn.
  EXPECT_EQ(Pixel(311, 30), block[1]);
  app->cursor.newCursorX = 100;
  MoveCursor(*app);
  Press("m");
  BlockMenu(*app);
  // Placed after moving back, the block is whole, and nothing clipped at the edge is left there.
  EXPECT_EQ(Area(100, 30, 16, 10), block);
  EXPECT_EQ(Area(300, 30, 20, 10), std::vector<int>(200, 0));
}

TEST_F(BlockCommandsTest, EraseKeysClearTheBlock) {
  DrawPattern(20, 30);
  Keep();
  EXPECT_EQ(Mark("e", 20, 30), Entry::kAfterCommand);
  EXPECT_EQ(Area(20, 30, 16, 10), std::vector<int>(160, 0));
  StartApp(1);
  Register();
  machine->display.DrawLine(0, 0, 100, 100, 3, BoxForm::kFilledBox);
  Keep();
  EXPECT_EQ(Mark(ExtendedKey(kAltE), 20, 30), Entry::kAfterCommand);
  EXPECT_EQ(Area(20, 30, 16, 10), std::vector<int>(160, 0));
  EXPECT_EQ(Pixel(19, 30), 3);
  EXPECT_EQ(Pixel(36, 30), 3);
}

TEST_F(BlockCommandsTest, BlockKeysWithoutABlockAskAgain) {
  // With no block held, a, m and s each ask again; Escape then ends the menu by throwing Resume,
  // leaving plain cursor tracking and nothing shown.
  Press({"a", "m", "s", "\x1b"});
  EXPECT_THROW(BlockMenu(*app), Resume);
  EXPECT_EQ(app->loop.trackMode, TrackMode::kCursor);
  EXPECT_EQ(app->blocks.blockShown, BlockShown::kNone);
}

TEST_F(BlockCommandsTest, ClearCircleLeavesTheInsideBlank) {
  machine->display.DrawLine(0, 0, 319, 191, 2, BoxForm::kFilledBox);
  Keep();
  SetCursorAt(100, 100);
  ToggleCursor(*app);
  Press("\x05");
  EXPECT_EQ(BlockMenu(*app), Entry::kClearPoint);
  EXPECT_EQ(app->blocks.blockShown, BlockShown::kCirclePending);
  // MoveCursor measures the radius from the anchor in offsetX and offsetY; moving to x = 120 then
  // gives radius 20, so points 15 away clear while 25 and 30 away keep colour 2.
  app->cursor.offsetX = app->cursor.blockX1;  // as the loop's pass sets the anchor
  app->cursor.offsetY = app->cursor.blockY1;
  app->cursor.newCursorX = 120;
  MoveCursor(*app);
  EXPECT_EQ(BlockMenu(*app), Entry::kAfterCommand);
  EXPECT_EQ(Pixel(100, 100), 0);
  EXPECT_EQ(Pixel(115, 100), 0);
  EXPECT_EQ(Pixel(100, 85), 0);
  EXPECT_EQ(Pixel(125, 100), 2);
  EXPECT_EQ(Pixel(100, 70), 2);
}

TEST_F(BlockCommandsTest, OpeningAGapMovesRowsDownByTheStep) {
  // Each row gets a short line at its own x and colour, so any shift of rows changes what Area
  // reads.
  for (int y = 0; y < 192; ++y) machine->display.DrawLine(y % 50, y, y % 50 + 3, y, 1 + y % 3);
  Keep();
  const std::vector<int> before = Area(0, 100, 320, 92);
  app->cursor.stepX = 8;
  SetCursorAt(150, 100);
  Press("l");
  EXPECT_EQ(BlockMenu(*app), Entry::kAfterCommand);
  // "l" uses stepX, here 8, as the row count: rows 100 to 107 go blank and the old rows from 100
  // on start at 108.
  EXPECT_EQ(Area(0, 100, 320, 8), std::vector<int>(320 * 8, 0));
  EXPECT_EQ(Area(0, 108, 320, 92), before);
}

TEST_F(BlockCommandsTest, ClosingAGapMovesRowsUp) {
  for (int y = 0; y < 192; ++y) machine->display.DrawLine(y % 50, y, y % 50 + 3, y, 1 + y % 3);
  Keep();
  const std::vector<int> below = Area(0, 100, 320, 92);
  app->cursor.stepX = 8;
  SetCursorAt(150, 100);
  Press(ExtendedKey(kAltL));
  EXPECT_EQ(BlockMenu(*app), Entry::kAfterCommand);
  // Alt-L closes the gap the other way: the rows that started at 100 now start 8 higher, at 92.
  EXPECT_EQ(Area(0, 92, 320, 92), below);
}

TEST_F(BlockCommandsTest, CtrlCCopiesTheSameSizeAtTheCursor) {
  DrawPattern(20, 30);
  machine->display.DrawLine(200, 100, 215, 109, 3, BoxForm::kFilledBox);
  Keep();
  Mark("c", 20, 30);
  SetCursorAt(200, 100);
  ToggleCursor(*app);  // shown, as the loop shows it
  Press("\x03");
  EXPECT_EQ(BlockMenu(*app), Entry::kObjectReset);
  const auto& image = app->store.imageBuffer;
  EXPECT_EQ(image[0], 32);
  EXPECT_EQ(image[1], 10);
  // The copy is taken at the cursor from the colour-3 box, so its first data word is all ones
  // rather than the marked pattern.
  EXPECT_EQ(image[2], 0xFFFF);
  EXPECT_EQ(app->cursor.cursorX, 200);
}

TEST_F(BlockCommandsTest, StampingLeavesCopiesAndRefusesTheEdge) {
  DrawPattern(20, 30);
  Keep();
  Mark("c", 20, 30);
  const std::vector<int> block = Area(20, 30, 16, 10);
  SetCursorAt(100, 30);
  Press("r");
  EXPECT_EQ(BlockMenu(*app), Entry::kClearPoint);
  // "r" sets the cursor step to the block's size, 16 by 10, so each move lands beside the previous
  // copy.
  EXPECT_EQ(app->cursor.stepX, 16);
  EXPECT_EQ(app->cursor.stepY, 10);
  // Twelve moves of 16 from x = 100 leave copies at 100, 116, up to 292, thirteen in all.
  for (int i = 1; i <= 12; ++i) {
    app->cursor.newCursorX = app->cursor.cursorX + 16;
    MoveCursor(*app);
  }
  for (int x = 100; x <= 292; x += 16) EXPECT_EQ(Area(x, 30, 16, 10), block) << x;
  EXPECT_EQ(app->cursor.cursorX, 292);  // 308 would pass the edge
}

TEST_F(BlockCommandsTest, StampKeyKeepsWhatFloats) {
  const std::vector<int> block = FloatCopiedPattern();
  SetCursorAt(20, 30);
  app->cursor.newCursorX = 100;
  MoveCursor(*app);
  // The stamp leaves a copy where the block floats and keeps it floating, so after the next move
  // both places hold it.
  StampFloatingBlock(*app);
  app->cursor.newCursorX = 200;
  MoveCursor(*app);
  EXPECT_EQ(Area(100, 30, 16, 10), block);
  EXPECT_EQ(Area(200, 30, 16, 10), block);
}

}  // namespace
}  // namespace tess
