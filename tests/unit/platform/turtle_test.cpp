// The turtle language: moves, prefixes, rotation, colour, scale and refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/display.h"
#include "platform/errors.h"
#include "platform/video_memory.h"

namespace tess {
namespace {

// Every test runs in screen modes 1 and 2. SetUp selects the mode and puts the pen at (100,100).
class TurtleTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    d.SetScreenMode(GetParam());
    PenAt(100, 100);
  }
  void PenAt(double x, double y) {
    d.turtle().x = x;
    d.turtle().y = y;
  }
  void ExpectPen(double x, double y) const {
    EXPECT_DOUBLE_EQ(pen().x, x);
    EXPECT_DOUBLE_EQ(pen().y, y);
  }
  // The const_cast lets this const helper reach turtle() on the fixture's Display.
  const TurtlePen& pen() const { return const_cast<Display&>(d).turtle(); }
  // Counts pixels with a colour above 0 over rows 0-199 and the mode's full width.
  int CountLit() const {
    int n = 0;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < d.width(); ++x) n += d.ReadPoint(x, y) > 0;
    return n;
  }
  bool Lit(int x, int y) const { return d.ReadPoint(x, y) > 0; }

  VideoMemory mem;
  Display d{mem};
};

INSTANTIATE_TEST_SUITE_P(Modes, TurtleTest, ::testing::Values(1, 2),
                         [](const auto& info) { return "Mode" + std::to_string(info.param); });

TEST_P(TurtleTest, EachMoveLetterDrawsFromThePen) {
  struct Case {
    const char* text;
    int dx, dy;
  };
  // Letters work in either case, a missing number means 1, and a space may separate a letter from
  // its number. A line of length n lights n+1 pixels because both ends are drawn; for example E5
  // goes to (105,95) and lights 6 pixels.
  for (const Case c : {Case{"U5", 0, -5}, Case{"d5", 0, 5}, Case{"L5", -5, 0}, Case{"r5", 5, 0},
                       Case{"E5", 5, -5}, Case{"F5", 5, 5}, Case{"g5", -5, 5}, Case{"H5", -5, -5},
                       Case{"U", 0, -1}, Case{"U 12", 0, -12}}) {
    mem.Clear();
    PenAt(100, 100);
    d.RunTurtle(c.text);
    ExpectPen(100 + c.dx, 100 + c.dy);
    EXPECT_TRUE(Lit(100, 100) && Lit(100 + c.dx, 100 + c.dy)) << c.text;
    EXPECT_EQ(CountLit(), std::max(std::abs(c.dx), std::abs(c.dy)) + 1) << c.text;
  }
}

TEST_P(TurtleTest, MoveToIsAbsoluteUnlessXHasASign) {
  // The line from (100,100) to (150,60) passes through its midpoint (125,80).
  d.RunTurtle("M 150, 60");
  ExpectPen(150, 60);
  EXPECT_TRUE(Lit(125, 80));
  // A sign on x makes both numbers relative: +10,-20 from (150,60) gives (160,40), and -10,5 then
  // gives (150,45). A trailing ';' is accepted.
  d.RunTurtle("M+10,-20");
  ExpectPen(160, 40);
  d.RunTurtle("m -10, 5;");
  ExpectPen(150, 45);
  EXPECT_TRUE(Lit(160, 40) && Lit(150, 45));
}

TEST_P(TurtleTest, PrefixBMovesWithoutInkAndNReturns) {
  d.RunTurtle("BM50,50");
  ExpectPen(50, 50);
  EXPECT_EQ(CountLit(), 0);
  d.RunTurtle("NR10 ND10");
  ExpectPen(50, 50);
  EXPECT_TRUE(Lit(60, 50) && Lit(50, 60));
  d.RunTurtle("BNR30");
  ExpectPen(50, 50);
  // BNR30 neither draws nor moves the pen. The count stays at the two 11-pixel lines that share
  // (50,50): 11 + 11 - 1 = 21.
  EXPECT_EQ(CountLit(), 21);
}

TEST_P(TurtleTest, RotationTurnsCounterClockwiseAndIsKept) {
  // A1 turns a quarter counter-clockwise, so U5 goes 5 left to (95,100).
  d.RunTurtle("A1U5");  // up turned a quarter is left
  ExpectPen(95, 100);
  d.RunTurtle("R5");  // still turned: right becomes up
  ExpectPen(95, 95);
  // A2 is a half turn, so M+4,0 goes 4 left. A3 turns "up" into right (+2 in x), and A0 restores
  // plain up (-2 in y), giving (93,93).
  d.RunTurtle("A2 M+4,0");
  ExpectPen(91, 95);
  d.RunTurtle("a3u2 a0u2");
  ExpectPen(93, 93);
}

TEST_P(TurtleTest, ScaleIsQuarterPixelsAUnitAndIsKept) {
  // Scale counts quarter pixels. S8 doubles each step, so R5 moves 10; S2 halves it, so M+6,0
  // moves 3.
  d.RunTurtle("S8R5");
  ExpectPen(110, 100);
  d.RunTurtle("D2");
  ExpectPen(110, 104);
  d.RunTurtle("S2 M+6,0 S4");
  ExpectPen(113, 104);
  // S13 makes each unit 3.25 pixels. The eight moves sum to zero in x and in y, so the pen must
  // land back on (100,100) without rounding drift.
  d.RunTurtle("BM 100,100 S13 LLFGEFUU");  // an arrow outline closes on its start
  ExpectPen(100, 100);
}

TEST_P(TurtleTest, ColourComesFromThePen) {
  d.RunTurtle("R3");
  // A fresh pen draws in the mode's highest colour.
  EXPECT_EQ(d.ReadPoint(103, 100), d.highestColour());
  d.RunTurtle("C0 L3");
  EXPECT_EQ(d.ReadPoint(101, 100), 0);
  EXPECT_EQ(pen().colour, 0);
  // Colour 2 is checked only in mode 1.
  if (GetParam() == 1) {
    d.RunTurtle("c 2 d4");
    EXPECT_EQ(d.ReadPoint(100, 104), 2);
  }
}

TEST_P(TurtleTest, FaultyStringsAreRefusedBeforeDrawing) {
  // Every string holds a fault: an unknown letter, an angle of 4, a missing coordinate, a missing
  // colour number, a negative scale, or a sign with no number. Each must raise error 5 before
  // anything is drawn, even when a valid R5 comes first. The unchanged memory generation and the
  // unmoved pen show that.
  for (const char* text : {"R5X", "R5 Z", "U=I;", "A4", "M10", "M 10,", "C", "S-1", "R-"}) {
    const auto before = mem.generation();
    try {
      d.RunTurtle(text);
      ADD_FAILURE() << "accepted " << text;
    } catch (const DosError& e) {
      EXPECT_EQ(e.code(), 5) << text;
    }
    EXPECT_EQ(mem.generation(), before) << text;
    ExpectPen(100, 100);
  }
}

}  // namespace
}  // namespace tess
