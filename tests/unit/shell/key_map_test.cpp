// The key map: each key's state change and the entry point at which the loop goes on.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/scan_codes.h"
#include "shell/app_fixture.h"
#include "shell/key_map.h"

namespace tess::test {
namespace {

// Extended keys are built by ExtendedKey from scan codes; the cases use this short name.
std::string Ext(int code) {
  return ExtendedKey(code);
}
const std::string kEnter = "\r";

// One key press: the screen mode to start in, the state set before it, the key, the answers typed
// to its prompts, the entry point DispatchKey must return, and an optional check of the state it
// leaves.
struct KeyCase {
  const char* name;
  int mode;
  std::function<void(App&)> setup;
  std::string key;
  std::vector<std::string> typed;  // answers to the prompts the key asks
  Entry entry;
  std::function<void(const App&)> check;
};

// Setup for cases that start from the freshly started app.
void NoSetup(App&) {}
// Registered as a menu handler so that the returned entry point shows the menu was reached through
// it.
Entry AfterCommandHandler(App&) {
  return Entry::kAfterCommand;
}
Entry PassTopHandler(App&) {
  return Entry::kPassTop;
}

// Sets both steps; the cursor starts at (150, 100), so a step of 8 gives 142 to the left and 108
// downward, and with stepYFactor 2 the upward move is halved to 96.
void Steps(App& a, int x, double y) {
  a.cursor.stepX = x;
  a.cursor.stepY = y;
}

// Built once on first call and kept in a static; AltM with distance 100 and answer 25 gives
// unitScale 100 / 25 = 4, AltV accepts 150 but an answer of 250 sets the limit to 191, AltT's
// answer 2,3 gives 128 * 3 + 2, a ratio answer of 0 becomes 0.00001, and AltF10 toggles 0 and 1 in
// mode 2 but cycles 0 to 3 in mode 1.
const std::vector<KeyCase>& Cases() {
  // clang-format off
  static const std::vector<KeyCase> cases = {
      {"VerticalBarMovesLeft", 1, [](App& a) { Steps(a, 8, 8); }, "|", {}, Entry::kKeyPoint,
       [](const App& a) { EXPECT_EQ(a.cursor.cursorX, 142); }},
      {"LeftKeyMovesLeft", 1, [](App& a) { Steps(a, 8, 8); }, Ext(scan::kLeft), {}, Entry::kKeyPoint,
       [](const App& a) { EXPECT_EQ(a.cursor.cursorX, 142); }},
      {"BackQuoteMovesDown", 1, [](App& a) { Steps(a, 8, 8); }, "`", {}, Entry::kKeyPoint,
       [](const App& a) { EXPECT_DOUBLE_EQ(a.cursor.cursorY, 108); }},
      {"TildeMovesUpByHalfStep", 1, [](App& a) { Steps(a, 8, 8); a.cursor.stepYFactor = 2; },
       "~", {}, Entry::kKeyPoint,
       [](const App& a) { EXPECT_DOUBLE_EQ(a.cursor.cursorY, 96); }},
      {"PgDnMovesDiagonally", 1, [](App& a) { Steps(a, 8, 4); }, Ext(scan::kPgDn), {}, Entry::kKeyPoint,
       [](const App& a) { EXPECT_EQ(a.cursor.cursorX, 158);
         // Steps 8 and 4 take PgDn from (150, 100) to (158, 104).
         EXPECT_DOUBLE_EQ(a.cursor.cursorY, 104); }},
      {"ShiftTabToMode2", 1, NoSetup, Ext(scan::kShiftTab), {}, Entry::kDiscardPoint,
       [](const App& a) { EXPECT_EQ(a.screen.screenMode, 2); }},
      {"ShiftTabBackToMode1", 2, NoSetup, Ext(scan::kShiftTab), {}, Entry::kDiscardPoint,
       [](const App& a) { EXPECT_EQ(a.screen.screenMode, 1); }},
      {"AltRFromMode1", 1, NoSetup, Ext(scan::kAltR), {}, Entry::kDiscardPoint,
       [](const App& a) { EXPECT_EQ(a.screen.screenMode, 2); }},
      {"AltRInMode2DoesNothing", 2, NoSetup, Ext(scan::kAltR), {}, Entry::kClearPoint,
       [](const App& a) { EXPECT_EQ(a.screen.screenMode, 2); }},
      {"CtrlPgDnFrom4To1", 1, [](App& a) { a.screen.screenNumber = 4; },
       Ext(scan::kCtrlPgDn), {}, Entry::kDiscardPoint,
       [](const App& a) { EXPECT_EQ(a.screen.screenNumber, 1); }},
      {"CtrlPgUpFrom1Stays", 1, NoSetup, Ext(scan::kCtrlPgUp), {}, Entry::kDiscardPoint,
       [](const App& a) { EXPECT_EQ(a.screen.screenNumber, 1); }},
      {"CtrlEndToScreen2", 1, NoSetup, Ext(scan::kCtrlEnd), {}, Entry::kDiscardPoint,
       [](const App& a) { EXPECT_EQ(a.screen.screenNumber, 2); }},
      {"CtrlHomeBackToScreen1", 1, [](App& a) { a.screen.screenNumber = 3; },
       Ext(scan::kCtrlHome), {}, Entry::kDiscardPoint,
       [](const App& a) { EXPECT_EQ(a.screen.screenNumber, 1); }},
      {"MinusFromOneGivesZero", 1, NoSetup, "-", {}, Entry::kStepPoint,
       [](const App& a) { EXPECT_EQ(a.cursor.stepX, 0);
         // Minus from the default step 1 zeroes stepX, lastStep and stepY; from 0 it gives -1, and
         // on the arrow keys a step of 0 leaves the cursor at 150 while -1 moves it to 149.
         EXPECT_EQ(a.cursor.lastStep, 0);
         EXPECT_DOUBLE_EQ(a.cursor.stepY, 0); }},
      {"MinusFromZeroGivesMinusOne", 1, [](App& a) { Steps(a, 0, 0); }, "-", {}, Entry::kStepPoint,
       [](const App& a) { EXPECT_EQ(a.cursor.stepX, -1); }},
      {"StepZeroDoesNotMove", 1, [](App& a) { Steps(a, 0, 0); }, Ext(scan::kRight), {}, Entry::kKeyPoint,
       [](const App& a) { EXPECT_EQ(a.cursor.cursorX, 150); }},
      {"NegativeStepReverses", 1, [](App& a) { Steps(a, -1, -1); }, Ext(scan::kRight), {}, Entry::kKeyPoint,
       [](const App& a) { EXPECT_EQ(a.cursor.cursorX, 149); }},
      {"F9ToLastStep", 1, NoSetup, Ext(scan::kF9), {}, Entry::kStepPoint,
       [](const App& a) { EXPECT_EQ(a.cursor.stepX, 8); }},
      {"F9BackToOne", 1, [](App& a) { Steps(a, 8, 8); }, Ext(scan::kF9), {}, Entry::kStepPoint,
       [](const App& a) { EXPECT_EQ(a.cursor.stepX, 1); }},
      {"PlusSetsBoth", 1, NoSetup, "+", {}, Entry::kStepPoint,
       [](const App& a) { EXPECT_EQ(a.cursor.stepX, 2); EXPECT_EQ(a.cursor.lastStep, 2); }},
      {"ShiftF9StepOne", 1, [](App& a) { Steps(a, 8, 8); }, Ext(scan::kShiftF9), {}, Entry::kClearPoint,
       [](const App& a) { EXPECT_EQ(a.cursor.stepX, 1); }},
      {"DollarZeroIsTinyRatio", 1, NoSetup, "$", {"0", kEnter}, Entry::kClearPoint,
       [](const App& a) { EXPECT_DOUBLE_EQ(a.screen.screenRatio, 0.00001); }},
      {"DollarSetsRatio", 1, NoSetup, "$", {"1", ".", "2", kEnter}, Entry::kClearPoint,
       [](const App& a) { EXPECT_NEAR(a.screen.screenRatio, 1.2, 1e-6); }},
      {"AltV250KeepsDefault", 1, [](App& a) { a.cursor.bottomLimit = 100; },
       Ext(scan::kAltV), {"2", "5", "0", kEnter}, Entry::kClearPoint,
       [](const App& a) { EXPECT_EQ(a.cursor.bottomLimit, 191); }},
      {"AltVSetsLimit", 1, NoSetup, Ext(scan::kAltV), {"1", "5", "0", kEnter}, Entry::kClearPoint,
       [](const App& a) { EXPECT_EQ(a.cursor.bottomLimit, 150); }},
      {"AltVEmptyChangesNothing", 1, [](App& a) { a.cursor.bottomLimit = 100; },
       Ext(scan::kAltV), {kEnter}, Entry::kClearPoint,
       [](const App& a) { EXPECT_EQ(a.cursor.bottomLimit, 100); }},
      {"AltM25MakesScale4", 1, [](App& a) { a.cursor.distance = 100; },
       Ext(scan::kAltM), {"2", "5", kEnter}, Entry::kClearPoint,
       [](const App& a) { EXPECT_DOUBLE_EQ(a.screen.unitScale, 4); }},
      {"AltMAtZeroDistanceKeepsScale", 1, [](App& a) { a.cursor.distance = 0; },
       Ext(scan::kAltM), {"5", kEnter}, Entry::kClearPoint,
       [](const App& a) { EXPECT_DOUBLE_EQ(a.screen.unitScale, 1); }},
      {"AltF10Mode2Toggles", 2, [](App& a) { a.colour.backColour = 1; },
       Ext(scan::kAltF10), {}, Entry::kDatePoint,
       [](const App& a) { EXPECT_EQ(a.colour.backColour, 0); }},
      {"AltF10Mode2Up", 2, NoSetup, Ext(scan::kAltF10), {}, Entry::kDatePoint,
       [](const App& a) { EXPECT_EQ(a.colour.backColour, 1); }},
      {"AltF10Mode1Runs", 1, [](App& a) { a.colour.backColour = 2; },
       Ext(scan::kAltF10), {}, Entry::kDatePoint,
       [](const App& a) { EXPECT_EQ(a.colour.backColour, 3); }},
      {"AltF10Mode1Wraps", 1, [](App& a) { a.colour.backColour = 3; },
       Ext(scan::kAltF10), {}, Entry::kDatePoint,
       [](const App& a) { EXPECT_EQ(a.colour.backColour, 0); }},
      {"OpenParenFallsThrough", 1, NoSetup, "(", {}, Entry::kClearPoint,
       [](const App& a) { EXPECT_EQ(a.screen.hPosition, 44);
         // ( and ) fall through to a handler that sets hPosition, to 44 and 46 respectively, and
         // marks it changed.
         EXPECT_TRUE(a.screen.hPositionChanged); }},
      {"CloseParenFallsThrough", 1, NoSetup, ")", {}, Entry::kClearPoint,
       [](const App& a) { EXPECT_EQ(a.screen.hPosition, 46); }},
      {"UnknownKey", 1, NoSetup, "z", {}, Entry::kClearPoint, nullptr},
      {"UnknownLowExtendedKey", 1, NoSetup, Ext(scan::kAltQ), {}, Entry::kClearPoint, nullptr},
      {"OtherHighExtendedKey", 1, NoSetup, Ext(scan::kCtrlLeft), {}, Entry::kDatePoint, nullptr},
      {"QTogglesAcceleration", 1, [](App& a) { a.cursor.acceleration = true; },
       "Q", {}, Entry::kDatePoint,
       [](const App& a) { EXPECT_FALSE(a.cursor.acceleration); }},
      {"iHalvesVerticalMoves", 1, NoSetup, "i", {}, Entry::kStepPoint,
       [](const App& a) { EXPECT_EQ(a.cursor.stepYFactor, 2); }},
      {"mSetsReference", 1, [](App& a) { a.cursor.refX = 0; }, "m", {}, Entry::kKeyPoint,
       [](const App& a) { EXPECT_EQ(a.cursor.refX, 150); EXPECT_EQ(a.cursor.distance, 0); }},
      {"MGoesToReference", 1, [](App& a) { a.cursor.refX = 20; a.cursor.refY = 30; },
       "M", {}, Entry::kKeyPoint,
       [](const App& a) { EXPECT_EQ(a.cursor.cursorX, 20);
         // M moves to the reference point, while m sets refX to the cursor's 150 and clears
         // distance.
         EXPECT_DOUBLE_EQ(a.cursor.cursorY, 30); }},
      {"KeypadEightMovesAnchorUp", 1, [](App& a) { Steps(a, 8, 8);
         // Anchor and offsets start at (40, 50); keypad 8 moves the anchor up by the step to y 42,
         // carrying refY along and leaving the cursor at 150, and keypad 3 moves it 8 right and 8
         // down to (48, 58).
         a.cursor.blockX1 = a.cursor.offsetX = 40;
         a.cursor.blockY1 = a.cursor.offsetY = 50; },
       "8", {}, Entry::kKeyPoint,
       [](const App& a) { EXPECT_DOUBLE_EQ(a.cursor.blockY1, 42);
         EXPECT_DOUBLE_EQ(a.cursor.refY, 42);
         EXPECT_EQ(a.cursor.blockX1, 40);
         EXPECT_EQ(a.cursor.cursorX, 150); }},
      {"KeypadThreeMovesAnchorDownRight", 1, [](App& a) { Steps(a, 8, 8);
         a.cursor.blockX1 = a.cursor.offsetX = 40;
         a.cursor.blockY1 = a.cursor.offsetY = 50; },
       "3", {}, Entry::kKeyPoint,
       [](const App& a) { EXPECT_EQ(a.cursor.blockX1, 48);
         EXPECT_DOUBLE_EQ(a.cursor.blockY1, 58); }},
      {"PenWidthZeroBecomesOne", 1, [](App& a) { a.loop.penWidth = 4; },
       "w", {"0", kEnter}, Entry::kClearPoint,
       [](const App& a) { EXPECT_EQ(a.loop.penWidth, 1); }},
      {"PenWidthSet", 1, NoSetup, "w", {"5", kEnter}, Entry::kClearPoint,
       [](const App& a) { EXPECT_EQ(a.loop.penWidth, 5); }},
      {"PenWidthHugeAnswerIsSafe", 1, NoSetup, "w", {"9", "e", "9", "9", kEnter},
       Entry::kClearPoint,
       [](const App& a) { EXPECT_GT(a.loop.penWidth, 1); }},
      {"BackgroundSetsBoth", 1, NoSetup, "B", {"2", kEnter}, Entry::kClearPoint,
       [](const App& a) { EXPECT_EQ(a.colour.backColour, 2);
         // B sets both the background colour and its saved copy.
         EXPECT_EQ(a.colour.savedBackColour, 2); }},
      {"BackgroundOutOfRangeAsksAgain", 1, NoSetup, "B",
       {"3", "0", "0", "0", "0", "0", "0", "0", "0", "0", kEnter, "4", kEnter, "1", kEnter},
       Entry::kClearPoint,
       [](const App& a) { EXPECT_EQ(a.colour.backColour, 1);
         // The answers 3000000000 and 4 are rejected and asked again; only 1 is taken.
         EXPECT_EQ(a.colour.savedBackColour, 1); }},
      {"EscHalts", 1, [](App& a) {
         // Esc resets menu, tracking mode, figure stage, path key and object command, and the
         // typed "x" answers the wait it shows.
         a.loop.activeMenu = ToolMenu::kCurves;
         a.loop.trackMode = TrackMode::kCircle;
         a.curves.figureStage = FigureStage::kRose;
         a.paths.pathKey = "l";
         a.loop.objectCommand = "m";
       },
       "\x1b", {"x"}, Entry::kDiscardPoint,
       [](const App& a) {
         EXPECT_EQ(a.loop.activeMenu, ToolMenu::kNone);
         EXPECT_EQ(a.loop.trackMode, TrackMode::kCursor);
         EXPECT_EQ(a.curves.figureStage, FigureStage::kNone);
         EXPECT_EQ(a.paths.pathKey, "");
         EXPECT_EQ(a.loop.objectCommand, "n"); }},
      {"SlashNineTogglesStep", 1, NoSetup, "/", {"9", kEnter}, Entry::kClearPoint,
       [](const App& a) { EXPECT_EQ(a.cursor.stepX, 8); }},
      {"BlankAsksAgainBelowZero", 1, NoSetup, " ", {"-", "2", kEnter, "1", "2", kEnter},
       Entry::kClearPoint,
       [](const App& a) { EXPECT_EQ(a.cursor.stepX, 1); }},
      {"SlashThreeOpensMenu3", 1, [](App& a) { a.commands.RegisterMenuOpened(ToolMenu::kCurves, AfterCommandHandler); },
       "/", {"3", kEnter}, Entry::kAfterCommand,
       [](const App& a) { EXPECT_TRUE(a.grid.pageDirty); }},
      {"SlashWhileLineRecordsStartsStroke", 1, [](App& a) {
         // With a line path recording, / lifts the pen and returns tracking to the cursor.
         a.paths.pathKey = "l";
         a.loop.trackMode = TrackMode::kPath;
       },
       "/", {}, Entry::kClearPoint,
       [](const App& a) { EXPECT_TRUE(a.paths.penUp); EXPECT_EQ(a.loop.trackMode, TrackMode::kCursor); }},
      {"BlankPausesSketch", 1, [](App& a) { a.paths.pathKey = "c"; a.loop.trackMode = TrackMode::kFreehand; },
       " ", {}, Entry::kClearPoint,
       [](const App& a) { EXPECT_EQ(a.paths.pathKey, "C"); }},
      {"EnterResumesSketch", 1, [](App& a) { a.paths.pathKey = "C"; },
       kEnter, {}, Entry::kClearPoint,
       [](const App& a) { EXPECT_EQ(a.paths.pathKey, "c"); EXPECT_EQ(a.loop.trackMode, TrackMode::kFreehand); }},
      {"F3OpensItsMenu", 1, [](App& a) { a.commands.RegisterMenuOpened(ToolMenu::kCurves, PassTopHandler); },
       Ext(scan::kF3), {}, Entry::kPassTop,
       nullptr},
      {"F3OnChosenMenuActsLikeEnter", 1, [](App& a) {
         // With a menu already chosen, F3 and Enter both run that menu's registered action.
         a.loop.activeMenu = ToolMenu::kColour;
         a.commands.RegisterMenuAction(ToolMenu::kColour, AfterCommandHandler);
       },
       Ext(scan::kF3), {}, Entry::kAfterCommand,
       nullptr},
      {"F1WithoutHandlerShowsTheMenu", 1, NoSetup, Ext(scan::kF1), {"q"}, Entry::kClearPoint,
       [](const App& a) { EXPECT_TRUE(a.grid.pageDirty); EXPECT_EQ(a.loop.commandKey, "q"); }},
      {"EnterOnChosenMenu", 1, [](App& a) {
         a.loop.activeMenu = ToolMenu::kFigures;
         a.commands.RegisterMenuAction(ToolMenu::kFigures, AfterCommandHandler);
       },
       kEnter, {}, Entry::kAfterCommand,
       nullptr},
      {"EnterAddsSplinePoint", 1, [](App& a) {
         // During a spline, Enter runs the registered add-point command once.
         a.curves.figureStage = FigureStage::kSpline;
         a.commands.Register(ToolCommand::kAddSplinePoint, [](App& b) { ++b.paths.pathCount; });
       },
       kEnter, {}, Entry::kClearPoint,
       [](const App& a) { EXPECT_EQ(a.paths.pathCount, 1); }},
      {"EnterRepeatsFill", 1, [](App& a) { a.fills.lastFill = FillKind::kColour; },
       kEnter, {}, Entry::kAfterCommand,
       nullptr},
      {"EnterAlone", 1, NoSetup, kEnter, {}, Entry::kClearPoint, nullptr},
      {"BackspaceTakesSplinePointBack", 1, [](App& a) {
         // Path entries count from 1: with pathCount 3, entry 2 becomes the last, so Backspace
         // drops one point and puts the cursor at (40, 50).
         a.curves.figureStage = FigureStage::kSpline;
         a.paths.pathCount = 3;
         a.paths.pathX[2] = 40;
         a.paths.pathY[2] = 50;
       },
       "\b", {}, Entry::kKeyPoint,
       [](const App& a) { EXPECT_EQ(a.paths.pathCount, 2);
         EXPECT_EQ(a.cursor.cursorX, 40);
         EXPECT_DOUBLE_EQ(a.cursor.cursorY, 50); }},
      {"BackspaceOnPathGoesToNewLastPoint", 1, [](App& a) {
         // Entry 3 becomes the last point; its values carry 70 and 60 plus multiples of 1024, and
         // the results 70 and 60 show the handler drops those multiples before moving cursor,
         // reference and anchor there.
         a.loop.activeMenu = ToolMenu::kPathsAndText;
         a.paths.pathCount = 4;
         a.paths.pathX[3] = 1024 * 2 + 8192 + 70;
         a.paths.pathY[3] = 1024 + 60;
       },
       "\b", {}, Entry::kClearPoint,
       [](const App& a) { EXPECT_EQ(a.paths.pathCount, 3);
         EXPECT_EQ(a.cursor.cursorX, 70);
         EXPECT_EQ(a.cursor.refX, 70);
         EXPECT_DOUBLE_EQ(a.cursor.blockY1, 60); }},
      {"CGoesToCentre", 1, [](App& a) { a.cursor.centreX = 33; a.cursor.centreY = 44; },
       "C", {}, Entry::kClearPoint,
       [](const App& a) { EXPECT_EQ(a.cursor.cursorX, 33);
         EXPECT_DOUBLE_EQ(a.cursor.cursorY, 44); }},
      {"CCentresTheWholeBlockNotItsClippedPart", 1, [](App& a) {
         // In a block drag, C works from preview.blockWidth and not from the width narrowed in
         // imageBuffer[0].
         a.loop.trackMode = TrackMode::kBlockDrag;
         a.preview.blockWidth = 200;  // 100 pixels
         a.store.imageBuffer[0] = 60;  // narrowed by the drag preview
       },
       "C", {}, Entry::kClearPoint,
       [](const App& a) { EXPECT_EQ(a.cursor.cursorX, 110); }},
      {"Alt1ToTopLeft", 1, NoSetup, Ext(scan::kAlt1), {}, Entry::kDatePoint,
       [](const App& a) { EXPECT_EQ(a.cursor.cursorX, 0); EXPECT_DOUBLE_EQ(a.cursor.cursorY, 0); }},
      {"AltGSetsGridOfKind2", 1, [](App& a) { a.colour.drawColour = 3; },
       Ext(scan::kAltG), {}, Entry::kRefreshPoint,
       [](const App& a) { EXPECT_EQ(a.overlayGrid.gridKind, GridKind::kLines); EXPECT_EQ(a.overlayGrid.gridColour, 3); }},
      {"gTurnsGridOff", 1, [](App& a) { a.overlayGrid.gridKind = GridKind::kDots; }, "g", {}, Entry::kDiscardPoint,
       [](const App& a) { EXPECT_EQ(a.overlayGrid.gridKind, GridKind::kNone); }},
      {"kKeepsPreviewDrawing", 1, [](App& a) { a.loop.trackMode = TrackMode::kCircle; }, "k", {}, Entry::kClearPoint,
       nullptr},
      {"uStoresOnScreen1", 1, [](App& a) { a.screen.screenNumber = 2; },
       "u", {}, Entry::kObjectReset,
       [](const App& a) { EXPECT_EQ(a.screen.screenNumber, 2); }},
      {"HTogglesPanel", 1, NoSetup, "H", {}, Entry::kRefreshPoint,
       [](const App& a) { EXPECT_EQ(a.screen.menuShown, 0); }},
      {"AltCNextCursorStyle", 1, NoSetup, Ext(scan::kAltC), {}, Entry::kDatePoint,
       [](const App& a) { EXPECT_EQ(a.cursor.cursorStyle, 1); }},
      {"AltTSetsClock", 1, NoSetup, Ext(scan::kAltT), {"2", ",", "3", kEnter}, Entry::kDiscardPoint,
       [](const App& a) { EXPECT_EQ(a.screen.clockPosition, 128 * 3 + 2); }},
      {"OpenBracketTurnsAngle", 1, [](App& a) { Steps(a, 25, 25); }, "[", {}, Entry::kClearPoint,
       [](const App& a) { EXPECT_DOUBLE_EQ(a.cursor.newAngle, -0.5); }},
      {"CloseBraceSnapsBackAQuarter", 1, [](App& a) { a.cursor.angle = 100 / kDegPerRadian; },
       "}", {}, Entry::kClearPoint,
       [](const App& a) { EXPECT_NEAR(a.cursor.newAngle * kDegPerRadian, 0, 1e-9); }},
      {"OpenBraceSnapsOnAQuarter", 1, [](App& a) { a.cursor.angle = 300 / kDegPerRadian; },
       "{", {}, Entry::kClearPoint,
       [](const App& a) { EXPECT_NEAR(a.cursor.newAngle * kDegPerRadian, 0, 1e-9); }},
  };
  // clang-format on
  return cases;
}

// Fixture giving each test a freshly started app and machine.
class KeyMapTest : public AppFixture {};

// StartApp per case keeps one case's state out of the next; acceleration is off so moves use the
// plain steps; answers are queued before DispatchKey so its prompts read them, and an empty
// keyboard afterwards shows each answer was consumed.
TEST_F(KeyMapTest, EachKeyChangesItsStateAndContinues) {
  for (const KeyCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    StartApp(c.mode);
    app->cursor.acceleration = false;
    c.setup(*app);
    for (const auto& k : c.typed) Press(k);
    app->loop.commandKey = c.key;
    EXPECT_EQ(DispatchKey(*app), c.entry);
    EXPECT_TRUE(machine->keyboard.Empty()) << "prompt answers left over";
    if (c.check) c.check(*app);
  }
}

// Alt-R from mode 1 acts as Shift-Tab, switching to mode 2, and leaves keyCode at 15.
TEST_F(KeyMapTest, AltRTakenAsShiftTabOnlyOnce) {
  app->loop.commandKey = Ext(scan::kAltR);
  EXPECT_EQ(DispatchKey(*app), Entry::kDiscardPoint);
  EXPECT_EQ(app->screen.screenMode, 2);
  EXPECT_EQ(app->loop.keyCode, 15);
}

// From colours 3 and 2, Shift-F10 leaves the draw colour at 1 and the background at 0; a counting
// stub is registered for the next-draw-colour command.
TEST_F(KeyMapTest, ShiftF10StartsColoursAfresh) {
  app->colour.drawColour = 3;
  app->colour.backColour = 2;
  app->commands.Register(ToolCommand::kNextDrawColour, [](App& a) { ++a.colour.drawColour; });
  app->loop.commandKey = Ext(scan::kShiftF10);
  EXPECT_EQ(DispatchKey(*app), Entry::kClearPoint);
  EXPECT_EQ(app->colour.drawColour, 1);
  EXPECT_EQ(app->colour.backColour, 0);
}

// The cursor is shown first, as the loop does before reading a key; key 5 then shows the colour 2
// plotted at the cursor's (150, 100) in status column 30.
TEST_F(KeyMapTest, PixelColourShowsTheDrawingUnderTheCursor) {
  machine->display.PlotPoint(150, 100, 2);
  ToggleCursor(*app);  // the loop shows the cursor before it reads a key
  app->loop.commandKey = "5";
  EXPECT_EQ(DispatchKey(*app), Entry::kDatePoint);
  EXPECT_EQ(StatusText(30, 2), " 2");
}

}  // namespace
}  // namespace tess::test
