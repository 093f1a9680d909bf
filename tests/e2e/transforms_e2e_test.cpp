// Tool menus 1 and 4 run headless from key files: each command is kept and
// its result found in the screen snapshot.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "e2e_util.h"
#include "snapshot_util.h"

namespace {

using e2e::GoTo;
using e2e::kConfigM;
using e2e::Keys;
using e2e::Type;

// The opening question answered, and the screen ratio 1 so y is in pixels.
Keys Opening() {
  Keys keys = e2e::KeysNamed("n $");
  Type(keys, "1");
  return keys;
}

// Ends with the cursor out of the way.
e2e::Snapshot Finish(const e2e::ScratchDir& dir, Keys keys) {
  GoTo(keys, 310, 185);
  return e2e::RunToSnapshot(dir, kConfigM, e2e::KeyFile(keys));
}

TEST(TransformsE2E, RotationInTwoStepsDrawsTwoTurnedCopies) {
  Keys keys = Opening();
  e2e::KeptBox(keys, "r", {140, 90}, {160, 100});
  GoTo(keys, 150, 120);  // the centre
  e2e::Press(keys, "F1 r");
  GoTo(keys, 135, 85);
  e2e::Press(keys, "Enter");
  GoTo(keys, 165, 105);
  e2e::Press(keys, "Enter y");  // remove the object
  Type(keys, "2");
  Type(keys, "90");
  e2e::Press(keys, "y");
  e2e::ScratchDir dir;
  const auto shot = Finish(dir, keys);
  // Corner (140, 90): a quarter turn about (150, 120) to (180, 110), a half turn to (160, 150).
  EXPECT_EQ(shot.Pixel(1, 180, 110), 1);
  EXPECT_EQ(shot.Pixel(1, 160, 150), 1);
  EXPECT_EQ(shot.Pixel(1, 140, 90), 0);
  EXPECT_EQ(shot.Pixel(1, 170, 130), 1);  // corner (160, 100) turned a quarter
}

TEST(TransformsE2E, FlipAndShiftMoveTheKeptDrawing) {
  Keys keys = Opening();
  e2e::KeptBox(keys, "r", {200, 10}, {220, 20});
  e2e::Press(keys, "F1 M h y");
  e2e::Press(keys, "F1 S");
  Type(keys, "");
  e2e::Press(keys, "h r y");
  e2e::ScratchDir dir;
  const auto shot = Finish(dir, keys);
  // Flipped: rows 10-20 to 181-171; then row 171 moves right by round(10 * 20 / 60) = 3
  // and row 181 by round(10 * 10 / 60) = 2.
  EXPECT_EQ(shot.Pixel(1, 203, 171), 1);
  EXPECT_EQ(shot.Pixel(1, 200, 171), 0);
  EXPECT_EQ(shot.Pixel(1, 202, 181), 1);
  EXPECT_EQ(shot.Pixel(1, 200, 10), 0);
}

TEST(TransformsE2E, AreaMeasurementIsShownOnTheStatusLine) {
  Keys keys = Opening();
  e2e::KeptBox(keys, "AltR", {100, 100}, {109, 109});
  GoTo(keys, 90, 90);
  e2e::Press(keys, "F1 c");
  GoTo(keys, 120, 120);
  e2e::Press(keys, "Enter");  // the result waits for a key: the key file ends here
  e2e::ScratchDir dir;
  const auto shot = e2e::RunToSnapshot(dir, kConfigM, e2e::KeyFile(keys));
  EXPECT_EQ(shot.Text(1, 25, 1, 11), "AREA= 100.0");
}

TEST(TransformsE2E, GridDotsFollowTheSpacing) {
  Keys keys = Opening();
  e2e::Press(keys, "g");
  Type(keys, "10");
  e2e::ScratchDir dir;
  const auto shot = Finish(dir, keys);
  // Clear of the menu panel at the top left.
  EXPECT_EQ(shot.Pixel(1, 200, 10), 1);
  EXPECT_EQ(shot.Pixel(1, 250, 150), 1);
  EXPECT_EQ(shot.Pixel(1, 205, 10), 0);
  EXPECT_EQ(shot.Pixel(1, 200, 15), 0);
}

TEST(TransformsE2E, PixelEditorWritesTheTypedColoursBack) {
  Keys keys = Opening();
  GoTo(keys, 100, 100);
  e2e::Press(keys, "F1 CtrlZ Enter 2 Right 3 Esc y");
  e2e::ScratchDir dir;
  const auto shot = Finish(dir, keys);
  EXPECT_EQ(shot.Pixel(1, 100, 100), 2);
  EXPECT_EQ(shot.Pixel(1, 101, 100), 3);
  EXPECT_EQ(shot.Pixel(1, 102, 100), 0);
}

TEST(TransformsE2E, DissolveWithASeedRemovesTheSamePixelsEveryRun) {
  Keys keys = Opening();
  e2e::KeptBox(keys, "AltR", {140, 90}, {300, 190});
  GoTo(keys, 140, 90);
  e2e::Press(keys, "F4 f");
  GoTo(keys, 300, 190);
  e2e::Press(keys, "Enter Enter Esc y");
  GoTo(keys, 310, 185);
  auto run = [&](const e2e::ScratchDir& dir) {
    e2e::WriteFile(dir / "TESSARY.CFG", kConfigM);
    e2e::WriteFile(dir / "keys.mcr", e2e::KeyFile(keys));
    EXPECT_EQ(e2e::Run(dir.path(), "tessary",
                       {"--headless", "--keys", "keys.mcr", "--snapshot", "shot.pic"},
                       {{"TESSARY_DRIVE_B", dir.path().string()}, {"TESSARY_SEED", "7"}}),
              3);
    return e2e::ReadFile(dir / "shot.pic");
  };
  e2e::ScratchDir first;
  e2e::ScratchDir second;
  const std::string a = run(first);
  EXPECT_EQ(a, run(second));
  const e2e::Snapshot shot(a);
  int cleared = 0;
  for (int y = 90; y <= 190; ++y) {
    for (int x = 140; x <= 300; ++x) cleared += shot.Pixel(1, x, y) == 0;
  }
  EXPECT_GT(cleared, 120);  // 161 picks, a few of them twice
  EXPECT_LE(cleared, 161);
}

}  // namespace
