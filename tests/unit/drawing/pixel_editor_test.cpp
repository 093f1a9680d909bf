// The pixel editor: the frames, the text pages of cells, typing, painting,
// paging and writing the pixels back as the current block.

#include <gtest/gtest.h>

#include "drawing/pixel_editor.h"
#include "drawing/transform_fixture.h"
#include "platform/scan_codes.h"

namespace tess::test {
namespace {

class PixelEditorTest : public TransformFixture {
 protected:
  // The text attribute of a cell on the page shown (background in bits 4-6).
  int CellBackgroundAt(int page, int row, int col) const {
    const int pageBytes = 2048 * app->screen.screenMode;
    const int at = page * pageBytes + ((row - 1) * 40 * app->screen.screenMode + col - 1) * 2 + 1;
    return machine->video.bytes()[at] >> 4 & 7;
  }
  // Runs the pending step until the script is used up; the exit status.
  int RunEntryUntilExit() {
    try {
      Next();
    } catch (const ProgramExit& e) {
      return e.status;
    }
    return -1;
  }
  int Value(int k) const { return static_cast<std::int16_t>(app->store.imageBuffer[k]); }

  // Ctrl-Z at the cursor, then the editor with the keys given.
  Entry Edit(std::initializer_list<std::string> keys, bool large = false) {
    EXPECT_EQ(Menu(ctrl::kCtrlZ), Entry::kClearPoint);
    if (large) EnlargeFrame(*app);
    Press(keys);
    Press("\x1b");
    return Next();
  }
};

TEST(PixelEditorArithmetic, EntriesAndBlocks) {
  EXPECT_EQ(EditEntry(1, 0, 12, 20), 460);
  EXPECT_EQ(EditEntry(1, 1, 1, 1), 961);
  EXPECT_EQ(EditEntry(2, 0, 24, 80), 1920);
  EXPECT_EQ(FrameBlocks(false, 1), 1);
  EXPECT_EQ(FrameBlocks(true, 1), 8);
  EXPECT_EQ(FrameBlocks(true, 2), 4);
  EXPECT_EQ(FrameBlockOrigin(5, 10, 20, 1).x, 10 + 40);
  EXPECT_EQ(FrameBlockOrigin(5, 10, 20, 1).y, 20 + 24);
  EXPECT_EQ(FrameBlockOrigin(1, 10, 20, 2).x, 10 + 80);
  EXPECT_EQ(CellBackground(0), 0);
  EXPECT_EQ(CellBackground(1), 3);
  EXPECT_EQ(CellBackground(2), 5);
  EXPECT_EQ(CellBackground(7), 15);
}

TEST_F(PixelEditorTest, SmallFrameSitsRoundTheCursorAndFollowsIt) {
  SetCursorAt(100, 100);
  ASSERT_EQ(Menu(ctrl::kCtrlZ), Entry::kClearPoint);
  EXPECT_EQ(app->cursor.cursorX, 81);
  EXPECT_DOUBLE_EQ(app->cursor.cursorY, 89);
  EXPECT_EQ(app->loop.trackMode, TrackMode::kBlockDrag);
  EXPECT_EQ(app->transform.transformStep, TransformStep::kFrame);
  EXPECT_EQ(app->loop.statusText, "Enclose area");
  EXPECT_EQ(Pixel(81, 89), 3);  // the frame's corners, by exclusive-or
  EXPECT_EQ(Pixel(120, 112), 3);
  EXPECT_EQ(Pixel(100, 100), 0);
}

TEST_F(PixelEditorTest, TypedValuesAreWrittenBackAsTheCurrentBlock) {
  Plot(100, 100, 1);
  Keep();
  SetCursorAt(100, 100);  // frame at (81, 89): cell (12, 20) is pixel (100, 100)
  ASSERT_EQ(Edit({"2"}), Entry::kAfterCommand);
  EXPECT_EQ(Pixel(100, 100), 2);
  EXPECT_EQ(app->blocks.blockShown, BlockShown::kCaptured);
  EXPECT_EQ(app->transform.transformStep, TransformStep::kNone);
  EXPECT_EQ(app->preview.blockWidth, 80);
  EXPECT_EQ(app->preview.blockHeight, 24);
  EXPECT_EQ(app->store.imageBuffer[0], 80);
}

TEST_F(PixelEditorTest, ValuesBeyondTheColoursKeepThePixel) {
  Plot(100, 100, 1);
  Plot(101, 100, 1);
  Keep();
  SetCursorAt(100, 100);
  Edit({"2", ExtendedKey(scan::kRight), "7"});
  EXPECT_EQ(Value(460), 2);
  EXPECT_EQ(Value(461), 7);
  EXPECT_EQ(Pixel(100, 100), 2);
  EXPECT_EQ(Pixel(101, 100), 1);
}

TEST_F(PixelEditorTest, PagesShowOneCellAPixel) {
  Plot(100, 100, 2);
  Plot(101, 100, 1);
  Keep();
  SetCursorAt(100, 100);
  ASSERT_EQ(Menu(ctrl::kCtrlZ), Entry::kClearPoint);
  Press("9");  // after this key the script ends: the editor's page stays to be read
  EXPECT_EQ(RunEntryUntilExit(), 3);
  EXPECT_EQ(Value(460), 9);
  EXPECT_EQ(CellBackgroundAt(0, 12, 20), 5);  // 9 is stored but the cell keeps its look
  EXPECT_EQ(CellBackgroundAt(0, 12, 21), 3);
  EXPECT_EQ(CellBackgroundAt(0, 12, 22), 0);
  EXPECT_EQ(app->transform.editColumn, 20);
  EXPECT_EQ(app->transform.editRow, 12);
  EXPECT_EQ(machine->display.mode(), 0);
}

TEST_F(PixelEditorTest, PaintModePaintsEveryCellLeftBehind) {
  for (int x = 98; x <= 104; ++x) Plot(x, 100, 3);
  Keep();
  SetCursorAt(100, 100);
  Edit({"t", ExtendedKey(scan::kRight), ExtendedKey(scan::kRight), ExtendedKey(scan::kRight)});
  for (int x = 100; x <= 102; ++x) EXPECT_EQ(Pixel(x, 100), 0) << x;
  EXPECT_EQ(Pixel(103, 100), 3);
  EXPECT_EQ(Pixel(99, 100), 3);
}

TEST_F(PixelEditorTest, LargeFramePagesWrapAndWriteBackEveryBlock) {
  Plot(20, 30, 1);
  Keep();
  SetCursorAt(19, 11);  // frame at (0, 0)
  Edit({ExtendedKey(scan::kCtrlPgUp), "2"}, true);
  EXPECT_EQ(app->transform.editPage, 7);
  // Page 7 is block (3, 1): cell (12, 20) is pixel (120 + 19, 24 + 11).
  EXPECT_EQ(Pixel(139, 35), 2);
  EXPECT_EQ(Pixel(20, 30), 1);
  EXPECT_EQ(app->preview.blockWidth, 320);
  EXPECT_EQ(app->preview.blockHeight, 48);
}

TEST_F(PixelEditorTest, FramePastTheEdgesIsClippedWhenCaptured) {
  Keep();
  SetCursorAt(315, 190);
  Edit({"1"});
  EXPECT_EQ(app->cursor.cursorX, 296);
  EXPECT_EQ(Pixel(315, 190), 1);
  EXPECT_EQ(app->preview.blockWidth, 2 * 24);  // columns 296-319
  EXPECT_EQ(app->preview.blockHeight, 13);     // rows 179-191
}

}  // namespace
}  // namespace tess::test
