// Tool menu 3 run headless from a key file: each round figure and curve is
// drawn, kept, and found in the screen snapshot at the points that define it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "e2e_util.h"
#include "snapshot_util.h"

namespace {

using e2e::Keys;
using Points = std::vector<std::pair<int, int>>;

using e2e::kConfigM;

using e2e::Type;

using e2e::GoTo;

// Opens tool menu 3 at the first point, takes the item, goes to the second
// point and finishes with Enter; the answers follow, then the keep key.
void Figure(Keys& keys, std::pair<int, int> from, const std::string& item, std::pair<int, int> to,
            const Keys& answers = {}) {
  GoTo(keys, from.first, from.second);
  e2e::Press(keys, "F3 " + item);
  GoTo(keys, to.first, to.second);
  e2e::Press(keys, "Enter");
  keys.insert(keys.end(), answers.begin(), answers.end());
  e2e::Press(keys, "y");
}

Keys Opening() {
  Keys keys = e2e::KeysNamed("n $");
  Type(keys, "1");
  return keys;
}

Keys Spline() {
  Keys keys;
  GoTo(keys, 140, 175);
  e2e::Press(keys, "F3 b");
  for (auto [x, y] : {std::pair{160, 160}, {180, 185}, {200, 170}}) {
    GoTo(keys, x, y);
    e2e::Press(keys, "Enter");  // a further point
  }
  e2e::Press(keys, "F3");  // draws the curve
  e2e::Press(keys, "y");
  return keys;
}

Keys AllCurves() {
  Keys keys = Opening();
  Figure(keys, {200, 40}, "c", {220, 40});
  Figure(keys, {250, 80}, "e", {280, 95});
  Keys arc;
  GoTo(arc, 260, 40);  // the end follows the cursor round to straight left
  e2e::Press(arc, "Enter");
  Figure(keys, {280, 40}, "a", {280, 20}, arc);
  Figure(keys, {40, 110}, "CtrlC", {60, 110});
  Figure(keys, {180, 100}, "f", {170, 110});
  Figure(keys, {200, 130}, "t", {260, 150});
  Figure(keys, {100, 160}, "r", {130, 160}, e2e::KeysNamed("3 Enter s"));
  Figure(keys, {280, 150}, "s", {283, 150}, e2e::KeysNamed("Enter"));
  const Keys spline = Spline();
  keys.insert(keys.end(), spline.begin(), spline.end());
  GoTo(keys, 10, 185);
  return keys;
}

void ExpectPixels(const e2e::Snapshot& shot, const Points& points, int colour) {
  for (auto [x, y] : points) EXPECT_EQ(shot.Pixel(1, x, y), colour) << x << "," << y;
}

TEST(CurvesE2E, EachFigureOfMenu3IsKeptAtItsFixedPoints) {
  e2e::ScratchDir dir;
  const auto shot = e2e::RunToSnapshot(dir, kConfigM, e2e::KeyFile(AllCurves()));
  const Points ink = {
      {220, 40},  {180, 40},  {200, 20},  {200, 60},   // circle, radius 20
      {280, 80},  {220, 80},  {250, 65},  {250, 95},   // ellipse 30 across, 15 up
      {280, 20},  {260, 40},  {266, 26},               // arc from above round to the left
      {15, 110},  {31, 110},  {36, 110},  {40, 110},   // centre lines: dash, cross
      {44, 110},  {49, 110},  {65, 110},  {40, 85},    // and gaps of 8 - 5 pixels
      {40, 101},  {40, 106},  {40, 135},               // on both axes
      {180, 110}, {170, 100}, {177, 103},              // fillet's quarter arc
      {200, 130}, {215, 150}, {245, 110}, {260, 130},  // sine wave
      {100, 160}, {126, 175}, {74, 175},  {100, 130},  // rose leaf tips
      {280, 150}, {299, 150},                          // spiral: one turn of 2 pi R
      {140, 175}, {160, 167}, {200, 170},              // spline ends and first curve point
  };
  ExpectPixels(shot, ink, 1);
  const Points paper = {
      {200, 40}, {294, 26}, {266, 54}, {32, 110}, {35, 110},  {45, 110},  {48, 110},  {14, 110},
      {66, 110}, {40, 102}, {40, 118}, {40, 84},  {173, 106}, {230, 140}, {100, 190}, {300, 150},
  };
  ExpectPixels(shot, paper, 0);
}

// Faults that the drawing rules carried: a sector's radius at angle 0, centre
// lines of a tall ellipse, and the mark of a spline point taken back.
TEST(CurvesE2E, SectorCentreLinesAndSplineTakeBack) {
  e2e::ScratchDir dir;
  Keys keys = Opening();
  Keys arcEnd;
  GoTo(arcEnd, 150, 60);
  e2e::Press(arcEnd, "Enter");
  Figure(keys, {150, 100}, "A", {190, 100}, arcEnd);
  Figure(keys, {60, 100}, "CtrlE", {80, 180});  // an ellipse 20 across and 80 down
  GoTo(keys, 250, 150);
  e2e::Press(keys, "F3 b");
  GoTo(keys, 270, 160);
  e2e::Press(keys, "Enter");
  e2e::Press(keys, "Backspace");  // the point goes back while the cursor sits on it
  GoTo(keys, 300, 20);
  const auto shot = e2e::RunToSnapshot(dir, kConfigM, e2e::KeyFile(keys));
  const struct {
    int x, y, colour;
  } cases[] = {
      {151, 100, 1}, {170, 100, 1}, {189, 100, 1},  // radius at angle 0
      {150, 61, 1},  {150, 80, 1},                  // radius at 90 degrees
      {35, 100, 1},  {85, 100, 1},  {34, 100, 0},   // 5 past the half-axis of 20
      {86, 100, 0},  {60, 15, 1},   {60, 185, 1},   // 5 past the half-axis of 80
      {60, 14, 0},   {60, 186, 0},  {270, 160, 0},  // and no mark where the point was
  };
  for (const auto& c : cases) EXPECT_EQ(shot.Pixel(1, c.x, c.y), c.colour) << c.x << "," << c.y;
}

TEST(CurvesE2E, ADiscardedCircleLeavesTheDrawingAsItWas) {
  e2e::ScratchDir dir;
  Keys keys = Opening();
  Figure(keys, {200, 100}, "c", {230, 100});
  keys.back() = {"n", 1};
  GoTo(keys, 10, 185);
  const auto shot = e2e::RunToSnapshot(dir, kConfigM, e2e::KeyFile(keys));
  for (auto [x, y] : {std::pair{230, 100}, {170, 100}, {200, 70}, {200, 130}}) {
    EXPECT_EQ(shot.Pixel(1, x, y), 0);
  }
}

}  // namespace
