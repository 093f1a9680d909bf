/*
 * Checks FitPicture, which places the picture inside a window of a given size as an x, y, width
 * and height. The picture is enlarged by whole numbers of pixels per dot, with separate counts
 * across and down, and centred in the window. A window too low for whole dots gets a 4:3 rectangle
 * that fills its height instead.
 */
#include <gtest/gtest.h>

#include "platform/sdl/sdl_frontend.h"

namespace tess {
namespace {

// The expected rectangle is x, y, width and height.
struct FitCase {
  int windowWidth;
  int windowHeight;
  PictureRect expected;
};

class PictureFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(PictureFit, WholeDotsCentredInTheWindow) {
  const auto& c = GetParam();
  const PictureRect r = FitPicture(c.windowWidth, c.windowHeight);
  EXPECT_EQ(r.x, c.expected.x);
  EXPECT_EQ(r.y, c.expected.y);
  EXPECT_EQ(r.width, c.expected.width);
  EXPECT_EQ(r.height, c.expected.height);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, PictureFit,
    ::testing::Values(FitCase{640, 400, {0, 0, 640, 400}},        // 1 x 2
                      FitCase{1300, 1100, {10, 50, 1280, 1000}},  // 2 x 5
                      FitCase{1920, 1080, {320, 40, 1280, 1000}},
                      FitCase{2000, 1500, {40, 50, 1920, 1400}},  // 3 x 7
                      FitCase{1920, 399, {694, 0, 532, 399}},     // too low for whole dots
                      FitCase{320, 300, {0, 30, 320, 240}}));

}  // namespace
}  // namespace tess
