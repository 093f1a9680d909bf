// Pattern replace from the colour menu: the whole area, a marked rectangle,
// pixel pairs, and Esc in the middle.
#include "colour_blocks/pattern_replace.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "colour_blocks/colour_model.h"
#include "colour_fixture.h"

namespace tess::test {
namespace {

// Each test gets its own copy of the shipped sample strip, named through leading string 7.
class ReplaceTest : public ColourFixture {
 protected:
  void SetUp() override {
    ColourFixture::SetUp();
    std::filesystem::copy_file(std::filesystem::path(TESS_SOURCE_DATA) / "SAMPLES.BLK",
                               folder.path() / "SAMPLES.BLK");
    app->text.leading[7] = "SAMPLES.BLK";
  }
  // Gives pixels x1 to x2 inclusive as colour digits, so colours 1, 3, 1, 3 read "1313".
  std::string Row(int y, int x1, int x2) const {
    std::string s;
    for (int x = x1; x <= x2; ++x) s += static_cast<char>('0' + Pixel(x, y));
    return s;
  }
};

// Answers 0 and 7 turn colour 0 into a checkerboard anchored to the screen: (0,0) is 1, and the
// colours alternate along rows and down columns.
TEST_F(ReplaceTest, WholeAreaCheckerboard) {
  Press("M");
  Answer("0");
  Answer("7");
  EXPECT_EQ(ColourMenu(*app), Entry::kAfterCommand);
  EXPECT_EQ(Row(0, 0, 3), "1313");
  EXPECT_EQ(Row(1, 0, 3), "3131");
  EXPECT_EQ(Row(191, 316, 319), "3131");
  EXPECT_EQ(Row(185, 0, 3), "3131");  // the sample strip was taken away first
  EXPECT_EQ(app->fills.lastFill, FillKind::kNone);
}

// The empty target takes the drawing colour, so only the colour-1 line on row 5 is striped and row
// 4 stays 0.
TEST_F(ReplaceTest, EmptyTargetIsTheDrawingColourAndSlashGivesStripes) {
  machine->display.DrawLine(0, 5, 319, 5, 1);
  CaptureToStore(*app);
  Press("M");
  Answer("");
  Press("/");
  Answer("6");  // A = 2, B = 1
  ColourMenu(*app);
  EXPECT_EQ(Row(5, 0, 3), "1212");
  EXPECT_EQ(Row(4, 0, 3), "0000");
}

// The first m only marks a corner. The second entry replaces x 10 to 13 on rows 10 and 11 in the
// screen's phase, so (10,10), with x+y even, is 1 like (0,0).
TEST_F(ReplaceTest, MarkedRectangleIsFinishedWhenTheMenuIsEnteredAgain) {
  CursorAt(10, 10);
  Press("m");
  EXPECT_EQ(ColourMenu(*app), Entry::kClearPoint);
  EXPECT_EQ(app->fills.lastFill, FillKind::kPixelReplace);
  EXPECT_EQ(app->loop.trackMode, TrackMode::kRectangle);
  CursorAt(13, 11);
  Answer("0");
  Answer("7");
  EXPECT_EQ(ColourMenu(*app), Entry::kAfterCommand);
  EXPECT_EQ(Row(10, 9, 14), "013130");
  EXPECT_EQ(Row(11, 9, 14), "031310");
  EXPECT_EQ(Row(12, 9, 14), "000000");
  EXPECT_EQ(app->loop.trackMode, TrackMode::kCursor);
}

// Pairs start at odd x, so (0,0) is untouched and the pair (1,2) becomes 1,2.
TEST_F(ReplaceTest, EnterReplacesPairsFromOddXAndAnEmptyPairCodeIsZero) {
  app->colour.drawColour = 3;
  Press("\r");
  Answer("");
  Answer("9");  // A = 1, B = 2
  EXPECT_EQ(ColourMenu(*app), Entry::kAfterCommand);
  EXPECT_EQ(Row(0, 0, 4), "01212");
  EXPECT_EQ(Row(1, 0, 4), "02121");  // diagonal: odd rows mirrored
  EXPECT_EQ(Pixel(317, 0), 1);
  EXPECT_EQ(Pixel(319, 0), 0);  // its partner is off the screen, so the pair never matches
}

// The rectangle runs from x 4 to 9, but pairs start at the odd x 5, and the pair (9,10) is changed
// whole, so x 5 to 10 are replaced.
TEST_F(ReplaceTest, AltMMarksAPairReplace) {
  CursorAt(4, 0);
  Press(ExtendedKey(scan::kAltM));
  ColourMenu(*app);
  EXPECT_EQ(app->fills.lastFill, FillKind::kPairReplace);
  CursorAt(9, 0);
  Answer("0");
  Answer("9");
  ColourMenu(*app);
  EXPECT_EQ(Row(0, 3, 11), "001212120");
}

// Only column 0 was finished before Esc: (0,0) is 1, while (1,0), due to become 3, stays 0.
TEST_F(ReplaceTest, EscStopsAfterTheColumnInHandAndKeepsIt) {
  Press("M");
  Answer("0");
  Answer("7");
  Press({"\x1b", "y"});
  try {
    ColourMenu(*app);
    FAIL() << "the replace was not stopped";
  } catch (const Resume& r) {
    EXPECT_EQ(r.entry, Entry::kAfterCommand);
  }
  EXPECT_EQ(Row(0, 0, 2), "100");
}

}  // namespace
}  // namespace tess::test
