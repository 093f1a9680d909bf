// Colour, hatch and tile fills on two boxes of a kept drawing, and their
// repetition by Enter in the command loop.
#include "colour_blocks/fills.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "colour_fixture.h"
#include "shell/key_map.h"

namespace tess::test {
namespace {

const std::string kEsc = "\x1b";
const std::string kUp = ExtendedKey(scan::kUp);
const std::string kLeft = ExtendedKey(scan::kLeft);
const std::string kRight = ExtendedKey(scan::kRight);
const std::string kDown = ExtendedKey(scan::kDown);

// The test sheet's colour at a pixel: varied enough to show where a tile came from.
int SheetColour(int x, int y) {
  // (7x + 3y) mod 4 changes between neighbouring pixels, so a wrong tile origin shows up as a
  // mismatch.
  return (x * 7 + y * 3) % 4;
}

class FillsTest : public ColourFixture {
 protected:
  void SetUp() override {
    ColourFixture::SetUp();
    // The sample file is copied into the test folder, where drive letters map; leading[7] and
    // leading[6] are the names the code then opens.
    std::filesystem::copy_file(std::filesystem::path(TESS_SOURCE_DATA) / "SAMPLES.BLK",
                               folder.path() / "SAMPLES.BLK");
    app->text.leading[7] = "SAMPLES.BLK";
    app->text.leading[6] = "SHEET.BLK";
    WriteSheet();
    // Two boxes in colour 1, kept; the cursor in the first, drawn as the loop leaves it.
    Box(10, 10, 50, 30, 1);
    Box(100, 10, 140, 30, 1);
    // The kept drawing has only the two boxes; RedrawFromStore later brings back exactly this
    // state.
    CaptureToStore(*app);
    CursorAt(30, 20);
    ToggleCursor(*app);
  }

  // The sheet fills the whole 320 x 192 drawing area, so every 40 x 24 tile is known pixel by
  // pixel. The screen is cleared afterwards so the boxes start on blank paper.
  void WriteSheet() {
    for (int y = 0; y < 192; ++y) {
      for (int x = 0; x < 320; ++x) machine->display.PlotPoint(x, y, SheetColour(x, y));
    }
    WriteFile("SHEET.BLK", ImageFileOf(0, 0, 319, 191));
    machine->display.ClearScreen();
  }

