// tessary run headless through start-up and the opening question.
#include <gtest/gtest.h>

#include "e2e_util.h"
#include "snapshot_util.h"

namespace {

using e2e::KeyFile;

using e2e::kConfigM;
constexpr char kConfigH[] = "h,B:, 11 ,B:, 0 , 2.4, 0 , 1 , 0 , 2 , 8 \r\n";

TEST(StartupE2E, SnapshotHasTheMemoryImageHeader) {
  e2e::ScratchDir dir;
  e2e::RunToSnapshot(dir, kConfigM, KeyFile(e2e::KeysNamed("n")));
  const std::string raw = e2e::ReadFile(dir / "shot.pic");
  ASSERT_EQ(raw.size(), 7u + 16384u);
  EXPECT_EQ(raw.substr(0, 7), std::string("\xFD\x00\xB8\x00\x00\x00\x40", 7));
}

TEST(StartupE2E, AnswerNInLowResolutionShowsTheCursorAt150And100) {
  e2e::ScratchDir dir;
  // "m" sets the reference point and shows the readout over the status message.
  const auto shot = e2e::RunToSnapshot(dir, kConfigM, KeyFile(e2e::KeysNamed("n m")));
  EXPECT_EQ(shot.Pixel(1, 150, 100), 3);  // the dot cursor
  EXPECT_EQ(shot.Pixel(1, 151, 100), 0);
  // Readout: x, y and distance in the default pattern, at row 25.
  EXPECT_EQ(shot.Text(1, 25, 1, 19), " 150.0 120.0   0.00");
}

TEST(StartupE2E, AnswerNInHighResolutionPutsTheCursorAt300) {
  e2e::ScratchDir dir;
  const auto shot = e2e::RunToSnapshot(dir, kConfigH, KeyFile(e2e::KeysNamed("n")));
  EXPECT_EQ(shot.Pixel(2, 300, 100), 1);
  EXPECT_EQ(shot.Pixel(2, 301, 100), 1);  // the dot is two pixels wide
  EXPECT_EQ(shot.Pixel(2, 302, 100), 0);
}

TEST(StartupE2E, AnswerYWithWidthAndUnitScalesTheReadout) {
  e2e::ScratchDir dir;
  const auto shot =
      e2e::RunToSnapshot(dir, kConfigM, KeyFile(e2e::KeysNamed("y 3 2 Enter c m Enter m")));
  // Unit scale 10: the width 32 gives the pattern ###.##, x 150 reads 15.00, and the
  // unit follows the seven places of the distance.
  EXPECT_EQ(shot.Text(1, 25, 1, 12), " 15.00 12.00");
  EXPECT_EQ(shot.Text(1, 25, 13, 9), "  0.000cm");
}

}  // namespace
