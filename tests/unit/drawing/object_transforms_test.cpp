// Object rotation and zoom: the point list, the transformed points, the chunk
// files of big objects and the four commands driven through tool menu 1.

#include <gtest/gtest.h>

#include <cmath>

#include "drawing/object_transforms.h"
#include "drawing/point_list.h"
#include "drawing/transform_fixture.h"
#include "platform/scan_codes.h"

namespace tess::test {
namespace {

// Tests of object rotation and zoom: the point math, the point list built in the image buffer, the
// chunk files written when a list is too big, and the commands run through tool menu 1. The
// fixture types answer lines, marks a one-pixel object centred at (100, 100), and gives the
// rotation's three answers in the order they are asked. Each command test marks the centre and
// both corners with MarkObject, queues the answers, and then calls Next for the step that runs the
// transform.
class ObjectTransformTest : public TransformFixture {
 protected:
  void TypeLine(const std::string& text) { PressLine(text); }
  // The object about the centre (100, 100) holding the pixel (110, 100).
  void MarkPixelObject(const std::string& key) { MarkObject(key, 100, 100, 105, 95, 115, 105); }
  // The rotation's questions: remove the object, steps, degrees.
  void AnswerRotation(const std::string& remove, const std::string& steps,
                      const std::string& degrees) {
    Press(remove);
    TypeLine(steps);
    TypeLine(degrees);
  }
};

TEST(PointListMath, TurnsAndScalesAboutTheCentre) {
  // cos(π/2) is not exactly 0 in floating point, yet the results still round to whole points.
  const double c = std::cos(kPiValue / 2);
  const double s = std::sin(kPiValue / 2);
  EXPECT_EQ(RotatedPoint(110, 100, 100, 100, c, s, 1), (Point{100, 110}));
  // At ratio 1.2 the turned offset of 10 becomes 10 / 1.2 ≈ 8.3 rows, so the point lands on row
  // 108.
  EXPECT_EQ(RotatedPoint(110, 100, 100, 100, c, s, 1.2), (Point{100, 108}));
  // The factor divides the offset: (20, -20) / 2 gives (110, 90), while 0.5 doubles 10 to 20.
  EXPECT_EQ(ZoomedPoint(120, 80, 100, 100, 2), (Point{110, 90}));
  EXPECT_EQ(ZoomedPoint(110, 100, 100, 100, 0.5), (Point{120, 100}));
}

TEST(PointListMath, ZoomCopiesRunFromTheFullFactorDown) {
  const double expected[] = {2, 1.75, 1.5, 1.25};
  // The scale falls by (2 - 1) / 4 per copy, from 2 at k = 4 down to 1.25 at k = 1.
  for (int k = 4; k >= 1; --k) EXPECT_DOUBLE_EQ(ZoomScale(k, 4, 2), expected[4 - k]);
}

TEST(PointListMath, ChunkNamesAreHexadecimal) {
  EXPECT_EQ(ChunkFileName("B:", "PAGE", 1), "B:PAGE1.rot");
  // The counter is written in hexadecimal, so 26 becomes "1A", after the drive prefix.
  EXPECT_EQ(ChunkFileName("", "PAGE", 26), "PAGE1A.rot");
}

TEST_F(ObjectTransformTest, ListHoldsColourRowAndPixelEntries) {
  Plot(12, 5, 1);
  Plot(14, 5, 1);
  Plot(13, 7, 1);
  Plot(13, 6, 2);  // another colour: not taken
  Keep();
  app->cursor.blockX1 = 10;
  app->cursor.blockY1 = 4;
  app->cursor.blockX2 = 20;
  app->cursor.blockY2 = 8;
  app->transform.removeAnswer = "n";
  app->blocks.blockShown = BlockShown::kCaptured;
  BuildPointList(*app);
  const auto& w = app->store.imageBuffer;
  // Words run downward from kListTop: the colour marker, then each row as a negative word (-6 and
  // -8 for rows 5 and 7) followed by its x values.
  const std::vector<int> expected = {801, -6, 12, 14, -8, 13};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(ListWord(w, kListTop - static_cast<int>(i)), expected[i]) << i;
  }
  EXPECT_EQ(ListWord(w, kListEndWord), kListTop - 6);
  EXPECT_EQ(app->transform.repeatKind, kListInBufferOnly);
  EXPECT_EQ(app->blocks.blockShown,
            BlockShown::kCaptured);  // a short list leaves the block image alone
  EXPECT_EQ(Pixel(12, 5), 1);        // "n": the object stays
}

TEST_F(ObjectTransformTest, RotationTurnsAPixelAQuarterTurnAndRemovesTheObject) {
  Plot(110, 100, 1);
  Keep();
  MarkPixelObject("r");
  AnswerRotation("y", "1", "90");
  ASSERT_EQ(Next(), Entry::kAfterCommand);
  EXPECT_EQ(Pixel(110, 100), 0);
  EXPECT_EQ(Pixel(100, 110), 1);
  EXPECT_EQ(app->transform.transformStep, TransformStep::kNone);
}

TEST_F(ObjectTransformTest, RotationFollowsTheScreenRatio) {
  app->screen.screenRatio = 1.2;
  Plot(110, 100, 1);
  Keep();
  MarkPixelObject("r");
  AnswerRotation("n", "1", "90");
  Next();
  EXPECT_EQ(Pixel(110, 100), 1);
  EXPECT_EQ(Pixel(100, 108), 1);
}

TEST_F(ObjectTransformTest, ZoomDrawsOneCopyPerStepFromTheFullFactor) {
  Plot(140, 100, 1);
  Keep();
  MarkObject("z", 100, 100, 130, 90, 150, 110);
  TypeLine("4");
  TypeLine("2");
  ASSERT_EQ(Next(), Entry::kAfterCommand);
  // The offset of 40 divided by 2, 1.75, 1.5 and 1.25 gives 20, 22.9, 26.7 and 32, which round to
  // the columns listed.
  for (const int x : {120, 123, 127, 132}) EXPECT_EQ(Pixel(x, 100), 1) << x;
  EXPECT_EQ(Pixel(140, 100), 0);
  // A zoom leaves repeatKind negative, as the repeat test also shows.
  EXPECT_LT(app->transform.repeatKind, 0);
}

TEST_F(ObjectTransformTest, SecondFactorFormEnlarges) {
  Plot(110, 100, 1);
  Keep();
  MarkPixelObject("z");
  TypeLine("1");
  Press("/");  // the second form: by how much to enlarge
  TypeLine("2");
  Next();
  // The enlarging answer 2 is stored as its inverse, so the offset 10 becomes 20.
  EXPECT_DOUBLE_EQ(app->transform.zoomFactor, 0.5);
  EXPECT_EQ(Pixel(120, 100), 1);
}

TEST_F(ObjectTransformTest, AllColoursTurnEveryColourAndEndOnColourThree) {
  Plot(110, 100, 1);
  Plot(111, 100, 2);
  Plot(112, 100, 3);
  app->colour.backColour = 2;
  Keep();
  MarkPixelObject(ExtendedKey(scan::kAltR));
  AnswerRotation("y", "1", "90");
  Next();
  EXPECT_EQ(Pixel(100, 110), 1);
  EXPECT_EQ(Pixel(100, 111), 2);
  EXPECT_EQ(Pixel(100, 112), 3);
  EXPECT_EQ(app->colour.backColour, 0);
  EXPECT_EQ(app->colour.drawColour, 3);
}

TEST_F(ObjectTransformTest, RepeatTurnsTheSameListAgainAndAltASwitchesToZoom) {
  Plot(110, 100, 1);
  Keep();
  MarkPixelObject("r");
  AnswerRotation("y", "1", "90");
  Next();
  Press("a");
  TypeLine("1");
  TypeLine("180");
  ASSERT_EQ(TransformMenu(*app), Entry::kAfterCommand);
  // The repeat lands on (90, 100), a half turn of the original pixel, so the list still holds the
  // object as first marked.
  EXPECT_EQ(Pixel(90, 100), 1);
  Press(ExtendedKey(scan::kAltA));
  TypeLine("1");
  TypeLine(".5");
  ASSERT_EQ(TransformMenu(*app), Entry::kAfterCommand);
  // The zoom by 0.5 likewise starts from the original pixel: its offset of 10 is doubled to 20.
  EXPECT_EQ(Pixel(120, 100), 1);
  EXPECT_EQ(app->transform.repeatKind, -kListInBufferOnly);
}

TEST_F(ObjectTransformTest, QuarterTurnTakesTheSquareAboutItsCentre) {
  app->screen.screenRatio = 1.2;
  Plot(119, 0, 2);
  Plot(300, 50, 1);  // outside the rectangle: cleared with the screen
  Keep();
  ASSERT_EQ(Menu(ctrl::kCtrlR), Entry::kAfterCommand);
  // At ratio 1.2 the square spans rows 0 to 199 and columns 0 to 239, so it is 200 × 1.2 columns
  // wide.
  EXPECT_EQ(app->cursor.blockX2, 239);
  EXPECT_DOUBLE_EQ(app->transform.objectCentreX, 119.5);
  EXPECT_DOUBLE_EQ(app->transform.objectCentreY, 99.5);
  EXPECT_EQ(Pixel(300, 50), 0);
  // From the centre, the offset (-0.5, -99.5) turns to about (119.4, -0.4), which rounds to (239,
  // 99).
  EXPECT_EQ(Pixel(239, 99), 2);
  // Only one colour-2 pixel remains, so the source pixel was cleared.
  EXPECT_EQ(PixelsOf(2).size(), 1u);
}

TEST_F(ObjectTransformTest, BigObjectSpillsToThreeChunksAndEveryStepDrawsThemAll) {
  app->settings.workspaceDrive = "";
  app->blocks.blockShown = BlockShown::kCaptured;
  FillBox(0, 0, 199, 99, 1);  // 20000 pixels
  Keep();
  MarkObject("r", 100, 50, 0, 0, 199, 99);
  AnswerRotation("n", "2", "0");
  ASSERT_EQ(Next(), Entry::kAfterCommand);
  // An empty workspace drive leaves the names unprefixed, and 20000 pixels fill three chunks but
  // not a fourth.
  for (int k = 1; k <= 3; ++k) EXPECT_TRUE(FileExists("L4" + std::to_string(k) + ".rot")) << k;
  EXPECT_FALSE(FileExists("L44.rot"));
  EXPECT_EQ(app->transform.repeatKind, 3);
  EXPECT_EQ(app->blocks.blockShown, BlockShown::kNone);  // the list ran through the block image
  const std::string chunk = FileBytes("L41.rot");
  // Each chunk is a 7-byte header followed by 18008 data bytes, and header bytes 5 and 6 repeat
  // that count, low byte first.
  ASSERT_EQ(chunk.size(), 7u + 18008u);
  EXPECT_EQ(static_cast<unsigned char>(chunk[0]), 0xFD);
  EXPECT_EQ(static_cast<unsigned char>(chunk[5]) | static_cast<unsigned char>(chunk[6]) << 8,
            18008);
  // Word 9000 of the first chunk is the colour marker 801, low byte first.
  EXPECT_EQ(static_cast<unsigned char>(chunk[7 + 18000]), 801 & 0xFF);
  EXPECT_EQ(static_cast<unsigned char>(chunk[7 + 18001]), 801 >> 8);
}

TEST_F(ObjectTransformTest, EveryStepDrawsEveryChunk) {
  Restart(2);
  app->screen.screenRatio = 1;
  app->settings.workspaceDrive = "";
  FillBox(0, 0, 199, 99, 1);  // 20000 pixels: three chunks
  Keep();
  MarkObject("r", 210, 96, 0, 0, 199, 99);
  AnswerRotation("y", "2", "180");
  Next();
  EXPECT_EQ(app->transform.repeatKind, 3);
  // The half turn lands each pixel at (420 - x, 192 - y), clear of the object
  // (its row 0 below the drawing area); the full turn puts it back.
  int halfTurn = 0;
  int fullTurn = 0;
  for (int y = 0; y <= 191; ++y) {
    for (int x = 0; x < 640; ++x) {
      if (Pixel(x, y) != 1) continue;
      (x <= 199 && y <= 99 ? fullTurn : halfTurn) += 1;
    }
  }
  EXPECT_EQ(fullTurn, 20000);
  // The 200 pixels of row 0 are the ones lost below the drawing area.
  EXPECT_EQ(halfTurn, 20000 - 200);
}

}  // namespace
}  // namespace tess::test
