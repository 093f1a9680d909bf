// The file menu's commands against the machine: the title line, the scale kept
// beside a picture, the workspace restore and Ctrl-O, the browser, the layers.
#include "files/file_menu.h"

#include <gtest/gtest.h>

#include <string>

#include "files/page_grid.h"
#include "files/picture_commands.h"
#include "files/picture_files.h"
#include "files_fixture.h"
#include "platform/keyboard.h"
#include "platform/scan_codes.h"

namespace tess::test {
namespace {

using scan::kLeft;
using scan::kRight;

class FileMenuTest : public FilesFixture {
 protected:
  void SetUp() override {
    FilesFixture::SetUp();
    app->settings.drawingsDrive = "";
    app->settings.workspaceDrive = "";
    app->text.leading[4] = "PAGE";
    app->store.updateEvery = 1;
  }
  void Type(const std::string& text) {
    for (char c : text) Press(std::string(1, c));
    Press("\r");
  }
  // A picture whose first byte is the given value, the rest blank.
  void WritePicture(const std::string& name, std::uint8_t mark) {
    std::string memory(16384, '\0');
    memory[0] = static_cast<char>(mark);
    WriteHostFile(name, ImageFileBytes(0xFD, 0xB800, 0, 16384, memory));
  }
};

TEST_F(FileMenuTest, NewTitleIsCentredOnTheBottomRowAndKept) {
  Press("n");
  Type("Plan");
  TitleDialog(*app);
  EXPECT_EQ(ScreenText(25, 18, 4), "Plan");  // column (40 - 4) / 2
  const auto title = app->store.statusImage;
  machine->display.ClearScreen();
  Press("y");
  TitleDialog(*app);  // the kept title comes back and stays
  EXPECT_TRUE(app->store.statusImage == title);
  int ink = 0;
  for (int y = 192; y < 200; ++y) ink += machine->display.ReadPoint(17 * 8 + 1, y) != 0;
  EXPECT_GT(ink, 0);
}

TEST_F(FileMenuTest, SaveWritesACompanionOnlyWhenAScaleIsSet) {
  Type("PLAN");
  Press("y");
  EXPECT_EQ(SavePictureCommand(*app), Entry::kDiscardPoint);
  EXPECT_EQ(FileBytes("PLAN.PIC").size(), 16391u);
  EXPECT_FALSE(FileExists("PLAN.dat"));
  EXPECT_EQ(app->settings.lastPictureName, "PLAN");

  app->screen.unitScale = 4;
  app->screen.unitName = "m";
  Press("\r");  // the last name is the default
  Press("y");
  SavePictureCommand(*app);
  EXPECT_EQ(FileBytes("PLAN.dat"), "4,\"m\",5\r\n");
}

TEST_F(FileMenuTest, LoadTakesThePicturesScaleAndTitle) {
  WritePicture("HOUSE.PIC", 0x55);
  WriteHostFile("HOUSE.dat", "2,\"ft\",3\r\n");
  Type("house");
  EXPECT_EQ(LoadPictureCommand(*app, false), Entry::kAfterCommand);
  EXPECT_EQ(machine->video.Peek(0), 0x55);
  EXPECT_EQ(app->screen.unitScale, 2);
  EXPECT_EQ(app->screen.unitName, "ft");
  EXPECT_EQ(app->loop.fileName, "HOUSE.PIC");
}

TEST_F(FileMenuTest, RestoreWorkspaceLoadsTheChosenScreensPictureAndScale) {
  WritePicture("TESSWS2.PIC", 0x77);
  WriteHostFile("TESSWS.dat", "3,\"in\",4\r\n");
  app->store.savedUpdateEvery = 11;
  app->store.updateEvery = 50;
  EXPECT_EQ(RestoreWorkspaceCommand(*app, 2), Entry::kObjectReset);
  EXPECT_EQ(machine->video.Peek(0), 0x77);
  EXPECT_EQ(app->screen.unitScale, 3);
  EXPECT_EQ(app->store.updateEvery, 11);
  EXPECT_EQ(app->store.updateCount, 2);  // set to 1, then the capture counted
  EXPECT_EQ(app->store.quarterImage[0][2] & 0xFF, 0x77);

  // A missing picture restores nothing, scale included.
  app->screen.unitScale = 1;
  EXPECT_THROW(RestoreWorkspaceCommand(*app, 1), DosError);
  EXPECT_EQ(app->loop.fileName, "TESSWS1.PIC");
  EXPECT_EQ(app->screen.unitScale, 1);
}

TEST_F(FileMenuTest, CtrlOWritesTheWorkspaceAndSlowsUpdatesOnce) {
  app->store.updateEvery = app->store.savedUpdateEvery = 11;
  WritePicture("AB.PIC", 1);
  Type("AB");
  SuspendUpdateCommand(*app);
  EXPECT_TRUE(FileExists("TESSWS1.PIC"));
  EXPECT_EQ(app->store.updateEvery, 50);
  EXPECT_EQ(app->store.savedUpdateEvery, 11);
  Type("AB");
  SuspendUpdateCommand(*app);
  EXPECT_EQ(app->store.savedUpdateEvery, 11);
}

TEST_F(FileMenuTest, CtrlOWithUpdatesOffWritesNothing) {
  WritePicture("AB.PIC", 1);
  Type("AB");
  SuspendUpdateCommand(*app);
  EXPECT_FALSE(FileExists("TESSWS1.PIC"));
}

TEST_F(FileMenuTest, BrowserStepsStopsAtTheFirstAndWrapsAfterTheLast) {
  WritePicture("ALPHA.PIC", 1);
  WritePicture("BETA.PIC", 2);
  WritePicture("GAMMA.PIC", 3);
  WritePicture("XY.PIC", 9);  // too short a name to be shown: the list ends before it
  Press("x");                 // the key after the listing
  PressExtended(kLeft);       // on the first slot: stays
  Press({ExtendedKey(kRight), ExtendedKey(kRight), ExtendedKey(kRight), "\r"});
  EXPECT_EQ(BrowsePicturesCommand(*app), Entry::kAfterCommand);
  EXPECT_EQ(machine->video.Peek(0), 1);  // right after GAMMA comes ALPHA again
  EXPECT_EQ(app->settings.lastPictureName, "ALPHA.PIC");
}

TEST_F(FileMenuTest, DirectoryListsTheDriveTyped) {
  WriteHostFile("ONE.PIC", "x");
  RestartWithDrive('A', folder.path());
  app->settings.drawingsDrive = "B:";
  Press({"a", "\r"});
  EXPECT_EQ(DirectoryCommand(*app), Entry::kDiscardPoint);
  EXPECT_EQ(app->loop.fileName, "a:*.*");
  EXPECT_EQ(ScreenText(1, 1, 8), "ONE     ");
}

// Ctrl-P marks the area to print: the file menu stays chosen, so that Enter or F8
// at the second corner prints it.
TEST_F(FileMenuTest, CtrlPStartsTheAreaWithTheFileMenuChosen) {
  app->loop.statusText = "old";
  app->cursor.cursorX = 40;
  app->cursor.cursorY = 30;
  EXPECT_EQ(FileCommand(*app, "\x10"), Entry::kClearPoint);
  EXPECT_EQ(app->loop.activeMenu, ToolMenu::kFiles);
  EXPECT_EQ(app->loop.trackMode, TrackMode::kRectangle);
  EXPECT_EQ(app->loop.statusText, "M10");
  EXPECT_EQ(app->cursor.blockX1, 40);
  EXPECT_EQ(app->cursor.blockY1, 30);
}

class LayerTest : public FileMenuTest {
 protected:
  // Cells of a layer's block with one pixel of colour 3 at (x, 10) of its first quarter.
  void LayerWithPixel(int layer, int x) {
    const GridCell b = LayerBlock(layer);
    app->grid.targetRow = b.row;
    app->grid.targetCol = b.col;
    LoadWindowCells(*app);
    RedrawFromStore(*app);
    machine->display.PlotPoint(x, 10, 3);
    CaptureToStore(*app);
    SaveWindowCells(*app);
  }
  // Pixel (x, 10) of the combined page.
  int PagePixel(int x) {
    machine->display.ClearScreen();
    machine->display.PlaceBlock(0, 0, BlockImage::FromWords(app->store.pageImage),
                                PlaceMode::kReplace);
    return machine->display.ReadPoint(x, 10);
  }
};

TEST_F(LayerTest, OverlayCombinesWithXorOrWithOrForANegativeAnswer) {
  LayerWithPixel(3, 50);
  LayerWithPixel(4, 50);
  LayerWithPixel(2, 60);
  // Working layer 2; overlay 3 then 4 by exclusive-or: the pixel at 50 cancels.
  Type("2");
  Type("3");
  Type("4");
  Type("");
  LayerCommand(*app);
  EXPECT_EQ(PagePixel(50), 0);  // in both layers: exclusive-or takes it away
  EXPECT_EQ((GridCell{app->grid.windowRow, app->grid.windowCol}), LayerBlock(2));
  EXPECT_EQ(app->grid.highestLayer, 2);

  Type("2");
  Type("3");
  Type("-4");
  Type("0");
  LayerCommand(*app);
  EXPECT_EQ(PagePixel(50), 3);
}

TEST_F(LayerTest, NegativeWorkingLayerIsAskedAgainAndZeroEndsTheCommand) {
  Type("-3");
  Type("0");
  app->grid.layerMark = true;
  LayerCommand(*app);
  EXPECT_EQ(beeps.count, 1);
  EXPECT_EQ(app->grid.currentLayer, 0);
  EXPECT_FALSE(app->grid.layerMark);
}

TEST_F(LayerTest, NextLayerStoresTheScreenAsTheNextLayerAndShowsTheOneAfter) {
  LayerWithPixel(3, 70);
  app->grid.targetRow = app->grid.targetCol = 0;
  LoadWindowCells(*app);
  RedrawFromStore(*app);
  machine->display.PlotPoint(20, 10, 2);
  CaptureToStore(*app);
  app->grid.pageDirty = true;
  app->grid.currentLayer = 1;
  NextLayerCommand(*app);
  EXPECT_EQ(app->grid.currentLayer, 2);
  EXPECT_EQ(app->grid.askedLayer, 3);
  EXPECT_EQ(app->grid.highestLayer, 3);
  EXPECT_EQ((GridCell{app->grid.windowRow, app->grid.windowCol}), LayerBlock(3));
  EXPECT_TRUE(FileExists("PAGE.002"));  // layer 2's block holds the drawing now
  RedrawFromStore(*app);
  EXPECT_EQ(machine->display.ReadPoint(70, 10), 3);
}

}  // namespace
}  // namespace tess::test
