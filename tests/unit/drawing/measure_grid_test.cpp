// Area and mass with their centre of gravity, and the grid with its phase.

#include <gtest/gtest.h>

#include "drawing/grid.h"
#include "drawing/measure.h"
#include "drawing/transform_fixture.h"
#include "platform/scan_codes.h"

namespace tess::test {
namespace {

// Tests of tool menu 1's area and mass measurement over a marked rectangle, and of the overlay
// grid: its phase, its dots and lines, the spacing check and the command that asks for the
// spacing. Measure sets the first corner and opens the menu, which only records that corner and
// returns kClearPoint. It then moves the cursor to the second corner and queues the answers and an
// "x" before Next. The keys must be queued in that order, because the scripted keys are handed out
// one at a time as the program waits for them.
class MeasureGridTest : public TransformFixture {
 protected:
  // Marks the rectangle with "c" or Alt-C, gives the key after the second corner,
  // then the answers and a key that ends the result's display.
  Entry Measure(const std::string& key, int x1, int y1, int x2, int y2,
                std::initializer_list<std::string> answers = {}) {
    SetCursorAt(x1, y1);
    EXPECT_EQ(Menu(key), Entry::kClearPoint);
    SetCursorAt(x2, y2);
    for (const auto& a : answers) PressLine(a);
    Press("x");
    return Next();
  }
};

TEST_F(MeasureGridTest, AreaInSquareUnitsAndCursorOnTheCentre) {
  app->screen.screenRatio = 1.2;
  // The 10 by 10 box is 100 pixels, and at a screen ratio of 1.2 that reads as 120.0.
  FillBox(50, 60, 59, 69, 1);
  Keep();
  ASSERT_EQ(Measure("c", 40, 50, 80, 90), Entry::kRefreshPoint);
  EXPECT_EQ(StatusText(1, 11), "AREA= 120.0");
  EXPECT_EQ(app->cursor.cursorX, 54);  // 54.5: halves go to the even neighbour
  EXPECT_DOUBLE_EQ(app->cursor.cursorY, 64.5);
  EXPECT_EQ(app->transform.transformStep, TransformStep::kNone);
  EXPECT_EQ(app->loop.activeMenu, ToolMenu::kNone);
}

TEST_F(MeasureGridTest, AreaFollowsTheUnitScale) {
  app->screen.screenRatio = 1.2;
  app->screen.unitScale = 2;
  // A unit scale of 2 divides the 120 square units by 2 squared, giving 30.
  FillBox(50, 60, 59, 69, 1);
  Keep();
  Measure("c", 40, 50, 80, 90);
  EXPECT_EQ(StatusText(1, 10), "AREA=  30.");
}

TEST_F(MeasureGridTest, EmptyRectangleShowsZeroAtTheFirstCorner) {
  Keep();
  // With no pixels there is no centre, so the cursor stays on the first corner.
  Measure("c", 40, 50, 80, 90);
  EXPECT_EQ(StatusText(1, 11), "AREA=   0.0");
  EXPECT_EQ(app->cursor.cursorX, 40);
  EXPECT_DOUBLE_EQ(app->cursor.cursorY, 50);
}

TEST_F(MeasureGridTest, MassWeighsEachColour) {
  for (int i = 0; i < 10; ++i) {
    Plot(100 + i, 50, 1);
    Plot(100 + i, 90, 2);
  }
  app->colour.drawColour = 3;
  Keep();
  // The four answers weigh colours 0 to 3 in turn, and the empty last one leaves colour 3 at 0, as
  // colourWeights shows.
  ASSERT_EQ(Measure(ExtendedKey(scan::kAltC), 90, 40, 120, 100, {"0", "1", "3", ""}),
            Entry::kKeepPoint);
  // Ten colour-1 pixels weigh 10 and ten colour-2 pixels weigh 30.
  EXPECT_EQ(StatusText(1, 11), "MASS=  40.0");
  EXPECT_EQ(app->cursor.cursorX, 104);        // 104.5, halves to even
  // The weighted row is (50 × 10 + 90 × 30) / 40 = 80.
  EXPECT_DOUBLE_EQ(app->cursor.cursorY, 80);  // three quarters of the way down
  EXPECT_EQ(app->colour.drawColour, 1);
  EXPECT_EQ((app->transform.colourWeights), (std::array<int, 4>{0, 1, 3, 0}));
}

TEST_F(MeasureGridTest, GridPhaseFollowsTheWindow) {
  app->settings.gridSpacing = 7;
  app->grid.windowCol = 1;
  EXPECT_DOUBLE_EQ(GridPhaseOf(*app).x, 1);  // X0 = 160: (7 - 160 mod 7) mod 7
  EXPECT_DOUBLE_EQ(GridPhaseOf(*app).y, 0);
  // With the label set, the x phase drops to 0 although windowCol is still 1.
  app->grid.layerLabel = true;
  EXPECT_DOUBLE_EQ(GridPhaseOf(*app).x, 0);
}

TEST_F(MeasureGridTest, GridDotsFallEverySpacingInTrueProportion) {
  app->screen.screenRatio = 1.2;
  app->overlayGrid.gridKind = GridKind::kDots;
  app->overlayGrid.gridColour = 2;
  DrawGrid(*app);
  // The starting spacing of 5, which GridCommand later keeps, divided by 1.2 puts rows at 0, 4.17,
  // 8.33, 12.5 and 16.67; these round to 0, 4, 8, 12 (half to even) and 17.
  for (const int y : {0, 4, 8, 12, 17}) EXPECT_EQ(Pixel(5, y), 2) << y;
  EXPECT_EQ(Pixel(5, 2), 0);
  EXPECT_EQ(Pixel(3, 0), 0);
  EXPECT_EQ(Pixel(315, 0), 2);
}

TEST_F(MeasureGridTest, GridLinesCrossTheScreen) {
  app->overlayGrid.gridKind = GridKind::kLines;
  app->overlayGrid.gridColour = 1;
  app->settings.gridSpacing = 10;
  DrawGrid(*app);
  EXPECT_EQ(Pixel(10, 7), 1);
  EXPECT_EQ(Pixel(7, 20), 1);
  EXPECT_EQ(Pixel(7, 7), 0);
}

TEST_F(MeasureGridTest, SpacingBelowHalfAPixelIsRefused) {
  EXPECT_FALSE(GridSpacingFits(0.4, 1, 1));
  EXPECT_FALSE(GridSpacingFits(-5, 1, 1));
  EXPECT_FALSE(GridSpacingFits(0.5, 1, 1));  // rounds to the even 0
  EXPECT_TRUE(GridSpacingFits(0.6, 1, 1));
  EXPECT_FALSE(GridSpacingFits(1, 1, 3));  // rows a third of a pixel apart
  // A refused answer leaves the spacing as it was, so the starting 5 survives ".3".
  PressLine(".3");
  GridCommand(*app);
  EXPECT_DOUBLE_EQ(app->settings.gridSpacing, 5);
  PressLine("8");
  GridCommand(*app);
  EXPECT_DOUBLE_EQ(app->settings.gridSpacing, 8);
  PressLine("0");
  GridCommand(*app);
  EXPECT_DOUBLE_EQ(app->settings.gridSpacing, 8);
}

TEST_F(MeasureGridTest, GKeyDrawsTheGridAtTheNextRefresh) {
  app->commands.Register(ToolCommand::kGrid, GridCommand);
  app->commands.Register(ToolCommand::kDrawGrid, DrawGrid);
  Press("g");
  PressLine("10");
  // 3 matches the exit status ScriptedFrontend throws when its keys run out.
  EXPECT_EQ(RunLoopUntilIdle(Entry::kKeyPoint), 3);
  EXPECT_EQ(app->overlayGrid.gridKind, GridKind::kDots);
  EXPECT_EQ(Pixel(10, 10), app->colour.drawColour);
}

}  // namespace
}  // namespace tess::test
