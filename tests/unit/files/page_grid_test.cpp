// The page grid: cell names and files, window moves, layers and their blocks,
// and the reset of the whole grid.
#include "files/page_grid.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "files_fixture.h"

namespace tess::test {
namespace {

// The extension is "0" followed by one digit for the column and one for the row, so row 2, column
// 11 reads "0B2" and row 10, column 12 reads "0CA"; an empty drive leaves the name bare.
TEST(CellNameTest, DriveBaseAndHexDigitsOfColumnThenRow) {
  EXPECT_EQ(CellFileName("B:", "PAGE", {2, 11}), "B:PAGE.0B2");
  EXPECT_EQ(CellFileName("B:", "PAGE", {10, 12}), "B:PAGE.0CA");
  EXPECT_EQ(CellFileName("", "PAGE", {0, 0}), "PAGE.000");
  // Index 16 (beyond the window's last position) gets a digit of its own.
  EXPECT_EQ(CellFileName("B:", "PAGE", {16, 15}), "B:PAGE.0FG");
  EXPECT_EQ(CellFileName("B:", "PAGE", {15, 16}), "B:PAGE.0GF");
}

// Every case fits row = 2 × ((layer − 1) mod 5) and column = 2 × ((layer − 1) div 5): layer 10
// gives 9 mod 5 = 4, so row 8, and 9 div 5 = 1, so column 2.
TEST(LayerBlockTest, BlocksOfTheFirstTwentyFiveLayers) {
  struct Case {
    int layer, row, col;
  };
  const Case cases[] = {{1, 0, 0}, {2, 2, 0}, {5, 8, 0}, {6, 0, 2}, {10, 8, 2}, {25, 8, 8}};
  for (const Case& c : cases) {
    EXPECT_EQ(LayerBlock(c.layer), (GridCell{c.row, c.col})) << "layer " << c.layer;
  }
}

// Each block covers two rows and two columns of cells, so even corners from 0 to 14 with no
// repeats mean the blocks tile the 16 × 16 grid without overlapping.
TEST(LayerBlockTest, EveryLayerHasABlockOfItsOwnInsideTheGrid) {
  std::set<std::pair<int, int>> seen;
  for (int p = 1; p <= kLayerCount; ++p) {
    const GridCell b = LayerBlock(p);
    EXPECT_TRUE(b.row >= 0 && b.row <= 14 && b.row % 2 == 0) << p;
    EXPECT_TRUE(b.col >= 0 && b.col <= 14 && b.col % 2 == 0) << p;
    EXPECT_TRUE(seen.insert({b.row, b.col}).second) << "layer " << p << " shares a block";
  }
}

class PageGridTest : public FilesFixture {
 protected:
  // The empty workspace drive puts cell files in the test folder, and "PAGE" is the base name the
  // cell file names checked below carry.
  void SetUp() override {
    FilesFixture::SetUp();
    app->settings.workspaceDrive = "";
    app->text.leading[4] = "PAGE";
  }
  // Draws a mark in each quarter and keeps it, as a kept command does in screen 1.
  void DrawAndKeep(int colour) {
    // Quarter q sits 160 pixels right for odd q and 96 down for q of 2 or 3; adding the colour to
    // x keeps marks of different colours apart, so colour 2 in quarter 3 lands at (172, 106).
    for (int q = 0; q < 4; ++q) {
      machine->display.PlotPoint(10 + 160 * (q % 2) + colour, 10 + 96 * (q / 2), colour);
    }
    app->store.updateEvery = 1;  // no workspace pictures in these tests
    CaptureToStore(*app);
    // Marking the window changed is what makes a later move write its cells.
    app->grid.pageDirty = true;
  }
  // The redraw puts the stored quarters on screen, so that ReadPoint and VideoBytes see what the
  // move brought in.
  void MoveTo(int row, int col) {
    app->grid.targetRow = row;
    app->grid.targetCol = col;
    GoToTarget(*app);
    RedrawFromStore(*app);
  }
};

// 3851 bytes are the 7-byte header and 3844 of data; the data starts with a width word of 320,
// which is 160 pixels at two bits each, and a height of 96, so 320 × 96 / 8 = 3840 bytes of pixels
// follow. One save writes all four cells of the window at (0, 0).
TEST_F(PageGridTest, CellFileIsAMemoryImageOfTheQuarter) {
  DrawAndKeep(3);
  SaveWindowCells(*app);
  const std::string cell = FileBytes("PAGE.000");
  ASSERT_EQ(cell.size(), 3851u);
  EXPECT_EQ(static_cast<std::uint8_t>(cell[0]), 0xFD);
  EXPECT_EQ(cell.substr(5, 6), std::string("\x04\x0F\x40\x01\x60\x00", 6));  // 3844; 320, 96
  for (const char* name : {"PAGE.010", "PAGE.001", "PAGE.011"}) EXPECT_TRUE(FileExists(name));
}

// A window that was never drawn on writes no cell either when left or when returned to, and the
// origin moves to column × 160 and row × 96.
TEST_F(PageGridTest, MovingToAnEmptyPlaceShowsBlankAndWritesNothingUntilDrawn) {
  MoveTo(4, 6);
  EXPECT_FALSE(FileExists("PAGE.000"));
  EXPECT_EQ(app->grid.windowRow, 4);
  EXPECT_EQ(app->grid.windowCol, 6);
  EXPECT_EQ(machine->display.ReadPoint(13, 10), 0);
  EXPECT_EQ(app->screen.originX, 6 * 160);
  EXPECT_EQ(app->screen.originY, 4 * 96);
  MoveTo(0, 0);
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

// The cell at row 10, column 12 is named with column C and row A; its right-hand neighbour would
// be 0DA, which does not exist, so that quarter loads blank.
TEST_F(PageGridTest, UpperLeftCellOfRow10Column12ComesFromExtension0CA) {
  DrawAndKeep(2);
  SaveWindowCells(*app);
  std::filesystem::copy_file(folder.path() / "PAGE.000", folder.path() / "PAGE.0CA");
  app->grid.targetRow = 10;
  app->grid.targetCol = 12;
  LoadWindowCells(*app);
  RedrawFromStore(*app);
  EXPECT_EQ(machine->display.ReadPoint(12, 10), 2);   // from PAGE.0CA
  EXPECT_EQ(machine->display.ReadPoint(172, 10), 0);  // PAGE.0DA is missing: blank
}

// The four stops walk round a square of windows, and the last move to (0, 0) forces the final
// stop's cells out to disk before each is read back.
TEST_F(PageGridTest, PanRoundTripOverFourWindowsLosesNoPixel) {
  const GridCell stops[] = {{0, 0}, {0, 2}, {2, 2}, {2, 0}};
  std::vector<std::string> drawn;
  for (int i = 0; i < 4; ++i) {
    MoveTo(stops[i].row, stops[i].col);
    DrawAndKeep(i % 3 + 1);
    drawn.push_back(VideoBytes().substr(0, 8000));
  }
  MoveTo(0, 0);
  for (int i = 0; i < 4; ++i) {
    MoveTo(stops[i].row, stops[i].col);
    EXPECT_EQ(VideoBytes().substr(0, 8000), drawn[static_cast<std::size_t>(i)]) << "stop " << i;
  }
}

// Every layer drawn over its four cells with a picture of its own: all 256 cells
// of the grid are written, and each layer comes back byte for byte.
TEST_F(PageGridTest, EveryLayerRoundTripsThroughAllCellsOfTheGrid) {
  // Each bank of video memory holds every other row, so 96 rows of 80 bytes from each bank make up
  // the 192 rows a window draws.
  const auto drawingArea = [this] {
    const std::string bytes = VideoBytes();
    return bytes.substr(0, 96 * 80) + bytes.substr(8192, 96 * 80);  // rows 0-191
  };
  std::vector<std::string> drawn;
  // A fixed seed keeps the random pictures the same from run to run.
  std::mt19937 random(256);
  for (int layer = 1; layer <= kLayerCount; ++layer) {
    // Moving to a new layer's block writes out the cells of the layer just drawn.
    TargetLayer(*app, layer);
    GoToTarget(*app);
    RedrawFromStore(*app);
    auto& raw = machine->video.raw();
    for (int y = 0; y < 192; ++y) {
      for (std::size_t i = 0; i < 80; ++i)
        raw[RowOffset(y) + i] = static_cast<std::uint8_t>(random());
    }
    machine->video.Touch();
    app->store.updateEvery = 1;  // no workspace pictures in these tests
    CaptureToStore(*app);
    app->grid.pageDirty = true;
    drawn.push_back(drawingArea());
  }
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    names.insert(entry.path().filename().string());
  EXPECT_EQ(names.size(), 252u);  // the last layer's cells are still only on screen
  for (int layer = 1; layer <= kLayerCount; ++layer) {
    TargetLayer(*app, layer);
    GoToTarget(*app);
    RedrawFromStore(*app);
    ASSERT_EQ(drawingArea(), drawn[static_cast<std::size_t>(layer - 1)]) << "layer " << layer;
  }
}

// PAGE.022 is the upper-left cell of the window at row 2, column 2; its bad contents leave the
// first quarter untouched and raise no beep.
TEST_F(PageGridTest, ADamagedCellKeepsWhatTheQuarterHeld) {
  DrawAndKeep(1);
  const auto before = app->store.quarterImage[0];
  WriteHostFile("PAGE.022", "not a cell");
  app->grid.targetRow = app->grid.targetCol = 2;
  LoadWindowCells(*app);
  EXPECT_EQ(app->store.quarterImage[0], before);
  EXPECT_EQ(beeps.count, 0);
}

// PAGES.TXT has another base and PAGE.PIC an extension that is not a cell name, so both survive,
// while the cell files go and the window row and highest layer drop to 0.
TEST_F(PageGridTest, ClearPagesDeletesOnlyCellFilesAndResetsTheGrid) {
  DrawAndKeep(1);
  SaveWindowCells(*app);
  WriteHostFile("PAGES.TXT", "keep me");
  WriteHostFile("PAGE.PIC", "keep me too");
  app->grid.windowRow = app->grid.maxRow = 5;
  app->grid.currentLayer = app->grid.highestLayer = 7;
  ClearPagesCommand(*app);
  EXPECT_FALSE(FileExists("PAGE.000"));
  EXPECT_FALSE(FileExists("PAGE.011"));
  EXPECT_TRUE(FileExists("PAGES.TXT"));
  EXPECT_TRUE(FileExists("PAGE.PIC"));
  EXPECT_EQ(app->grid.windowRow, 0);
  EXPECT_EQ(app->grid.highestLayer, 0);

  // With no cell file left the grid state is kept.
  app->grid.windowRow = 3;
  // With no cell file left to delete, the grid state stays as it was.
  ClearPagesCommand(*app);
  EXPECT_EQ(app->grid.windowRow, 3);
}

TEST_F(PageGridTest, ClearPagesOutsideScreenOneDeletesNothing) {
  DrawAndKeep(1);
  SaveWindowCells(*app);
  // Only screen 1 holds the grid, so the command deletes nothing elsewhere.
  app->screen.screenNumber = 2;
  ClearPagesCommand(*app);
  EXPECT_TRUE(FileExists("PAGE.000"));
}

// An 8 KB disk cannot take the four 3851-byte cells the move has to write, so the move throws and
// leaves the window, its changed flag and its quarters as they were.
TEST_F(PageGridTest, FullDiskStopsTheMoveAndKeepsTheDrawing) {
  const auto disk = folder.path() / "tiny";
  TinyDisk tiny(disk, "8k");
  if (!tiny.mounted()) GTEST_SKIP() << "cannot mount a small disk here";
  RestartWithDrive('W', disk);
  app->settings.workspaceDrive = "W:";
  app->text.leading[4] = "PAGE";
  DrawAndKeep(3);
  const auto quarters = app->store.quarterImage;
  app->grid.targetRow = 4;
  EXPECT_THROW(GoToTarget(*app), DosError);
  EXPECT_EQ(app->grid.windowRow, 0);
  EXPECT_TRUE(app->grid.pageDirty);
  EXPECT_EQ(app->store.quarterImage, quarters);
}

}  // namespace
}  // namespace tess::test
