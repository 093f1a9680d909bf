// Arrow figures: the shape at the cursor, the size keys, filling, keeping,
// and Enter on menu 9 repeating the last arrow.
#include "colour_blocks/arrows.h"

#include <gtest/gtest.h>

#include "colour_fixture.h"
#include "drawing/figures.h"
#include "shell/menus.h"

namespace tess::test {
namespace {

class ArrowsTest : public ColourFixture {
 protected:
  void SetUp() override {
    ColourFixture::SetUp();
    CursorAt(100, 100);
    ToggleCursor(*app);
  }
  int Ink(int x1, int y1, int x2, int y2) const {
    int n = 0;
    for (int y = y1; y <= y2; ++y) {
      for (int x = x1; x <= x2; ++x) n += Pixel(x, y) != 0;
    }
    return n;
  }
};

TEST_F(ArrowsTest, UpArrowIsATriangleWithAStemAndIsKeptWithoutAFurtherQuestion) {
  app->arrows.arrowKey = "u";
  Press("y");
  EXPECT_EQ(DrawArrowInteractive(*app), Entry::kKeepPoint);
  // Scale 20: five pixels a unit; tip at the cursor, base five rows lower.
  for (auto [x, y] : {std::pair{100, 100}, {95, 105}, {105, 105}, {100, 110}})
    EXPECT_EQ(Pixel(x, y), 1) << x << "," << y;
  EXPECT_EQ(Pixel(100, 103), 0);  // outline only
  EXPECT_EQ(app->loop.activeMenu, ToolMenu::kMacro);
}

TEST_F(ArrowsTest, SizeKeysRedrawTheArrowLargerOrSmaller) {
  app->arrows.arrowKey = "r";
  Press({"u", "u", "d", "\r"});
  DrawArrowInteractive(*app);
  EXPECT_EQ(app->settings.arrowSize, 26);  // 20, 24, 28, 26
  EXPECT_EQ(Pixel(93, 93), 0);             // the larger arrows are gone
  EXPECT_EQ(Pixel(86, 100), 0);
  // Scale 26: 6.5 pixels a unit, pointing right.
  EXPECT_EQ(Pixel(100, 100), 1);
  EXPECT_EQ(Pixel(94, 94), 1);   // the head's corner, rounded
  EXPECT_EQ(Pixel(87, 100), 1);  // the stem's end
  EXPECT_EQ(Pixel(80, 100), 0);
}

TEST_F(ArrowsTest, NoDiscardsTheArrow) {
  app->arrows.arrowKey = "e";
  Press("n");
  EXPECT_EQ(DrawArrowInteractive(*app), Entry::kDiscardPoint);
  EXPECT_EQ(Ink(80, 80, 120, 120), 0);
}

TEST_F(ArrowsTest, FilledUpArrowFromFigureMenuAltA) {
  Press({ExtendedKey(scan::kAltA), "u", "y"});
  EXPECT_EQ(FigureMenu(*app), Entry::kKeepPoint);
  EXPECT_TRUE(app->arrows.arrowFilled);
  EXPECT_EQ(Pixel(100, 101), 1);
  EXPECT_EQ(Pixel(100, 104), 1);
  EXPECT_EQ(Pixel(101, 104), 1);
  EXPECT_EQ(Pixel(106, 104), 0);
}

TEST_F(ArrowsTest, EnterOnMenuNineRepeatsTheLastArrowAtTheCursor) {
  Press({"a", "d", "y"});
  EXPECT_EQ(FigureMenu(*app), Entry::kKeepPoint);
  EXPECT_EQ(app->loop.activeMenu, ToolMenu::kMacro);
  CaptureToStore(*app);
  EXPECT_EQ(app->loop.activeMenu, ToolMenu::kMacro);
  EXPECT_FALSE(app->arrows.arrowFilled);
  CursorAt(200, 50);
  Press("y");
  EXPECT_EQ(ToolMenuAction(*app), Entry::kKeepPoint);
  EXPECT_EQ(Pixel(200, 50), 1);
  EXPECT_EQ(Pixel(195, 45), 1);  // pointing down: the base is above the tip
  EXPECT_EQ(Pixel(100, 100), 1);
}

}  // namespace
}  // namespace tess::test
