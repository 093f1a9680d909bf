// Tool menu 2 run headless from a key file: each figure is drawn, kept, and
// found in the screen snapshot at the points that define it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "e2e_util.h"
#include "snapshot_util.h"

namespace {

using e2e::Keys;

using e2e::kConfigM;

using e2e::Type;

using e2e::GoTo;

// Opens tool menu 2 at the first point, takes the item, goes to the second point.
void Figure(Keys& keys, std::pair<int, int> from, const std::string& item, std::pair<int, int> to) {
  GoTo(keys, from.first, from.second);
  e2e::Press(keys, "F2 " + item);
  if (item == "p") Type(keys, "");  // three sides
  GoTo(keys, to.first, to.second);
  e2e::Press(keys, "Enter");  // Enter finishes it
}

Keys Setup() {
  Keys keys = e2e::KeysNamed("n $");
  Type(keys, "1");
  return keys;
}

// One figure of each kind, each kept.
Keys AllFigures() {
  Keys keys = Setup();
  Figure(keys, {240, 50}, "p", {280, 50});
  e2e::Press(keys, "y w");
  Type(keys, "2");
  Figure(keys, {140, 110}, "r", {180, 140});
  e2e::Press(keys, "y");
  Figure(keys, {240, 110}, "R", {270, 130});
  e2e::Press(keys, "y w");
  Type(keys, "1");
  Figure(keys, {200, 110}, "AltR", {220, 130});
  e2e::Press(keys, "y");
  Figure(keys, {140, 150}, "s", {149, 159});
  e2e::Press(keys, "m");  // medium spacing
  e2e::Press(keys, "y");
  Figure(keys, {195, 105}, "o", {225, 135});
  e2e::Press(keys, "y");
  GoTo(keys, 300, 180);
  return keys;
}

int Ink(const e2e::Snapshot& shot, int x1, int y1, int x2, int y2) {
  int n = 0;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) n += shot.Pixel(1, x, y) != 0;
  }
  return n;
}

TEST(FiguresE2E, EachFigureOfMenu2IsKeptAtItsFixedPoints) {
  e2e::ScratchDir dir;
  const auto shot = e2e::RunToSnapshot(dir, kConfigM, e2e::KeyFile(AllFigures()));
  // Triangle about (240, 50), radius 40, first vertex to the right.
  for (auto [x, y] : {std::pair{280, 50}, {220, 85}, {220, 15}}) EXPECT_EQ(shot.Pixel(1, x, y), 1);
  EXPECT_EQ(shot.Pixel(1, 240, 50), 0);
  // Pen 2 box: outlines at the marked rectangle and one pixel outside it.
  for (auto [x, y] : {std::pair{140, 110}, {180, 140}, {139, 109}, {181, 141}})
    EXPECT_EQ(shot.Pixel(1, x, y), 1);
  EXPECT_EQ(Ink(shot, 141, 111, 179, 139), 0);
  // Block box, widened by the pen and OR-ed onto the drawing.
  for (auto [x, y] : {std::pair{239, 109}, {271, 131}, {240, 110}})
    EXPECT_EQ(shot.Pixel(1, x, y), 1);
  EXPECT_EQ(Ink(shot, 241, 111, 269, 129), 0);
  // Filled box, left unchanged by the outline run over it in the same colour.
  EXPECT_EQ(Ink(shot, 200, 110, 220, 130), 21 * 21);
  EXPECT_EQ(Ink(shot, 196, 106, 199, 134), 0);
  // Medium stipple over ten by ten: nine dots.
  EXPECT_EQ(Ink(shot, 140, 150, 149, 159), 9);
  for (int x : {140, 144, 148}) {
    for (int y : {150, 154, 158}) EXPECT_EQ(shot.Pixel(1, x, y), 1);
  }
}

TEST(FiguresE2E, ADiscardedFigureLeavesTheDrawingAsItWas) {
  e2e::ScratchDir kept;
  e2e::ScratchDir discarded;
  Keys keys = AllFigures();
  const auto before = e2e::RunToSnapshot(kept, kConfigM, e2e::KeyFile(keys));
  Figure(keys, {100, 100}, "r", {300, 170});
  e2e::Press(keys, "n");
  GoTo(keys, 300, 180);
  const auto after = e2e::RunToSnapshot(discarded, kConfigM, e2e::KeyFile(keys));
  // The drawing rows: the status line differs in its distance readout.
  const std::string& a = before.bytes();
  const std::string& b = after.bytes();
  EXPECT_EQ(a.substr(0, 7680), b.substr(0, 7680));
  EXPECT_EQ(a.substr(8192, 7680), b.substr(8192, 7680));
  EXPECT_EQ(after.Pixel(1, 200, 100), 0);
}

}  // namespace
