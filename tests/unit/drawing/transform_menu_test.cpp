// Tool menu 1: the inversion by colour bits and the menu's key handling.

#include <gtest/gtest.h>

#include "drawing/transform_fixture.h"
#include "platform/number_format.h"
#include "platform/scan_codes.h"
#include "shell/command_loop.h"

namespace tess::test {
namespace {

// Tests of tool menu 1's inversions and key handling: the colour-bit inversions, the raw XOR over
// video memory and the value it asks for, the repeat key with nothing stored, and the object keys
// that begin the centre-and-corners sequence. Tests queue keys and call the menu, and RunEntry at
// kKeepPoint keeps a result before the next command.
class TransformMenuTest : public TransformFixture {};

TEST_F(TransformMenuTest, InvertingTwiceGivesTheDrawingAndPaperBack) {
  FillBox(10, 10, 20, 20, 2);
  Plot(30, 30, 1);
  Keep();
  const auto before = PixelsOf(2);
  ASSERT_EQ(Menu("v"), Entry::kAfterCommand);
  // "v" flips both colour bits: 2 and 1 swap, and the paper 0 becomes 3, which savedBackColour
  // records.
  EXPECT_EQ(Pixel(15, 15), 1);  // 2 <-> 1
  EXPECT_EQ(Pixel(30, 30), 2);
  EXPECT_EQ(Pixel(0, 0), 3);
  EXPECT_EQ(app->colour.savedBackColour, 3);
  // Keeping ends the command, and ToggleCursor shows the cursor again, as Keep does, before the
  // second press.
  ASSERT_EQ(RunEntry(*app, Entry::kKeepPoint), Entry::kObjectReset);
  ToggleCursor(*app);
  ASSERT_EQ(Menu("v"), Entry::kAfterCommand);
  RunEntry(*app, Entry::kKeepPoint);
  EXPECT_EQ(PixelsOf(2), before);
  EXPECT_EQ(app->colour.backColour, 0);
}

TEST_F(TransformMenuTest, LowBitInversionTurnsColourThreeOnPaperZeroIntoTwoOnOne) {
  FillBox(50, 50, 60, 60, 3);
  Keep();
  // "V" flips the low bit: 3 becomes 2 and the paper 0 becomes 1.
  ASSERT_EQ(Menu("V"), Entry::kAfterCommand);
  EXPECT_EQ(Pixel(55, 55), 2);
  EXPECT_EQ(Pixel(100, 100), 1);
  RunEntry(*app, Entry::kKeepPoint);
  EXPECT_EQ(app->colour.backColour, 1);
}

TEST_F(TransformMenuTest, HighBitInversionFlipsColourBitTwo) {
  Plot(5, 5, 1);
  Keep();
  ASSERT_EQ(Menu(ctrl::kCtrlV), Entry::kAfterCommand);
  // Bit two flips, so 1 becomes 3 and the paper 0 becomes 2.
  EXPECT_EQ(Pixel(5, 5), 3);
  EXPECT_EQ(Pixel(6, 5), 2);
  EXPECT_EQ(app->colour.savedBackColour, 2);
}

TEST_F(TransformMenuTest, XorCoversTheDrawingAreaAndThreeBytesOfTheStatusRows) {
  auto& bytes = machine->video.raw();
  bytes.fill(0);
  app->transform.xorValue = 0xFF;
  XorDisplay(*app);
  EXPECT_EQ(Pixel(0, 191), 3);
  EXPECT_EQ(Pixel(319, 191), 3);
  // At four pixels a byte, three bytes cover pixels 0 to 11 of rows 192 and 193, and row 194 is
  // left alone.
  EXPECT_EQ(Pixel(11, 192), 3);  // third byte of row 192
  EXPECT_EQ(Pixel(12, 192), 0);
  EXPECT_EQ(Pixel(11, 193), 3);
  EXPECT_EQ(Pixel(0, 194), 0);
}

TEST_F(TransformMenuTest, AskedValueFoldsAndDefaults) {
  EXPECT_EQ(XorValueFromAnswer("-300", 7), 44);
  // An empty answer takes the default, and text that is no number gives 0.
  EXPECT_EQ(XorValueFromAnswer("", 57), 57);
  EXPECT_EQ(XorValueFromAnswer("abc", 57), 0);
  EXPECT_EQ(XorValueFromAnswer("255", 1), 255);
}

TEST_F(TransformMenuTest, AltVAsksTheValueAndShowsTheRandomDefault) {
  Keep();
  machine->random = RandomSource(5);
  RandomSource replica(5);
  // The replica replays seed 5, so its second draw, scaled to 255 and rounded, is the offered
  // default.
  replica.Next();  // the first question's default
  const int d = RoundToInt(replica.Next() * 255);
  Press(ExtendedKey(scan::kAltV));
  PressLine("-300");
  ASSERT_EQ(TransformMenu(*app), Entry::kAfterCommand);
  EXPECT_EQ(app->transform.xorValue, 44);
  EXPECT_EQ(app->transform.inversionCode, 0);
  EXPECT_EQ(Pixel(1, 0), 2);  // the first byte became 44: pixels 0, 2, 3, 0
  EXPECT_EQ(Pixel(2, 0), 3);
  Press(ExtendedKey(scan::kAltV));
  Press("\r");
  TransformMenu(*app);
  EXPECT_EQ(app->transform.xorValue, d);
}

TEST_F(TransformMenuTest, RepeatWithNothingToRepeatBringsTheMenuBack) {
  app->transform.repeatKind = kNothingToRepeat;
  Keep();
  // With nothing to repeat, "a" shows the menu again and "v" is read as a new command.
  Press({"a", "v"});
  ASSERT_EQ(TransformMenu(*app), Entry::kAfterCommand);
  EXPECT_EQ(app->transform.menuKey, "v");
}

TEST_F(TransformMenuTest, ObjectKeysSetTheCentreAndWaitForTwoCorners) {
  SetCursorAt(40, 50);
  ASSERT_EQ(Menu(ExtendedKey(scan::kAltZ)), Entry::kClearPoint);
  EXPECT_EQ(app->transform.menuKey, "z");
  // Alt-Z records "z" with allColours set, takes the centre from the cursor and waits for the
  // first corner.
  EXPECT_TRUE(app->transform.allColours);
  EXPECT_EQ(app->transform.objectCentreX, 40);
  EXPECT_EQ(app->transform.objectCentreY, 50);
  EXPECT_EQ(app->transform.transformStep, TransformStep::kObjectFirstCorner);
  EXPECT_EQ(app->loop.activeMenu, ToolMenu::kTransform);
}

}  // namespace
}  // namespace tess::test
