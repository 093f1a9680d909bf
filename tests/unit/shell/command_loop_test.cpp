// The command loop's entry points, the keep-or-discard question and error recovery.
#include <gtest/gtest.h>

#include <string>

#include "platform/errors.h"
#include "platform/scan_codes.h"
#include "shell/app_fixture.h"

namespace tess::test {
namespace {

// Pixel reads the current mode's video memory. Run performs one entry point of the loop and
// returns the entry the loop would go to next.
class CommandLoopTest : public AppFixture {
 protected:
  int Pixel(int x, int y) const { return machine->video.GetPixel(app->screen.screenMode, x, y); }
  Entry Run(Entry e) { return RunEntry(*app, e); }
};

TEST_F(CommandLoopTest, KeepStoresTheScreenAndDiscardPutsItBack) {
  app->store.updateEvery = 1;
  machine->video.SetPixel(1, 10, 10, 2);
  app->loop.trackMode = TrackMode::kEllipse;
  app->colour.backColour = 2;
  app->colour.savedBackColour = 1;
  // Keeping returns tracking to the plain cursor, restores the saved background colour (2 back to
  // 1) and leads to ObjectReset.
  EXPECT_EQ(Run(Entry::kKeepPoint), Entry::kObjectReset);
  EXPECT_EQ(app->loop.trackMode, TrackMode::kCursor);
  EXPECT_EQ(app->colour.backColour, 1);
  machine->display.DrawLine(0, 50, 319, 50, 3);  // a command draws
  app->loop.trackMode = TrackMode::kEllipse;
  // Discarding after the line was drawn brings back the screen as it was kept: pixel (10,10) is 2
  // again and the line pixel at (100,50) is 0.
  EXPECT_EQ(Run(Entry::kDiscardPoint), Entry::kObjectReset);
  EXPECT_EQ(app->loop.trackMode, TrackMode::kCursor);
  EXPECT_EQ(Pixel(10, 10), 2);
  EXPECT_EQ(Pixel(100, 50), 0);
}

TEST_F(CommandLoopTest, ColourUnderTheCursorStaysUntilTheNextKey) {
  // Colour 2 lies under the cursor. The status field at column 30 must show that 2 while the
  // cursor is shown over it.
  machine->video.SetPixel(1, app->cursor.cursorX, static_cast<int>(app->cursor.cursorY), 2);
  app->loop.penWidth = 7;
  ToggleCursor(*app);  // shown, as the loop leaves it
  Press("5");
  RunLoopUntilIdle(Entry::kKeyPoint);  // the idle task has run while waiting
  EXPECT_EQ(StatusText(30, 2), " 2");
}

TEST_F(CommandLoopTest, ObjectResetEndsAPendingObjectCommand) {
  struct Case {
    const char* command;
    const char* after;
    BlockShown blockShown;
  };
  // A pending "r" becomes "n" and marks the block as captured. "n", "N" and an empty command stay
  // as they are, with no block shown.
  for (const Case& c : {Case{"r", "n", BlockShown::kCaptured}, Case{"n", "n", BlockShown::kNone},
                        Case{"N", "N", BlockShown::kNone}, Case{"", "", BlockShown::kNone}}) {
    app->loop.objectCommand = c.command;
    app->blocks.blockShown = BlockShown::kNone;
    EXPECT_EQ(Run(Entry::kObjectReset), Entry::kRefreshPoint);
    EXPECT_EQ(app->loop.objectCommand, c.after) << c.command;
    EXPECT_EQ(app->blocks.blockShown, c.blockShown) << c.command;
  }
}

TEST_F(CommandLoopTest, RefreshDrawsCursorAndScreenLabel) {
  app->grid.windowCol = 10;
  app->grid.windowRow = 2;
  EXPECT_EQ(Run(Entry::kRefreshPoint), Entry::kPassTop);
  // Refresh sets the status text to message 25 and writes the screen label at column 21. The mode
  // 1 cursor at (150,100) has colour 3. After restarting in mode 2, the label moves to column 61
  // and the cursor at (300,100) has colour 1.
  EXPECT_EQ(app->loop.statusText, "M25");
  EXPECT_EQ(StatusText(21, 8), "SC1 PGA2");
  EXPECT_EQ(Pixel(150, 100), 3);
  StartApp(2);
  app->screen.screenNumber = 3;
  Run(Entry::kRefreshPoint);
  EXPECT_EQ(StatusText(61, 5), "SC F7");
  EXPECT_EQ(machine->video.GetPixel(2, 300, 100), 1);
}

TEST_F(CommandLoopTest, RefreshDrawsTheMenuPanelOrLoadsTheShapes) {
  app->cursor.cursorStyle = 1;
  Run(Entry::kRefreshPoint);
  EXPECT_EQ(ScreenText(1, 1, 7), "Menu1.1");
  EXPECT_EQ(app->store.cursorImage[0], 12);
  StartApp(1);
  app->screen.menuShown = 0;
  app->cursor.cursorStyle = 2;
  Run(Entry::kRefreshPoint);
  EXPECT_EQ(ScreenText(1, 1, 7), "       ");
  EXPECT_EQ(app->store.cursorImage[1], 192);
}

TEST_F(CommandLoopTest, RefreshShowsLayerOverlayAndGrid) {
  int grids = 0;
  app->commands.Register(ToolCommand::kDrawGrid, [&](App&) { ++grids; });
  app->overlayGrid.gridKind = GridKind::kDots;
  app->grid.layerMark = true;
  app->screen.originX = 4;
  machine->display.ClearScreen();
  machine->video.SetPixel(1, 7, 7, 3);
  // The stored page holds one pixel and the screen is cleared. Refresh must redraw the pixel from
  // the store, set originX back to 0 and call the grid command once.
  machine->display.CaptureBlock(0, 0, 319, 191).WriteWords(app->store.pageImage);
  machine->display.ClearScreen();
  Run(Entry::kRefreshPoint);
  EXPECT_EQ(Pixel(7, 7), 3);
  EXPECT_EQ(app->screen.originX, 0);
  EXPECT_EQ(grids, 1);
}

TEST_F(CommandLoopTest, QuietPlaybackRefreshWritesNoStatus) {
  // kQuiet leaves the status fields blank but still draws the cursor; kNoCursor leaves the cursor
  // out as well.
  app->macro.macroPlayLevel = PlayLevel::kQuiet;
  Run(Entry::kRefreshPoint);
  EXPECT_EQ(StatusText(21, 8), std::string(8, ' '));
  EXPECT_EQ(Pixel(150, 100), 3);  // the cursor is still drawn below level 3
  app->macro.macroPlayLevel = PlayLevel::kNoCursor;
  machine->display.ClearScreen();
  Run(Entry::kRefreshPoint);
  EXPECT_EQ(Pixel(150, 100), 0);
}

TEST_F(CommandLoopTest, PassTopShowsTheMessageFieldStepAndColours) {
  int colourCalls = 0;
  app->commands.Register(ToolCommand::kApplyColours, [&](App&) { ++colourCalls; });
  // A 30-character message is cut to 28 characters plus a blank. unitScale 10 selects the
  // coordinate format "###.##", and the colour command runs once in the pass.
  app->loop.statusText = std::string(30, 'a');
  app->screen.unitScale = 10;
  app->cursor.stepX = 8;
  EXPECT_EQ(Run(Entry::kPassTop), Entry::kStepPoint);
  EXPECT_EQ(colourCalls, 1);
  EXPECT_EQ(app->screen.coordFormat, "###.##");
  EXPECT_EQ(StatusText(1, 29), std::string(28, 'a') + " ");
  // StepPoint writes the step 8 right-aligned in the three columns from 34.
  EXPECT_EQ(Run(Entry::kStepPoint), Entry::kDatePoint);
  EXPECT_EQ(StatusText(34, 3), "  8");
  EXPECT_EQ(StatusText(39, 1), "1");
}

TEST_F(CommandLoopTest, DatePointCopiesTheAnchorAndShowsTheDate) {
  app->cursor.blockX1 = 12;
  app->cursor.blockY1 = 34;
  // The position packs the column times 128 plus the row: 2*128 + 1 puts the date at row 1, column
  // 2. The fixed clock supplies 12-12-2026.
  app->screen.datePosition = 128 * 2 + 1;
  EXPECT_EQ(Run(Entry::kDatePoint), Entry::kKeyPoint);
  EXPECT_EQ(app->cursor.offsetX, 12);
  EXPECT_DOUBLE_EQ(app->cursor.offsetY, 34);
  EXPECT_EQ(ScreenText(1, 2, 10), "12-12-2026");
}

TEST_F(CommandLoopTest, ClearPointClearsTheMessageField) {
  WriteStatusAt(*app, 25, 1, "old message");
  EXPECT_EQ(Run(Entry::kClearPoint), Entry::kPassTop);
  EXPECT_EQ(StatusText(1, 11), std::string(11, ' '));
}

TEST_F(CommandLoopTest, KeepQuestionAsksUntilYesOrNo) {
  struct Case {
    std::vector<std::string> keys;
    Entry next;
  };
  // Any key other than y, Y, n, N or Return is skipped and the question is asked again. Each
  // case's keys are all used up, and the active menu is cleared.
  const Case cases[] = {{{"x", "n"}, Entry::kDiscardPoint},
                        {{"N"}, Entry::kDiscardPoint},
                        {{"q", "Y"}, Entry::kKeepPoint},
                        {{"y"}, Entry::kKeepPoint},
                        {{"\r"}, Entry::kKeepPoint}};
  for (const Case& c : cases) {
    for (const auto& k : c.keys) Press(k);
    app->loop.activeMenu = ToolMenu::kCurves;
    EXPECT_EQ(Run(Entry::kAfterCommand), c.next) << c.keys[0];
    EXPECT_TRUE(machine->keyboard.Empty());
    EXPECT_EQ(app->loop.activeMenu, ToolMenu::kNone);
  }
}

TEST_F(CommandLoopTest, KeepQuestionShowsTheCapturesLeftBeforeTheUpdate) {
  // With updateCount 3 the question shows messages 6 and 7, then "Update in 7".
  app->store.updateCount = 3;
  Press("y");
  Run(Entry::kAfterCommand);
  EXPECT_EQ(StatusText(1, 23), "M6M7        Update in 7");
}

TEST_F(CommandLoopTest, AutoKeepSkipsTheQuestion) {
  // autoKeep goes straight to KeepPoint without reading the waiting key, which stays queued.
  app->loop.autoKeep = 1;
  Press("n");
  EXPECT_EQ(Run(Entry::kAfterCommand), Entry::kKeepPoint);
  EXPECT_EQ(machine->keyboard.Size(), 1u);
}

TEST_F(CommandLoopTest, AnsweringNoRestoresTheDrawingAsBeforeTheCommand) {
  app->screen.menuShown = 0;  // no panel over the drawing
  machine->video.SetPixel(1, 20, 20, 1);
  Run(Entry::kKeepPoint);
  machine->display.DrawEllipse(100, 100, 30, 2);  // the command's circle
  ASSERT_EQ(Pixel(130, 100), 2);
  Press("n");
  // The entries are stepped by hand from the answer until PassTop, so the discard and the redraw
  // both run before the pixels are read.
  Entry next = Run(Entry::kAfterCommand);
  while (next != Entry::kPassTop) next = Run(next);
  EXPECT_EQ(Pixel(130, 100), 0);
  EXPECT_EQ(Pixel(20, 20), 1);
}

TEST_F(CommandLoopTest, LoopRecoversFromErrorsAndResumes) {
  int passes = 0;
  // The first pass throws a DOS error, which the loop answers at ClearPoint. The second sets stamp
  // tracking and resumes at DiscardPoint, whose reset brings tracking back to the cursor. The
  // third pass returns normally.
  app->commands.Register(ToolCommand::kApplyColours, [&](App& a) {
    ++passes;
    if (passes == 1) throw DosError(ErrorKind::kInvalidCall);
    if (passes == 2) {
      a.loop.trackMode = TrackMode::kStamp;
      throw Resume{Entry::kDiscardPoint};
    }
  });
  app->loop.trackMode = TrackMode::kCursor;
  EXPECT_EQ(RunLoopUntilIdle(Entry::kPassTop), 3);  // waits for a key that never comes
  EXPECT_EQ(passes, 3);  // error -> ClearPoint; Resume -> DiscardPoint ... PassTop
  EXPECT_EQ(app->loop.trackMode, TrackMode::kCursor);
}

}  // namespace
}  // namespace tess::test