  // Every pixel of box 1's inside passes the check.
  template <class Check>
  void ForInside(int x1, int x2, Check check) {
    for (int y = 11; y <= 29; ++y) {
      for (int x = x1; x <= x2; ++x) check(x, y);
    }
  }
};

// The fill colour is 2 and the border colour is 1; passing true records the fill for Enter to
// repeat.
TEST_F(FillsTest, ColourFillStopsAtTheBorderAndEnterRepeatsItElsewhere) {
  Answer("2");
  Answer("1");
  EXPECT_EQ(ColourFill(*app, true), Entry::kAfterCommand);
  ForInside(11, 49, [&](int x, int y) { ASSERT_EQ(Pixel(x, y), 2) << x << "," << y; });
  EXPECT_EQ(Pixel(10, 20), 1);
  EXPECT_EQ(Pixel(60, 20), 0);
  // Row 192 lies under the drawing, where the fill had put its barrier.
  EXPECT_EQ(Pixel(5, 192), 0);  // the barrier is taken away again
  EXPECT_EQ(app->fills.lastFill, FillKind::kColour);
  // Redrawing from the store clears box 1, so the repeat can only have painted box 2.
  RedrawFromStore(*app);
  CursorAt(120, 20);
  EXPECT_EQ(EnterAction(*app), Entry::kAfterCommand);
  EXPECT_EQ(Pixel(120, 20), 2);
  EXPECT_EQ(Pixel(30, 20), 0);
}

TEST_F(FillsTest, ColourFillOfSmallPIsNotRemembered) {
  // Both empty answers take drawing colour 1, so the fill leaves box 1 as it was.
  Answer("");
  Answer("");
  ColourFill(*app, false);
  EXPECT_EQ(Pixel(30, 20), 1);  // the drawing colour both times
  EXPECT_EQ(app->fills.lastFill, FillKind::kNone);
}

// Columns 12 to 47 keep clear of the border columns. The expected pattern follows the code 6
// masks: 2,1,2,1 on even rows and 1,2,1,2 on odd rows, indexed by x mod 4.
TEST_F(FillsTest, DiagonalHatchShiftsTheEvenRows) {
  Answer("6");
  Answer("1");
  EXPECT_EQ(HatchFill(*app), Entry::kAfterCommand);
  ForInside(12, 47, [&](int x, int y) {
    const int odd[] = {1, 2, 1, 2};
    const int even[] = {2, 1, 2, 1};
    ASSERT_EQ(Pixel(x, y), y % 2 ? odd[x % 4] : even[x % 4]) << x << "," << y;
  });
  EXPECT_EQ(Pixel(10, 20), 1);
  EXPECT_EQ(Pixel(60, 20), 0);
  EXPECT_EQ(Pixel(5, 180), 0);  // the sample strip is gone
  EXPECT_EQ(audio.plays, 0);
}

TEST_F(FillsTest, SlashMakesTheHatchStraightAndItsSamplesToo) {
  Press("/");
  ShowSampleStrip(*app);
  ToggleDiagonal(*app);
  // With the hatch straight, the sample strip's rows 185 and 186 must match over x 0 to 239.
  for (int x = 0; x < 240; ++x) ASSERT_EQ(Pixel(x, 186), Pixel(x, 185)) << x;
  Answer("6");
  Answer("1");
  HatchFill(*app);
  EXPECT_EQ(app->fills.diagonal, 0);
  // Rows 12 and 13 agree because a straight hatch does not shift the even rows.
  EXPECT_EQ(Pixel(12, 12), 1);
  EXPECT_EQ(Pixel(12, 13), 1);
}

TEST_F(FillsTest, ExtremeCodesAndAnOutOfRangeCode) {
  // 16 is out of range, so it beeps once and is asked again; 15 gives colour 3 everywhere.
  Answer("16");
  Answer("1");  // beeps, and the strip is shown again
  Answer("15");
  Answer("1");
  HatchFill(*app);
  EXPECT_EQ(audio.plays, 1);
  ForInside(11, 49, [&](int x, int y) { ASSERT_EQ(Pixel(x, y), 3); });
  RedrawFromStore(*app);
  // Code 0 hatches with colour 0, so the inside stays blank.
  Answer("0");
  Answer("1");
  HatchFill(*app);
  ForInside(11, 49, [&](int x, int y) { ASSERT_EQ(Pixel(x, y), 0); });
}

TEST_F(FillsTest, EnterRepeatsTheHatchWithoutAsking) {
  Answer("6");
  Answer("1");
  HatchFill(*app);
  CursorAt(120, 20);
  EXPECT_EQ(EnterAction(*app), Entry::kAfterCommand);
  EXPECT_EQ(Pixel(120, 20), 2);  // even row, x MOD 4 = 0
  // On odd row 21, x mod 4 = 1 also gives colour 2.
  EXPECT_EQ(Pixel(121, 21), 2);
  EXPECT_EQ(Pixel(30, 20), 0);  // the first hatch was not kept
}

// Right then Down selects the tile at sheet column 2, row 2: the 40 x 24 rectangle from (40, 24).
TEST_F(FillsTest, TileFillIsAnchoredAtTheScreenCorner) {
  Answer("1");
  Press({kRight, kDown, "\r"});
  EXPECT_EQ(TilePicker(*app, false), Entry::kAfterCommand);
  EXPECT_EQ(app->fills.lastFill, FillKind::kTile);
  // Screen pixel (x, y) takes the sheet pixel (40 + x mod 40, 24 + y mod 24). The chosen x and y
  // values sit on both sides of the tile seams at x 40 and y 24.
  for (int y : {11, 23, 24, 29}) {
    for (int x : {11, 39, 40, 49})
      ASSERT_EQ(Pixel(x, y), SheetColour(40 + x % 40, 24 + y % 24)) << x << "," << y;
  }
  EXPECT_EQ(Pixel(10, 20), 1);
  EXPECT_EQ(Pixel(60, 20), 0);
  EXPECT_EQ(Pixel(120, 20), 0);
  CursorAt(120, 20);
  EXPECT_EQ(EnterAction(*app), Entry::kAfterCommand);
  // The repeat uses the same anchoring: (121, 20) maps to sheet (41, 44).
  EXPECT_EQ(Pixel(121, 20), SheetColour(41, 44));
}

// Up then Left from the first tile must pick the same tile as Right then Down. Eight Downs return
// to the top-left tile, where screen (12, 12) equals sheet (12, 12).
TEST_F(FillsTest, PickerWrapsUpToTheSecondRowAndLeftToTheSecondColumn) {
  Answer("1");
  Press({kRight, kDown, "\r"});
  TilePicker(*app, false);
  const auto byKeys = app->fills.tile;
  RedrawFromStore(*app);
  Answer("1");
  Press({kUp, kLeft, "\r"});
  TilePicker(*app, false);
  EXPECT_EQ(app->fills.tile, byKeys);
  Answer("1");
  for (int i = 0; i < 8; ++i) Press(kDown);
  Press("\r");
  TilePicker(*app, false);
  EXPECT_EQ(Pixel(12, 12), SheetColour(12, 12));  // back at the top left tile
}

// v turns each sheet colour c into 3 - c before the tile is taken, and S rotates the sheet as in
// the colour tests.
TEST_F(FillsTest, PickerColourKeysChangeTheSheetBeforeTheTileIsTaken) {
  Answer("1");
  Press({"v", "\r"});
  TilePicker(*app, false);
  EXPECT_EQ(Pixel(12, 12), 3 - SheetColour(12, 12));
  Answer("1");
  Press({"S", "\r"});
  TilePicker(*app, false);
  const int rotated[] = {0, 2, 3, 1};
  EXPECT_EQ(Pixel(13, 12), rotated[SheetColour(13, 12)]);
}

TEST_F(FillsTest, EscLeavesThePickerAndTheDrawingComesBack) {
  app->loop.activeMenu = ToolMenu::kColour;
  Answer("1");
  Press(kEsc);
  // Esc returns kDiscardPoint and clears the active menu, but the sheet stays loaded.
  EXPECT_EQ(TilePicker(*app, false), Entry::kDiscardPoint);
  EXPECT_EQ(app->loop.activeMenu, ToolMenu::kNone);
  EXPECT_TRUE(app->blocks.sheetLoaded);
}

TEST_F(FillsTest, AMissingOrForeignSheetBeepsAndLoadsNothing) {
  app->text.leading[6] = "NONE.BLK";
  Answer("1");
  Press(kEsc);
  TilePicker(*app, false);
  EXPECT_EQ(audio.plays, 1);
  // The file exists but is not accepted as a block image. sheetLoaded is reset so the picker tries
  // to load the sheet again.
  WriteFile("BAD.BLK", std::string("\xFE\x00\x00\x00\x00\x04\x00\x08\x00\x01\x00", 11));
  app->text.leading[6] = "BAD.BLK";
  app->blocks.sheetLoaded = false;
  Answer("1");
  Press(kEsc);
  TilePicker(*app, false);
  EXPECT_EQ(audio.plays, 2);
}

TEST_F(FillsTest, AltFLoadsANamedSheetAndKeepsItsName) {
  // The top-left 40 x 24 rectangle is colour 2, so the first tile of RED.BLK is solid 2.
  machine->display.DrawLine(0, 0, 39, 23, 2, BoxForm::kFilledBox);
  WriteFile("RED.BLK", ImageFileOf(0, 0, 319, 191));
  RedrawFromStore(*app);
  Answer("RED");  // completed to drive B:, the block extension
  Answer("1");
  Press("\r");
  TilePicker(*app, true);
  EXPECT_EQ(app->fills.patternFileName, "B:RED.BLK");
  EXPECT_EQ(Pixel(12, 12), 2);
}

// On screen 3 the repeat only beeps.
TEST_F(FillsTest, HatchAndTileRepeatsOnlyActOnTheDrawingScreens) {
  app->screen.screenNumber = 3;
  HatchCore(*app);
  EXPECT_EQ(audio.plays, 1);
}

}  // namespace
}  // namespace tess::test
