/*
 * Checks the path from the 640 by 200 picture to the screen. An area is fitted with the largest
 * centred rectangle of the chosen shape. Each output row and column is mapped to a source one plus
 * a mixing weight, and the scaler fills an output buffer from those maps, reporting the range of
 * rows it rewrote. Whole scale steps must give hard-edged blocks, in-between steps may soften only
 * one edge pixel, and the 640 by 480 copy repeats every source row two or three times.
 */
#include "platform/picture_scale.h"

#include <gtest/gtest.h>

#include <set>

namespace tess {
namespace {

// Any output colour other than 0 (paper) or kInk counts as mixed.
constexpr std::uint32_t kInk = 0x55FFFF;

struct FitCase {
  int areaWidth;
  int areaHeight;
  PictureShape shape;
  PictureRect expected;
};

class PictureFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(PictureFit, FillsTheAreaAtItsShapeCentred) {
  const auto& c = GetParam();
  const PictureRect r = FitPicture(c.areaWidth, c.areaHeight, c.shape);
  EXPECT_EQ(r.x, c.expected.x);
  EXPECT_EQ(r.y, c.expected.y);
  EXPECT_EQ(r.width, c.expected.width);
  EXPECT_EQ(r.height, c.expected.height);
}

constexpr auto kMonitor = PictureShape::kMonitor;
constexpr auto kSquare = PictureShape::kSquarePixels;

INSTANTIATE_TEST_SUITE_P(
    Areas, PictureFit,
    ::testing::Values(FitCase{960, 720, kMonitor, {0, 0, 960, 720}},
                      FitCase{1280, 1024, kMonitor, {0, 32, 1280, 960}},    // maximised
                      FitCase{1920, 1080, kMonitor, {240, 0, 1440, 1080}},  // full screen
                      FitCase{700, 500, kMonitor, {17, 0, 666, 500}},
                      FitCase{1920, 1080, kSquare, {320, 140, 1280, 800}},  // whole 2 x 2
                      FitCase{1300, 500, kSquare, {330, 50, 640, 400}},
                      FitCase{500, 400, kSquare, {0, 44, 500, 312}}));  // below 1 x: 8:5

TEST(FirstWindow, LargestWholeStepUnderFourFifthsOfTheDesktop) {
  const auto size = [](int w, int h, PictureShape s) {
    const PictureRect r = FirstWindowSize(w, h, s);
    return std::pair{r.width, r.height};
  };
  // Monitor steps are 320 by 240. At 1920 by 1080, four fifths is 1536 by 864, so three steps (720
  // tall) fit and four (960 tall) do not. At 800 by 600, four fifths allows exactly 480, which
  // still fits.
  EXPECT_EQ(size(1920, 1080, kMonitor), std::pair(960, 720));
  EXPECT_EQ(size(2560, 1440, kMonitor), std::pair(1280, 960));
  EXPECT_EQ(size(800, 600, kMonitor), std::pair(640, 480));
  EXPECT_EQ(size(640, 480, kMonitor), std::pair(320, 240));  // never smaller than one step
  EXPECT_EQ(size(1920, 1080, kSquare), std::pair(1280, 800));
}

TEST(AxisMap, WholeMultiplesAreNearestNeighbour) {
  // 1920 is exactly three times 640, so output column i reads column i/3 with no mixing.
  const AxisMap map = MakeAxisMap(640, 1920);
  for (int i = 0; i < 1920; ++i) {
    ASSERT_EQ(map.from[i], i / 3) << i;
    ASSERT_EQ(map.weight[i], 0) << i;
  }
}

TEST(AxisMap, BetweenMultiplesOnlyPixelsOnABoundaryMix) {
  const AxisMap map = MakeAxisMap(200, 720);  // 3.6 rows each
  int mixed = 0;
  for (int i = 0; i < 720; ++i) {
    if (map.weight[i] != 0) ++mixed;
    // A mixed row also reads the next source row, so from plus one must stay inside the source.
    ASSERT_LT(map.from[i] + (map.weight[i] ? 1 : 0), 200) << i;
  }
  EXPECT_LE(mixed, 200);  // at most one mixed row per source boundary
  EXPECT_EQ(map.from[719], 199);
  EXPECT_EQ(map.weight[3], 102);  // row 3 shows 0.6 of source row 0 and 0.4 of row 1
}

RgbImage OneDot(int x, int y) {
  RgbImage picture;
  picture.pixels[static_cast<std::size_t>(y) * 640 + x] = kInk;
  return picture;
}

// Bounding box of what is not paper, and the longest run of mixed colour on a
// line through its middle, across and down: a sharp edge has at most one.
struct Footprint {
  // The box starts inverted, so the first non-paper pixel sets all four edges.
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
  int mixedRunMax = 0;
};

// Walks count pixels from start, step apart, and measures runs of consecutive mixed pixels. Step 1
// walks a row, and step width walks a column.
int LongestMixedRun(const std::vector<std::uint32_t>& out, int start, int step, int count) {
  int run = 0;
  int longest = 0;
  for (int i = 0; i < count; ++i) {
    const std::uint32_t c = out[static_cast<std::size_t>(start + i * step)];
    run = (c != 0 && c != kInk) ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return longest;
}

// Finds the bounding box of all non-paper pixels, then the longest mixed runs along the row and
// the column through its centre.
Footprint Measure(const std::vector<std::uint32_t>& out, int width, int height) {
  Footprint f;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (out[static_cast<std::size_t>(y) * width + x] == 0) continue;
      f.left = std::min(f.left, x);
      f.right = std::max(f.right, x);
      f.top = std::min(f.top, y);
      f.bottom = std::max(f.bottom, y);
    }
  }
  const int midX = (f.left + f.right) / 2;
  const int midY = (f.top + f.bottom) / 2;
  f.mixedRunMax = std::max(LongestMixedRun(out, midY * width, 1, width),
                           LongestMixedRun(out, midX, width, height));
  return f;
}

TEST(PictureScaler, WholeMultiplesGiveSolidBlocks) {
  PictureScaler scaler;
  scaler.SetSize(1280, 1000);  // 2 x 5
  std::vector<std::uint32_t> out(1280 * 1000, 0);
  scaler.Scale(OneDot(10, 20), out.data(), 1280);
  const Footprint f = Measure(out, 1280, 1000);
  // At 2 by 5, source pixel (10,20) covers columns 20 to 21 and rows 100 to 104 exactly.
  EXPECT_EQ(f.left, 20);
  EXPECT_EQ(f.right, 21);
  EXPECT_EQ(f.top, 100);
  EXPECT_EQ(f.bottom, 104);
  EXPECT_EQ(f.mixedRunMax, 0);
}

TEST(PictureScaler, InBetweenScalesSoftenOnlyOneEdgePixel) {
  PictureScaler scaler;
  scaler.SetSize(960, 720);  // 1.5 x 3.6
  std::vector<std::uint32_t> out(960 * 720, 0);
  RgbImage picture = OneDot(11, 21);
  picture.pixels[21 * 640 + 12] = kInk;  // a four-colour pixel: two dots, 16.5 ... 19.5 across
  scaler.Scale(picture, out.data(), 960);
  const Footprint f = Measure(out, 960, 720);
  EXPECT_LE(f.mixedRunMax, 1);
  // Columns 11 and 12, at 1.5 output columns each, span 16.5 to 19.5, so pixels 16 and 19 are only
  // half covered.
  EXPECT_EQ(f.left, 16);
  EXPECT_EQ(f.right, 19);
  EXPECT_GE(f.bottom - f.top + 1, 4);  // 3.6 rows, touching a fifth
  EXPECT_LE(f.bottom - f.top + 1, 5);
}

TEST(PictureScaler, AChangedRowRewritesOnlyTheRowsShowingIt) {
  PictureScaler scaler;
  scaler.SetSize(640, 480);
  std::vector<std::uint32_t> out(640 * 480, 0);
  RgbImage picture;
  EXPECT_EQ(scaler.Scale(picture, out.data(), 640).end, 480);  // the first frame is whole
  // 480 output rows for 200 source rows is 2.4 rows each.
  picture.pixels[100 * 640 + 5] = kInk;
  const PictureScaler::Rows rows = scaler.Scale(picture, out.data(), 640);
  EXPECT_GE(rows.first, 237);  // row 100 covers 240 ... 242.4
  EXPECT_LE(rows.end, 244);
  EXPECT_EQ(out[241 * 640 + 5], kInk);
  // Scaling the same picture again reports an empty range.
  const PictureScaler::Rows none = scaler.Scale(picture, out.data(), 640);
  EXPECT_EQ(none.end - none.first, 0);
}

TEST(PngAtMonitorShape, EveryRowTwoOrThreeTimesInTheAdaptersColours) {
  RgbImage picture;
  // Column 0 of each row holds its row number plus one, so 0 still means untagged. Counting the
  // tags in the output shows how often each source row was repeated, and 480/200 = 2.4 leaves room
  // only for two or three copies.
  for (int y = 0; y < 200; ++y) picture.pixels[static_cast<std::size_t>(y) * 640] = y + 1;
  const RgbImage out = PictureAtMonitorShape(picture);
  ASSERT_EQ(out.width, 640);
  ASSERT_EQ(out.height, 480);
  std::vector<int> copies(201, 0);
  for (int y = 0; y < 480; ++y) ++copies[out.pixels[static_cast<std::size_t>(y) * 640]];
  for (int row = 1; row <= 200; ++row) {
    EXPECT_TRUE(copies[row] == 2 || copies[row] == 3) << row;
  }
}

}  // namespace
}  // namespace tess
