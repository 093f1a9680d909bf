// tessary run headless through the command loop: moves, steps, the reference
// point, the resolution switch, storing and putting back the drawing.
#include <gtest/gtest.h>

#include "e2e_util.h"
#include "snapshot_util.h"

namespace {

using e2e::KeyFile;

using e2e::kConfigM;

// Step 8 by F9, three steps right, the reference there, two half-ratio steps down.
const e2e::Keys kMoves = e2e::KeysNamed("n F9 Right*3 m Down*2");

TEST(LoopE2E, MovesStepAndReferenceShowOnTheStatusLine) {
  e2e::ScratchDir dir;
  const auto shot = e2e::RunToSnapshot(dir, kConfigM, KeyFile(kMoves));
  // x 174; y 100 + 2 x 8 / 1.2 shown times the ratio 1.2; distance 16 from the reference.
  EXPECT_EQ(shot.Text(1, 25, 1, 19), " 174.0 136.0  16.00");
  EXPECT_EQ(shot.Text(1, 25, 34, 3), "  8");
  EXPECT_EQ(shot.Pixel(1, 174, 113), 3);  // the dot cursor
  EXPECT_EQ(shot.Pixel(1, 150, 100), 0);  // and nothing left where it started
}

TEST(LoopE2E, ResolutionSwitchKeepsTheUserUnits) {
  e2e::ScratchDir dir;
  auto keys = kMoves;
  e2e::Press(keys, "ShiftTab M");  // M: back to the reference point, now at x 348
  const auto shot = e2e::RunToSnapshot(dir, kConfigM, KeyFile(keys));
  EXPECT_EQ(shot.Text(2, 25, 1, 19), " 174.0 120.0   0.00");
  EXPECT_EQ(shot.Text(2, 25, 34, 3), "  8");
  EXPECT_EQ(shot.Pixel(2, 348, 100), 1);
  EXPECT_EQ(shot.Pixel(2, 349, 100), 1);
}

TEST(LoopE2E, StoredDrawingWritesTheWorkspaceAndComesBackAfterAnotherScreen) {
  e2e::ScratchDir dir;
  auto keys = kMoves;
  e2e::Press(keys, "u CtrlEnd CtrlHome");  // the first capture writes the workspace picture
  const auto shot = e2e::RunToSnapshot(dir, kConfigM, KeyFile(keys));
  const std::string picture = e2e::ReadFile(dir / "WORKSP1.PIC");
  ASSERT_EQ(picture.size(), 7u + 16384u);
  EXPECT_EQ(picture.substr(0, 7), std::string("\xFD\x00\xB8\x00\x00\x00\x40", 7));
  EXPECT_TRUE(std::filesystem::exists(dir / "WORKSP.dat"));
  // The stored picture has no cursor in it; back on screen 1 the cursor is drawn again.
  const e2e::Snapshot stored(picture);
  EXPECT_EQ(stored.Pixel(1, 174, 113), 0);
  EXPECT_EQ(shot.Pixel(1, 174, 113), 3);
}

}  // namespace