namespace tess::test {
namespace {

constexpr int kRightKey = scan::kRight;
constexpr int kDownKey = scan::kDown;
constexpr int kLeftKey = scan::kLeft;
using scan::kShiftTab;

// A short session through the key map: keep, step, moves, reference point, resolution.
TEST_F(CommandLoopTest, SessionThroughTheKeyMap) {
  // Traced: right and down take the cursor from (150,100) to (158,108), where the reference ends
  // up, and left brings it back to 150. Shift+Tab's switch to mode 2 doubles x to 300 and the
  // reference to 316, and right adds the step of 8, giving 308. The status shows 308 as 154.0.
  app->screen.menuShown = 0;  // no panel over the drawing
  machine->video.SetPixel(1, 10, 10, 2);
  Press({"y", "Q", "+", "+", "+", "+", "+", "+", "+"});
  Press({ExtendedKey(kRightKey), ExtendedKey(kDownKey), "m", ExtendedKey(kLeftKey)});
  Press(ExtendedKey(kShiftTab));
  Press(ExtendedKey(kRightKey));
  EXPECT_EQ(RunLoopUntilIdle(Entry::kAfterCommand), 3);
  EXPECT_TRUE(FileExists("TESSWS1.PIC"));  // the kept drawing was the first capture
  EXPECT_EQ(app->cursor.stepX, 8);
  EXPECT_EQ(app->screen.screenMode, 2);
  EXPECT_EQ(app->cursor.refX, 316);
  EXPECT_EQ(app->cursor.cursorX, 308);
  EXPECT_DOUBLE_EQ(app->cursor.cursorY, 108);
  EXPECT_EQ(StatusText(1, 19), " 154.0 108.0   4.00");
  EXPECT_EQ(StatusText(33, 4), "Q  8");
  EXPECT_EQ(StatusText(61, 8), "SC1 PG00");
  EXPECT_EQ(machine->video.GetPixel(2, 20, 10), 1);  // the stored drawing, shown in mode 2
}

}  // namespace
}  // namespace tess::test
