// The status line: what each routine writes at which column, and the idle task.
#include <gtest/gtest.h>

#include <string>

#include "platform/keyboard.h"
#include "shell/app_fixture.h"

namespace tess::test {
namespace {

using StatusLineTest = AppFixture;

// The expected readout puts the fixture's cursor at 150.0, 100.0 in the one-decimal format, so its
// distance from the reference point (0, 100) is 150. The distance prints one decimal more than the
// coordinates, with the unit name straight after it.
TEST_F(StatusLineTest, PositionReadoutInTheCoordinateFormat) {
  app->screen.unitName = "cm";
  app->cursor.refX = 0;
  app->cursor.refY = 100;
  // The readout below follows the pattern UpdateCoordFormat leaves in coordFormat, which is one
  // decimal at scale 1.
  UpdateCoordFormat(*app);
  ShowPosition(*app);
  EXPECT_EQ(StatusText(1, 21), " 150.0 100.0 150.00cm");
  EXPECT_EQ(app->cursor.distance, 150);
}

// The expected figures fit x = 315 / 10 + 1 and y = 10 / 10 × 2, in the two-decimal format of
// scale 10. With the reference on the cursor, the distance is 0, again shown with one decimal
// more.
TEST_F(StatusLineTest, ReadoutIsScaledAndShiftedByTheOrigin) {
  app->screen.unitScale = 10;
  app->screen.screenRatio = 2;
  app->screen.originX = 1;
  app->cursor.newCursorX = 315;
  app->cursor.newCursorY = 10;
  app->cursor.refX = 315;
  app->cursor.refY = 10;
  UpdateCoordFormat(*app);
  ShowPosition(*app);
  EXPECT_EQ(StatusText(1, 19), " 32.50  2.00  0.000");
}

// One row of the format table: a screen width and a unit scale go in, and the coordFormat pattern
// expected for them comes out.
struct FormatCase {
  int width;
  double unitScale;
  const char* format;
};

class CoordFormatTest : public AppFixture, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(CoordFormatTest, SignPositionAndWholeDigitsLeaveTheRestForDecimals) {
  app->screen.screenWidth = GetParam().width;
  app->screen.unitScale = GetParam().unitScale;
  UpdateCoordFormat(*app);
  EXPECT_EQ(app->screen.coordFormat, GetParam().format);
}

// A 640-wide screen at scale 2 gets the same pattern as 320 at scale 1. Scales of 10 and 400 move
// the point left, small scales add whole digits, and a negative scale gets the scale-1 pattern.
INSTANTIATE_TEST_SUITE_P(
    Widths, CoordFormatTest,
    ::testing::Values(FormatCase{320, 1, "####.#"}, FormatCase{640, 2, "####.#"},
                      FormatCase{320, 10, "###.##"}, FormatCase{320, 400, "##.###"},
                      FormatCase{320, 0.01, "######."}, FormatCase{320, 0.0001, "########."},
                      FormatCase{320, -1, "####.#"}));

// The inputs for one screen label, and the text ShowScreenLabel should leave in screenLabel.
struct LabelCase {
  int screen;
  bool layerLabel;
  int windowCol;
  int windowRow;
  int layer;
  bool mark;
  const char* label;
};

class ScreenLabelTest : public AppFixture, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(ScreenLabelTest, LabelOfEachScreen) {
  const LabelCase& c = GetParam();
  app->screen.screenNumber = c.screen;
  app->grid.layerLabel = c.layerLabel;
  app->grid.windowCol = c.windowCol;
  app->grid.windowRow = c.windowRow;
  app->grid.currentLayer = c.layer;
  app->grid.layerMark = c.mark;
  ShowScreenLabel(*app);
  EXPECT_EQ(app->screen.screenLabel, c.label);
}

// On screen 1 the window column is written as one character after "PG", where 10 gives A and 15
// gives F, followed by the row. With layerLabel set, the layer number shows instead, with a star
// while layerMark is on. Screen 2 shows only its number, and screens 3 and 4 show fixed texts.
INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenLabelTest,
    ::testing::Values(LabelCase{1, 0, 10, 2, 0, 0, "1 PGA2"},
                      LabelCase{1, 0, 15, 0, 0, 0, "1 PGF0"}, LabelCase{1, 1, 0, 0, 3, 1, "1L 3*"},
                      LabelCase{1, 1, 0, 0, 3, 0, "1L 3"}, LabelCase{2, 0, 10, 2, 0, 0, "2"},
                      LabelCase{3, 0, 0, 0, 0, 0, " F7"}, LabelCase{4, 0, 0, 0, 0, 0, " Title"}));

// The step takes three characters from column 34, and the draw colour's digit sits at column 39.
// The swatches fill rows 192 to 199: the draw colour at x 296 to 303 and the background at 312 to
// 319. Afterwards the turtle stands at the cursor, with cursorY 20.7 cut to 20.
TEST_F(StatusLineTest, StepDigitAndSwatches) {
  app->cursor.stepX = -12;
  app->colour.drawColour = 2;
  app->colour.backColour = 1;
  app->cursor.cursorX = 77;
  app->cursor.cursorY = 20.7;
  ShowStep(*app);
  ShowColours(*app);
  EXPECT_EQ(StatusText(34, 3), "-12");
  EXPECT_EQ(StatusText(39, 1), "2");
  const VideoMemory& v = machine->video;
  EXPECT_EQ(v.GetPixel(1, 296, 192), 2);
  EXPECT_EQ(v.GetPixel(1, 303, 199), 2);
  EXPECT_EQ(v.GetPixel(1, 312, 192), 1);
  EXPECT_EQ(v.GetPixel(1, 319, 199), 1);
  EXPECT_EQ(machine->display.turtle().x, 77);
  EXPECT_EQ(machine->display.turtle().y, 20);
}

// In mode 2 the swatch still starts at x 296 and leaves x 295 blank, and the digit stays at column
// 39.
TEST_F(StatusLineTest, SwatchesStayAtTheSamePixelsInMode2) {
  StartApp(2);
  app->colour.drawColour = 1;
  ShowColours(*app);
  EXPECT_EQ(machine->video.GetPixel(2, 296, 192), 1);
  EXPECT_EQ(machine->video.GetPixel(2, 295, 192), 0);
  EXPECT_EQ(StatusText(39, 1), "1");
}

// From column 29 the line shows C and N for the Caps and Num lock flags and the pen width at
// column 32. Column 33 shows Q while acceleration is off, and column 37 shows i while stepYFactor
// is 2. Recording a macro puts k at column 33 in place of Q; with acceleration on and no
// recording, column 33 is blank.
TEST_F(StatusLineTest, IdleIndicators) {
  app->loop.waitingForCommand = true;
  machine->keyboard.SetLockFlags(kCapsLockFlag | kNumLockFlag);
  app->loop.penWidth = 3;
  app->cursor.acceleration = false;
  app->cursor.stepYFactor = 2;
  IdleTask(*app);
  EXPECT_EQ(StatusText(29, 9), "CN 3Q   i");
  machine->keyboard.SetLockFlags(kNumLockFlag);
  app->macro.macroRecording = true;
  app->cursor.stepYFactor = 1;
  IdleTask(*app);
  EXPECT_EQ(StatusText(29, 9), " N 3k    ");
  app->macro.macroRecording = false;
  app->cursor.acceleration = true;
  IdleTask(*app);
  EXPECT_EQ(StatusText(33, 1), " ");
}

// The indicators are drawn only while waitingForCommand is set and playback is not quiet; if
// either fails, column 29 stays blank.
TEST_F(StatusLineTest, IndicatorsOnlyWhileWaitingForACommand) {
  machine->keyboard.SetLockFlags(kCapsLockFlag);
  IdleTask(*app);
  EXPECT_EQ(StatusText(29, 1), " ");
  app->loop.waitingForCommand = true;
  app->macro.macroPlayLevel = PlayLevel::kQuiet;
  IdleTask(*app);
  EXPECT_EQ(StatusText(29, 1), " ");
}

TEST_F(StatusLineTest, IdleLeavesAnUnchangedScreenUntouched) {
  app->loop.waitingForCommand = true;
  // clockPosition packs column × 128 + row, so this value means row 1, column 30.
  app->screen.clockPosition = 128 * 30 + 1;
  IdleTask(*app);
  // A second idle pass at the same time must not touch video memory, so the generation counter
  // stays put. Only a change in the clock's seconds makes it redraw the time.
  const auto generation = machine->video.generation();
  IdleTask(*app);
  EXPECT_EQ(machine->video.generation(), generation);
  clock->seconds += 1;
  IdleTask(*app);
  EXPECT_EQ(ScreenText(1, 30, 8), "12:00:01");
}

// The clock is written at row 3, column 5, and the text cursor is put back where it was. Column 60
// lies off a 40-column screen and must not throw. At column 36 only five characters fit, and
// nothing wraps onto the next row.
TEST_F(StatusLineTest, ClockKeepsTheTextPositionAndSkipsPlacesOffTheScreen) {
  app->screen.clockPosition = 128 * 5 + 3;
  machine->display.MoveTextCursor(25, 12);
  IdleTask(*app);
  EXPECT_EQ(ScreenText(3, 5, 8), "12:00:00");
  EXPECT_EQ(machine->display.TextCursorColumn(), 12);
  app->screen.clockPosition = 128 * 60 + 3;  // column 60 after a switch to 40 columns
  EXPECT_NO_THROW(IdleTask(*app));
  app->screen.clockPosition = 128 * 36 + 2;  // cut at the row's end
  IdleTask(*app);
  EXPECT_EQ(ScreenText(2, 36, 5), "12:00");
  EXPECT_EQ(ScreenText(3, 1, 1), " ");
}

// On an 80-column text screen the clock may sit at column 70, past the 40 columns of the status
// line.
TEST_F(StatusLineTest, ClockRunsOnATextScreenToo) {
  machine->display.SetTextScreen(80, 0);  // help and settings screens
  app->screen.clockPosition = 128 * 70 + 1;
  IdleTask(*app);
  EXPECT_EQ(ScreenText(1, 70, 8), "12:00:00");
}

// A 200-character unit name is cut at column 40 of status row 25 and never spills onto row 24. A
// write that starts at column 41 is dropped.
TEST_F(StatusLineTest, LongTextsStayOnTheStatusRow) {
  app->screen.unitName = std::string(200, 'u');
  machine->display.MoveTextCursor(24, 1);
  machine->display.WriteText("row 24");
  ShowPosition(*app);
  EXPECT_EQ(StatusText(40, 1), "u");
  EXPECT_EQ(ScreenText(24, 1, 6), "row 24");
  WriteStatusAt(*app, 25, 41, "beyond");  // past the last column: nothing
  EXPECT_EQ(StatusText(40, 1), "u");
}

// In mode 2 the status line has 80 columns. ClearStatusField blanks columns 41 to 79 and leaves
// the text cursor at 41. ClearStatusLine blanks columns 1 to 79, and in both cases column 80 keeps
// its x.
TEST_F(StatusLineTest, ClearingFieldAndLine) {
  StartApp(2);
  WriteStatusAt(*app, 25, 1, std::string(80, 'x'));
  ClearStatusField(*app);
  EXPECT_EQ(StatusText(40, 41), "x" + std::string(39, ' ') + "x");
  EXPECT_EQ(machine->display.TextCursorColumn(), 41);
  ClearStatusLine(*app);
  EXPECT_EQ(StatusText(1, 80), std::string(79, ' ') + "x");
}

// Quiet playback still computes the distance, 150 as in the first test, but writes no text and
// draws no swatch.
TEST_F(StatusLineTest, QuietPlaybackWritesNothingButKeepsTheDistance) {
  app->macro.macroPlayLevel = PlayLevel::kQuiet;
  app->cursor.refX = 0;
  ShowPosition(*app);
  ShowStep(*app);
  ShowColours(*app);
  EXPECT_EQ(app->cursor.distance, 150);
  EXPECT_EQ(StatusText(1, 40), std::string(40, ' '));
  EXPECT_EQ(machine->video.GetPixel(1, 296, 192), 0);
}

// The capture holds rows 192 to 199, and statusImage begins with the words 640 and 8, which are
// handed to BlockImage::FromWords. Placing that block at (0, 192) on a cleared screen must give
// back the same video bytes. The row-191 pixel is set again by hand because the capture does not
// hold it.
TEST_F(StatusLineTest, CaptureStatusStripTakesRows192To199) {
  machine->display.MoveTextCursor(25, 1);
  machine->display.WriteText("T");
  machine->video.SetPixel(1, 100, 191, 3);  // above the strip: not taken
  const auto shown = machine->video.bytes();
  CaptureStatusStrip(*app);
  EXPECT_EQ(app->store.statusImage[0], 640);
  EXPECT_EQ(app->store.statusImage[1], 8);
  machine->display.ClearScreen();
  machine->video.SetPixel(1, 100, 191, 3);
  machine->display.PlaceBlock(0, 192, BlockImage::FromWords(app->store.statusImage),
                              PlaceMode::kReplace);
  EXPECT_EQ(machine->video.bytes(), shown);
}

}  // namespace
}  // namespace tess::test
