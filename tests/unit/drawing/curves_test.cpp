// The curves of tool menu 3: sine wave, rose, spiral and the B-spline with
// its bounded point arrays.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "curve_fixture.h"
#include "platform/keyboard.h"
#include "platform/number_format.h"
#include "platform/scan_codes.h"
#include "platform/sound.h"

namespace tess::test {
namespace {

using Points = std::vector<std::pair<int, int>>;

// Counts every call to Play, so a test can check how many sounds were made without listening to
// them.
class CountingAudio : public AudioSink {
 public:
  void Play(const std::vector<Tone>&, bool) override { ++plays; }
  int plays = 0;
};

class CurvesTest : public CurveFixture {
 protected:
  // Checks that each ink point reads colour 1 and each paper point reads colour 0, and reports the
  // coordinates of any point that fails.
  void ExpectPoints(const Points& ink, const Points& paper) {
    for (const auto& [x, y] : ink) EXPECT_EQ(Pixel(x, y), 1) << x << "," << y;
    for (const auto& [x, y] : paper) EXPECT_EQ(Pixel(x, y), 0) << x << "," << y;
  }

  // Puts the cursor on the point without the loop's cursor toggle, then calls the spline hook
  // directly, as one press of the point key would.
  void AddPointAt(int x, int y) {
    SetCursorAt(x, y);
    AddSplinePoint(*app);
  }
};

// Anchor (100, 100) and cursor (160, 120) give a wave 60 columns wide with an amplitude of 20
// rows. Point 15 is about 100 + 20·sin(π/2) = 120 at x 115, and point 45 is about 80 at x 145.
TEST_F(CurvesTest, SineWaveHasOnePointPerColumnToTheCursor) {
  Start("t", 100, 100);
  MoveTo(160, 120);
  EXPECT_EQ(Finish(), Entry::kAfterCommand);
  for (int i = 0; i <= 60; ++i) {
    // The expected row for column 100 + i, with i running over 61 points from the anchor column to
    // the cursor column.
    const int y = RoundToInt(100 + 20 * std::sin(2 * kPiValue * i / 60.001));
    EXPECT_EQ(Pixel(100 + i, y), 1) << "point " << i;
  }
  ExpectPoints({{115, 120}, {145, 80}}, {{99, 100}, {161, 100}, {115, 80}});
  // Finishing clears the figure stage, so the next menu call starts a new figure.
  EXPECT_EQ(app->curves.figureStage, FigureStage::kNone);
}

// Moves the anchor while the wave is shown, then compares the screen with a fresh start at the new
// anchor: any part of the old preview left on screen makes the two differ.
TEST_F(CurvesTest, SinePreviewErasesItselfAfterTheAnchorMoved) {
  Start("t", 100, 100);
  MoveTo(160, 120);
  // The requested anchor is set 10 rows up before MoveAnchor, as the loop would set it.
  app->cursor.offsetX = 100;
  app->cursor.offsetY = 90;  // keypad "8" with step 10
  MoveAnchor(*app);
  MoveTo(150, 130);
  const std::vector<int> afterMoves = DrawingArea();
  // A fresh mode-1 app drops the registrations, so Register runs again.
  StartApp(1);
  Register();
  Start("t", 100, 90);
  MoveTo(150, 130);
  EXPECT_EQ(afterMoves, DrawingArea());
}

struct SineCase {
  int cursorX;
  int cursorY;
  Points ink;
  Points paper;
};

// A cursor 60 columns left of the anchor draws the wave leftwards, from the anchor to (40, 100),
// and leaves nothing right of the anchor. A cursor in the anchor's column gives a width of zero:
// only the anchor pixel is drawn, and the finish must still complete.
TEST_F(CurvesTest, SineWaveRunsTowardsTheCursorAndSurvivesZeroWidth) {
  const SineCase cases[] = {
      {40, 120, {{85, 80}, {55, 120}, {40, 100}}, {{101, 100}, {85, 120}}},
      {100, 130, {{100, 100}}, {{100, 101}, {100, 130}, {101, 100}}},
  };
  for (const SineCase& c : cases) {
    SCOPED_TRACE(c.cursorX);
    // Each case starts from an empty screen, so pixels left by the previous case cannot pass it.
    StartApp(1);
    Register();
    Start("t", 100, 100);
    MoveTo(c.cursorX, c.cursorY);
    Finish();
    ExpectPoints(c.ink, c.paper);
  }
}

// leaves is the typed leaf count, kind is the key typed after it, and angle is the rotation in
// radians set before the answers.
struct RoseCase {
  const char* leaves;
  const char* kind;
  double angle;
  Points ink;
  Points paper;
};

TEST_F(CurvesTest, RoseLeavesLieWhereThePolarFormulaPutsThem) {
  // Centre (160, 96), radius 50.
  const RoseCase cases[] = {
      {"3", "s", 0, {{160, 96}, {203, 121}, {117, 121}, {160, 46}}, {{160, 146}, {210, 96}}},
      {"2", "x", 0, {{203, 121}, {117, 121}, {160, 46}}, {{160, 146}}},  // below 3 gives 3
      {"3", "c", 0, {{210, 96}, {135, 139}, {135, 53}}, {{160, 146}, {185, 96}}},
      {"3", "s", kPiValue / 2, {{135, 139}, {135, 53}, {210, 96}}, {{203, 121}}},
  };
  // With angle 0, kind s puts its three tips at 30, 150 and 270 degrees (for example 160 + 50·cos
  // 30° ≈ 203), and kind c puts them at 0, 120 and 240. The x row draws like s, and the π/2 row
  // turns the s leaves onto the c positions.
  for (const RoseCase& c : cases) {
    SCOPED_TRACE(std::string(c.leaves) + c.kind);
    StartApp(1);
    Register();
    Start("r", 160, 96);
    MoveTo(210, 96);
    // Set before the answers are read, so the rose is drawn turned by this angle.
    app->cursor.newAngle = c.angle;
    // The answers: leaf count, Enter, then the kind key.
    Press({c.leaves, "\r", c.kind});
    EXPECT_EQ(Finish(), Entry::kAfterCommand);
    ExpectPoints(c.ink, c.paper);
  }
}

// Anchor (150, 96) and cursor (160, 96) mark R = 10. After one turn the spiral is at 150 + 2πR ≈
// 213, and after two turns it is at 150 + 4πR ≈ 276.
TEST_F(CurvesTest, SpiralWindsOutByTheMarkedRadiusPerRadian) {
  struct SpiralCase {
    const char* turns;
    Points ink;
    Points paper;
  };
  const SpiralCase cases[] = {
      {"2", {{150, 96}, {213, 96}, {276, 96}}, {{278, 96}}},  // 721 points, the last at 4 pi R
      {"0", {{150, 96}, {213, 96}}, {{276, 96}}},             // no turns gives one
      // 40.5 steps round to 40, half to even as everywhere: step 41 would reach (155, 101).
      {"0.1125", {{155, 100}}, {{155, 101}}},
  };
  for (const auto& [turns, ink, paper] : cases) {
    SCOPED_TRACE(turns);
    StartApp(1);
    Register();
    Start("s", 150, 96);
    MoveTo(160, 96);
    // The turns answer is typed one character at a time, then closed with Enter.
    for (const char ch : std::string(turns)) Press(std::string(1, ch));
    Press("\r");
    EXPECT_EQ(Finish(), Entry::kAfterCommand);
    ExpectPoints(ink, paper);
  }
}

// Esc followed by y stops the drawing by throwing Resume. Stopping clears the stage, and the end
// of the second turn at (276, 96) is never reached.
TEST_F(CurvesTest, EscapeStopsTheSpiral) {
  Start("s", 150, 96);
  MoveTo(160, 96);
  Press({"2", "\r", "\x1b", "y"});
  try {
    Finish();
    FAIL() << "the spiral ran to its end";
  } catch (const Resume& r) {
    EXPECT_EQ(r.entry, Entry::kAfterCommand);
  }
  EXPECT_EQ(app->curves.figureStage, FigureStage::kNone);
  EXPECT_EQ(Pixel(276, 96), 0);
}

// Four points: the anchor and three added ones. The last point is doubled into entry 4, and the
// curve is stored from entry 6 onwards. The first sample is ((100 + 4·130 + 160) / 6, (100 + 4·60
// + 140) / 6) = (130, 80).
TEST_F(CurvesTest, SplineStoresItsCurveFromEntryNPlusTwo) {
  app->paths.pathX[5] = -7;  // entry n + 1 is left alone
  Start("b", 100, 100);
  AddPointAt(130, 60);
  AddPointAt(160, 140);
  AddPointAt(190, 100);
  EXPECT_EQ(Finish(), Entry::kAfterCommand);
  EXPECT_EQ(app->paths.pathX[4], 190);  // the last point doubled
  EXPECT_EQ(app->paths.pathX[5], -7);
  // Two segments of 21 samples (step 0.05): (p0 + 4 p1 + p2) / 6 first ...
  EXPECT_EQ(std::make_pair(app->paths.pathX[6], app->paths.pathY[6]), std::make_pair(130, 80));
  // ... the joint of the segments twice ...
  EXPECT_EQ(std::make_pair(app->paths.pathX[26], app->paths.pathY[26]), std::make_pair(160, 120));
  EXPECT_EQ(std::make_pair(app->paths.pathX[27], app->paths.pathY[27]), std::make_pair(160, 120));
  // ... the end of the last segment near the doubled last point, then the last point itself.
  EXPECT_EQ(std::make_pair(app->paths.pathX[47], app->paths.pathY[47]), std::make_pair(185, 107));
  EXPECT_EQ(std::make_pair(app->paths.pathX[48], app->paths.pathY[48]), std::make_pair(190, 100));
  // Entries 6-26 and 27-47 hold the two segments, and entry 48 holds the last point.
  EXPECT_EQ(SplineEndIndex(4), 48);
  // The curve passes the anchor and the end point but not the control points (130, 60) and (160,
  // 140).
  ExpectPoints({{100, 100}, {130, 80}, {160, 120}, {190, 100}}, {{130, 60}, {160, 140}});
  // Finishing empties the point count, so the next spline starts from nothing.
  EXPECT_EQ(app->paths.pathCount, 0);
}

// A spline with no added points plots only the anchor. A spline with one added point draws the
// straight line between the two.
TEST_F(CurvesTest, SplineOfOneOrTwoPointsIsAPointOrALine) {
  Start("b", 100, 100);
  Finish();
  ExpectPoints({{100, 100}}, {{101, 100}});
  StartApp(1);
  Register();
  Start("b", 100, 100);
  AddPointAt(120, 100);
  Finish();
  ExpectPoints({{100, 100}, {110, 100}, {120, 100}}, {{121, 100}});
}

// MaxSplinePoints is the largest count whose curve still ends within entry 200, and both sides of
// that limit are checked. Adding one point beyond it plays one sound and stores nothing, and the
// curve still ends on the last point that was kept.
TEST_F(CurvesTest, SplineRefusesAPointWhoseCurveWouldNotFit) {
  const int most = MaxSplinePoints();
  for (int n = 1; n <= most; ++n) EXPECT_LE(SplineEndIndex(n), 200) << n;
  EXPECT_GT(SplineEndIndex(most + 1), 200);
  CountingAudio audio;
  machine->sound.SetSink(audio);
  Start("b", 10, 100);
  // The anchor is point 1, so the added points start at n = 2, 8 columns apart and alternating
  // between rows 60 and 140.
  for (int n = 2; n <= most; ++n) AddPointAt(10 + 8 * n, n % 2 == 0 ? 60 : 140);
  EXPECT_EQ(audio.plays, 0);
  AddPointAt(300, 20);
  EXPECT_EQ(audio.plays, 1);
  EXPECT_EQ(app->paths.pathCount, most);
  Finish();
  const int lastX = 10 + 8 * most;
  EXPECT_EQ(Pixel(lastX, most % 2 == 0 ? 60 : 140), 1);  // the curve ends on the last point
  EXPECT_EQ(Pixel(300, 20), 0);
}

// Real keys go through the loop. Right moves the cursor 4 columns, Enter adds a point there,
// Backspace removes it, and F3 ends the figure. Only the starting point is left on screen.
TEST_F(CurvesTest, BackspaceTakesTheLastSplinePointBack) {
  app->cursor.stepX = 4;
  app->cursor.acceleration = false;  // a move would swallow the next key waiting
  Press(
      {ExtendedKey(scan::kF3), "b", ExtendedKey(scan::kRight), "\r", "\b", ExtendedKey(scan::kF3)});
  RunLoopUntilIdle(Entry::kKeyPoint);  // stops at the keep question
  EXPECT_EQ(app->curves.figureStage, FigureStage::kNone);
  EXPECT_EQ(app->cursor.cursorX, 154);  // the cursor went to the removed point
  ExpectPoints({{150, 100}}, {{152, 100}, {154, 100}});
}

}  // namespace
}  // namespace tess::test
