// The pan command: its prompt, the grid moves with their edges, layer steps.
#include "colour_blocks/pan.h"

#include <gtest/gtest.h>

#include "platform/scan_codes.h"
#include "shell/app_fixture.h"

namespace tess::test {
namespace {

using namespace scan;

// Cases are {window, key, want} as row, column: Down and Up move the row by 1, PgDn and PgUp by 2,
// and Right and Left move the column by 1; Home and Ctrl-Home go to 0,0, and End goes to far.
TEST(PanTargetTest, MovesWithTheirEdges) {
  struct Case {
    GridCell window;
    int key;
    GridCell want;
  };
  const GridCell far{9, 11};
  // At the edges, row 15 Down or row 14 PgDn gives row 0 two columns on, and row 0 Up gives row 14
  // two columns back but never below column 0; column 15 Right gives column 0.
  const Case cases[] = {
      {{3, 3}, kDown, {4, 3}},  {{3, 3}, kUp, {2, 3}},    {{3, 3}, kPgDn, {5, 3}},
      {{3, 3}, kPgUp, {1, 3}},  {{3, 3}, kRight, {3, 4}}, {{3, 3}, kLeft, {3, 2}},
      {{3, 3}, kHome, {0, 0}},  {{3, 3}, kEnd, far},      {{3, 3}, kCtrlHome, {0, 0}},
      {{15, 4}, kDown, {0, 6}}, {{0, 4}, kUp, {14, 2}},   {{3, 15}, kRight, {3, 0}},
      {{0, 0}, kUp, {14, 0}},   {{14, 4}, kPgDn, {0, 6}}, {{15, 14}, kDown, {0, 0}},
      {{3, 0}, kLeft, {3, 0}},  {{3, 3}, kF3, {3, 3}},
  };
  for (const Case& c : cases) {
    // PanKeyTarget gives the raw move and PanEdges folds it back onto the grid, so each case
    // checks both steps together.
    const GridCell got = PanEdges(c.window, PanKeyTarget(c.window, far, c.key));
    EXPECT_EQ(got, c.want) << "window " << c.window.row << "," << c.window.col << " key " << c.key;
  }
}

class PanTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    app->settings.workspaceDrive = "";
    app->text.leading[4] = "PAGE";
  }
};

// Column 10 shows as hex A in the prompt; the a key moves nothing, and Esc leaves the window where
// it was.
TEST_F(PanTest, PromptNamesTheWindowInHexAndEscEndsWithoutMoving) {
  app->grid.windowCol = 10;
  app->grid.windowRow = 2;
  Press({"a", kEscText});
  PanCommand(*app);
  EXPECT_EQ(StatusText(1, 21), "At A2 Pan Direction? ");
  EXPECT_EQ(app->grid.windowCol, 10);
}

TEST_F(PanTest, DownMovesTheWindowAndAnExtendedKeyWithoutMeaningStays) {
  PressExtended(kDown);
  PanCommand(*app);
  EXPECT_EQ(app->grid.windowRow, 1);
  EXPECT_EQ(app->grid.maxRow, 1);
  PressExtended(kF3);
  PanCommand(*app);
  EXPECT_EQ(app->grid.windowRow, 1);
}

// The status line shows layer 5, the layer before the step, and the window does not move while
// layers step.
TEST_F(PanTest, LayerStepsWhileTheStatusLineShowsLayers) {
  app->grid.layerLabel = app->grid.layerMark = true;
  app->grid.currentLayer = 5;
  app->grid.highestLayer = 7;
  PressExtended(kPgDn);
  PanCommand(*app);
  EXPECT_EQ(StatusText(1, 12), "At layer  5 ");
  EXPECT_EQ(app->grid.currentLayer, 6);
  EXPECT_FALSE(app->grid.layerMark);
  EXPECT_EQ((GridCell{app->grid.windowRow, app->grid.windowCol}), (GridCell{0, 2}));

  struct Case {
    int from, highest, key, want;
  };
  // PgUp takes layer 1 to 0 and layer 3 to 1, PgDn past the highest layer gives 1, Home gives 1
  // and End gives the highest.
  const Case cases[] = {
      {1, 3, kPgUp, 0}, {3, 3, kPgUp, 1}, {64, 9, kPgDn, 1}, {9, 9, kHome, 1}, {2, 9, kEnd, 9}};
  for (const Case& c : cases) {
    app->grid.currentLayer = c.from;
    app->grid.highestLayer = c.highest;
    PressExtended(c.key);
    PanCommand(*app);
    EXPECT_EQ(app->grid.currentLayer, c.want) << c.from << " key " << c.key;
  }
}

TEST_F(PanTest, PgUpWithNoLayerUsedIsADimensionErrorThatChangesNothing) {
  app->grid.layerLabel = true;
  app->grid.currentLayer = 4;
  PressExtended(kPgUp);
  try {
    PanCommand(*app);
    FAIL() << "no error raised";
  } catch (const DosError& e) {
    EXPECT_EQ(e.kind(), ErrorKind::kDivisionByZero);
  }
  EXPECT_EQ(app->grid.currentLayer, 4);
}

}  // namespace
}  // namespace tess::test
