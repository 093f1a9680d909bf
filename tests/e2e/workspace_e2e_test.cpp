// The workspace picture of kept commands: written on the 1st and the 11th capture
// with the default update period, not in between.
#include <gtest/gtest.h>

#include "e2e_util.h"
#include "snapshot_util.h"

namespace {

using e2e::Keys;

int BoxLeft(int i) {
  return 10 + 20 * i;
}

// Draws box i (F2 "r") at its own column and keeps it: one capture a box.
void KeptBox(Keys& keys, int i) {
  e2e::GoTo(keys, BoxLeft(i), 20);
  e2e::Press(keys, "F2 r");
  e2e::GoTo(keys, BoxLeft(i) + 5, 40);
  e2e::Press(keys, "Enter y");
}

// True when column x of the picture holds any ink in the drawing rows.
bool InkInColumn(const e2e::Snapshot& picture, int x) {
  for (int y = 0; y < 192; ++y) {
    if (picture.Pixel(1, x, y) != 0) return true;
  }
  return false;
}

e2e::Snapshot WorkspaceAfter(const e2e::ScratchDir& dir, int boxes) {
  Keys keys = e2e::KeysNamed("n");
  for (int i = 0; i < boxes; ++i) KeptBox(keys, i);
  e2e::RunToSnapshot(dir, e2e::kConfigM, e2e::KeyFile(keys));
  return e2e::Snapshot(e2e::ReadFile(dir / "WORKSP1.PIC"));
}

TEST(WorkspaceE2E, FirstCaptureWritesThePictureAndTheNextNineDoNot) {
  e2e::ScratchDir dir;
  const auto picture = WorkspaceAfter(dir, 10);
  EXPECT_TRUE(InkInColumn(picture, BoxLeft(0)));
  for (int i = 1; i < 10; ++i) EXPECT_FALSE(InkInColumn(picture, BoxLeft(i))) << i;
}

TEST(WorkspaceE2E, EleventhCaptureWritesItAgain) {
  e2e::ScratchDir dir;
  const auto picture = WorkspaceAfter(dir, 11);
  for (int i = 0; i < 11; ++i) EXPECT_TRUE(InkInColumn(picture, BoxLeft(i))) << i;
}

}  // namespace
