// Pattern replace on small rectangles of a real display.
#include "colour_blocks/dither.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/video_memory.h"

namespace tess {
namespace {

class DitherTest : public ::testing::Test {
 protected:
  void SetUp() override { display.SetScreenMode(1); }
  // The colours of row y from x1 to x2 as digits.
  std::string Row(int y, int x1, int x2) const {
    std::string s;
    for (int x = x1; x <= x2; ++x) s += static_cast<char>('0' + display.ReadPoint(x, y));
    return s;
  }
  VideoMemory memory;
  Display display{memory};
};

TEST_F(DitherTest, CheckerboardAndStripesOverEmptyPixels) {
  int columns = 0;
  ReplacePixelsIn(display, {0, 0, 5, 1}, 0, DitherOf(7), 1, [&] { ++columns; });
  EXPECT_EQ(Row(0, 0, 5), "131313");
  EXPECT_EQ(Row(1, 0, 5), "313131");
  EXPECT_EQ(columns, 6);
  ReplacePixelsIn(display, {10, 0, 15, 1}, 0, DitherOf(7), 0, nullptr);
  EXPECT_EQ(Row(0, 10, 15), "131313");
  EXPECT_EQ(Row(1, 10, 15), "131313");
}

TEST_F(DitherTest, OnlyTheTargetColourIsReplacedInsideTheRectangle) {
  display.PlotPoint(2, 0, 2);
  ReplacePixelsIn(display, {1, 0, 3, 0}, 0, DitherOf(5), 1, nullptr);
  EXPECT_EQ(Row(0, 0, 4), "01210");
}

TEST_F(DitherTest, PairsStartAtOddXAndTheLastMayReachPastTheRectangle) {
  // Pair code 0 (two blank pixels) becomes A = 1, B = 2 on an even row.
  ReplacePairsIn(display, {0, 0, 9, 0}, 0, DitherOf(9), 1, 1, nullptr);
  EXPECT_EQ(Row(0, 0, 11), "012121212120");
}

TEST_F(DitherTest, OddRowsMatchAndWriteMirroredPairs) {
  display.PlotPoint(2, 1, 3);  // pair at x 1 of row 1 reads (2, 1) = 3,0 mirrored
  ReplacePairsIn(display, {1, 1, 2, 1}, 12, DitherOf(9), 1, 1, nullptr);
  EXPECT_EQ(Row(1, 0, 3), "0210");
  // Not mirrored, the same pair reads 0,3 = 3 and does not match code 12.
  display.PlotPoint(2, 3, 3);
  ReplacePairsIn(display, {1, 3, 2, 3}, 12, DitherOf(9), 1, 0, nullptr);
  EXPECT_EQ(Row(3, 0, 3), "0030");
}

}  // namespace
}  // namespace tess
