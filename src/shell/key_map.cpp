/*
 * Turns the command key into the next entry point of the main loop. DispatchKey stores the key's
 * scan code in keyCode, then tests kRows in table order; each row pairs a read-only test with an
 * action. An action that returns an Entry ends dispatch. One that returns kNextRows lets the rows
 * below test the same key, which may by then have been rewritten, as Alt-R is to Shift-Tab. If no
 * row returns an Entry, the result is kClearPoint. EnterAction handles Enter: spline point, path
 * point, panel choice, then a repeated fill or the menu's action.
 */
#include "shell/key_map.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/keyboard.h"
#include "platform/number_format.h"
#include "platform/scan_codes.h"
#include "shell/cursor.h"
#include "shell/drawing_store.h"
#include "shell/macro_menu.h"
#include "shell/macros.h"
#include "shell/menus.h"
#include "shell/positions.h"
#include "shell/prompts.h"
#include "shell/status_line.h"

namespace tess {

namespace {

// Where a row sends the key: an entry point, or none to go on testing the rows below.
using Flow = std::optional<Entry>;
// An action returning this has done its work but lets the rows below still test the key, and any
// later row that matches acts too.
constexpr Flow kNextRows = std::nullopt;

// The test only reads the App. The action may change state, including commandKey, before later
// rows test it.
struct KeyRow {
  bool (*matches)(const App&);
  Flow (*act)(App&);
};

bool Ext(const App& app, int code) {
  return ScanCodeOf(app.loop.commandKey) == code;
}
bool ExtIn(const App& app, int low, int high) {
  const int code = ScanCodeOf(app.loop.commandKey);
  return code >= low && code <= high;
}
bool Is(const App& app, std::string_view key) {
  return app.loop.commandKey == key;
}
bool Idle(const App& app) {
  return app.loop.trackMode == TrackMode::kCursor;
}
bool SlashOrBlank(const App& app) {
  return Is(app, "/") || Is(app, " ");
}

// The vertical step is divided by stepYFactor, which "i" switches between 1 and 2: stepY 8 moves 8
// rows, or 4 after "i".
double StepDown(const App& app) {
  return app.cursor.stepY / app.cursor.stepYFactor;
}

// Only the axes with a nonzero delta get a new target, so a diagonal sets both. Example: stepX 5,
// cursorX 100, dx 1 gives newCursorX 105. A purely horizontal move uses MoveCursorX; any move with
// a vertical part uses MoveCursor.
Flow Move(App& app, int dx, int dy) {
  CursorState& c = app.cursor;
  if (dx != 0) c.newCursorX = c.cursorX + dx * c.stepX;
  if (dy != 0) c.newCursorY = c.cursorY + dy * StepDown(app);
  if (dy == 0) {
    MoveCursorX(app);
  } else {
    MoveCursor(app);
  }
  return Entry::kKeyPoint;
}

// The requested position goes to the preview, or the plain cursor, with no wrap.
void UpdatePreview(App& app) {
  // While a figure or block is tracked, the registered preview draws the figure at the new spot;
  // without one, AcceptMove takes the move as it is.
  if (app.loop.trackMode == TrackMode::kCursor) {
    PlaceCursor(app);
  } else if (app.commands.Has(ToolCommand::kPreviewFigure)) {
    app.commands.Run(ToolCommand::kPreviewFigure, app);
  } else {
    AcceptMove(app);
  }
}

Flow FunctionKeyMenu(App& app, ToolMenu menu) {
  // The page is marked dirty before the menu opens, so the drawing under the menu is treated as
  // changed.
  app.grid.pageDirty = true;
  return OpenToolMenu(app, menu);
}

// Asks a value shown as "message [current]"; false when the answer is empty.
bool AskValue(App& app, const std::string& prompt, double& value) {
  const std::string answer = AskText(app, prompt);
  // An empty answer leaves value as the caller set it.
  if (answer.empty()) return false;
  value = NumberValue(answer);
  return true;
}

std::string Bracketed(const App& app, Message message, double current) {
  return app.text.message(message) + "[" + NumberText(current) + "]";
}

Flow BottomLimit(App& app) {
  CursorState& c = app.cursor;
  const ScreenState& s = app.screen;
  // The stored row is shown in the user's units: row * screenRatio / (screenMode * unitScale).
  // With mode 1, scale 1 and ratio 1, row 191 shows as 191.
  const double shown = c.bottomLimit * s.screenRatio / (s.screenMode * s.unitScale);
  double v = 0;
  if (AskValue(app, Bracketed(app, Message::kLowestRow, shown), v)) {
    const int limit = WholePart(v * s.unitScale * s.screenMode / s.screenRatio);
    // The answer goes through the inverse formula. A row outside 1..199 falls back to 191: an
    // answer of 250 at mode 1, scale 1, ratio 1 gives 191.
    c.bottomLimit = limit > 199 || limit < 1 ? 191 : limit;
  }
  return Entry::kClearPoint;
}

Flow MeasureScale(App& app) {
  const double distance = app.cursor.distance;
  double v = 0;
  // The current readout is offered. An empty answer leaves v at 0, so the scale is unchanged.
  AskValue(app, Bracketed(app, Message::kTrueLength, distance / app.screen.unitScale), v);
  // A distance of 0 would give a scale of 0 and break every readout.
  if (v != 0 && distance != 0) app.screen.unitScale = distance / v;
  return Entry::kClearPoint;
}

Flow BackColour(App& app) {
  char hex[16];
  std::snprintf(hex, sizeof hex, "%X", static_cast<unsigned>(app.colour.backColour));
  double v = 0;
  // Integer division: mode 1 allows colours 0 to 3, mode 2 allows 0 and 1.
  const int colours = 4 / app.screen.screenMode;
  // Only a colour of the screen is taken; anything else beeps and asks again.
  while (AskValue(app, std::string("bkgnd [") + hex + "]", v)) {
    if (v >= 0 && v < colours) {
      // The saved copy is set too, so code that restores the background from it keeps the new
      // colour.
      app.colour.backColour = app.colour.savedBackColour = WholePart(v);
      break;
    }
    app.m.sound.Beep();
  }
  return Entry::kClearPoint;
}

Flow PenWidth(App& app) {
  double v = 0;
  if (AskValue(app, Bracketed(app, Message::kPenWidth, app.loop.penWidth), v)) {
    // A pen width below 1, such as 0 or a negative answer, becomes 1.
    app.loop.penWidth = std::max(WholePart(v), 1);
  }
  return Entry::kClearPoint;
}

Flow ScreenRatio(App& app) {
  double v = 0;
  if (AskValue(app, Bracketed(app, Message::kScreenRatio, app.screen.screenRatio), v)) {
    // Zero is replaced by a tiny ratio because BottomLimit divides by screenRatio.
    app.screen.screenRatio = v == 0 ? 0.00001 : v;
  }
  return Entry::kClearPoint;
}

Flow PlayMusic(App& app) {
  const std::string music = AskText(app, "PLAY $:");
  // An empty answer or "/" plays nothing.
  if (!music.empty() && music != "/") app.m.sound.PlayNotes(music);
  return Entry::kClearPoint;
}

Flow Halt(App& app) {
  // Esc outside a command: the pending steps are dropped, block stamping stops and objectCommand
  // becomes "n" before the message waits for a key.
  ClearPendingSteps(app);
  app.blocks.stampContinues = false;
  app.loop.objectCommand = "n";
  ShowAndWait(app, "Function halted " + app.text.message(Message::kPressAKey));
  ClearStatusLine(app);
  return Entry::kDiscardPoint;
}

Flow PixelColour(App& app) {
  // The cursor is drawn off before the read, so its own pixels are not what ReadPoint returns, and
  // drawn back after.
  ToggleCursor(app);
  const int colour = app.m.display.ReadPoint(app.cursor.cursorX, RoundToInt(app.cursor.cursorY));
  // The colour number shows two-wide at row 25, column 30, and pixelColourShown records that it is
  // there.
  WriteStatusAt(app, 25, 30, FormatPattern("##", colour));
  app.loop.pixelColourShown = true;
  ToggleCursor(app);
  return Entry::kDatePoint;
}

Flow MoveAnchorBy(App& app, int dx, int dy) {
  CursorState& c = app.cursor;
  // The anchor moves from the block's first corner by whole steps. Vertically it uses stepY
  // without stepYFactor, unlike Move.
  if (dx != 0) c.offsetX = c.blockX1 + dx * c.stepX;
  if (dy != 0) c.offsetY = c.blockY1 + dy * c.stepY;
  MoveAnchor(app);
  return Entry::kKeyPoint;
}

Flow AnchorDigit(App& app) {
  // The digits follow the keypad layout: 8 is up, 2 down, 4 left, 6 right, 7 up-left, 9 up-right
  // and 1 down-left. The default serves 3, the only other digit IsAnchorDigit admits, as
  // down-right.
  switch (app.loop.commandKey[0]) {
    case '8':
      return MoveAnchorBy(app, 0, -1);
    case '2':
      return MoveAnchorBy(app, 0, 1);
    case '4':
      return MoveAnchorBy(app, -1, 0);
    case '6':
      return MoveAnchorBy(app, 1, 0);
    case '7':
      return MoveAnchorBy(app, -1, -1);
    case '9':
      return MoveAnchorBy(app, 1, -1);
    case '1':
      return MoveAnchorBy(app, -1, 1);
    default:
      return MoveAnchorBy(app, 1, 1);
  }
}

bool IsAnchorDigit(const App& app) {
  const std::string& k = app.loop.commandKey;
  // Only a one-character key from this set matches. "5" is absent; its row sits earlier and reads
  // the pixel colour.
  return k.size() == 1 && std::string_view("82467913").find(k[0]) != std::string_view::npos;
}

// The step keys go on at StepPoint, not DatePoint, so the step shown is never stale.
Flow ChangeStep(App& app, int by) {
  app.cursor.stepX += by;
  // lastStep keeps the new horizontal step alongside stepX before SetStep applies it.
  app.cursor.lastStep = app.cursor.stepX;
  SetStep(app);
  return Entry::kStepPoint;
}

// Centres on the block's full width: near the right edge the drag preview has
// narrowed the width word of imageBuffer.
Flow CentreBlock(App& app) {
  const auto& image = app.store.imageBuffer;
  const int fullBits = app.preview.blockWidth;
  // The block's own width is preferred; otherwise the first word of imageBuffer is used, or 0 when
  // the buffer is empty.
  const double widthBits = fullBits != 0 ? fullBits : image.empty() ? 0 : image[0];
  // Half the width is taken from the middle column 320 and scaled by mode: a 100-bit block gives
  // (320 - 50) * 1 / 2 = 135 at mode 1, and 270 at mode 2.
  app.cursor.newCursorX = RoundToInt((320 - widthBits / 2) * app.screen.screenMode / 2);
  UpdatePreview(app);
  return kNextRows;
}

Flow DrawingAlone(App& app, bool withOverlays) {
  RedrawFromStore(app);
  // A captured status strip is put back at row 192, below the drawing, so the screen looks as it
  // did when stored.
  if (!app.store.statusImage.empty()) {
    app.m.display.PlaceBlock(0, 192, BlockImage::FromWords(app.store.statusImage),
                             PlaceMode::kReplace);
  }
  if (withOverlays) DrawOverlays(app);
  // The lone drawing stays until a key, then the refresh entry rebuilds the normal screen.
  WaitKeyQuiet(app);
  return Entry::kRefreshPoint;
}

Flow StoreOnScreen(App& app, int screen) {
  // The current screen's store is drawn, then captured under the target screen's number. This
  // copies the current picture into screen kGridScreen's store for "u" or kPageScreen's for "U".
  app.store.updateCount = 0;
  app.loop.trackMode = TrackMode::kCursor;
  RedrawFromStore(app);
  const int kept = app.screen.screenNumber;
  app.screen.screenNumber = screen;
  try {
    CaptureToStore(app);
  } catch (...) {
    // The real screen number is restored on every exit, so a failed capture does not leave the
    // wrong screen current.
    app.screen.screenNumber = kept;
    throw;
  }
  app.screen.screenNumber = kept;
  return Entry::kObjectReset;
}

Flow Grid(App& app) {
  // "g" toggles: with any grid shown it clears it, otherwise it draws a dot grid in the drawing
  // colour.
  if (app.overlayGrid.gridKind != GridKind::kNone) {
    app.overlayGrid.gridKind = GridKind::kNone;
    ClearStatusLine(app);
    return Entry::kDiscardPoint;
  }
  app.overlayGrid.gridColour = app.colour.drawColour;
  app.overlayGrid.gridKind = GridKind::kDots;
  app.commands.Run(ToolCommand::kGrid, app);
  return Entry::kRefreshPoint;
}

Flow TurnAngle(App& app, double by) {
  app.cursor.newAngle = app.cursor.angle + by;
  app.commands.Run(ToolCommand::kShowAngleAndPreview, app);
  return kNextRows;
}

Flow SnapAngle(App& app, bool back) {
  // The angle is rounded to degrees and truncated to its right angle. At 100 degrees q is 90: "{"
  // gives (90 + 90) % 360 = 180, "}" gives 90 - 90 = 0. At 30 degrees q is 0: "{" gives 90, "}"
  // gives -90.
  const int d = RoundToInt(app.cursor.angle * kDegPerRadian);
  const int q = d / 90 * 90;
  const int deg = back ? q % 360 - 90 : (q + 90) % 360;
  app.cursor.newAngle = deg / kDegPerRadian;
  app.commands.Run(ToolCommand::kShowAngleAndPreview, app);
  return kNextRows;
}

// Backspace while a path or spline collects points: the last point goes back.
Flow TakePointBack(App& app) {
  CursorState& c = app.cursor;
  // The count drops first and the clamped new count indexes the arrays, so a count of 3 reads
  // entry 2.
  --app.paths.pathCount;
  const auto i = static_cast<std::size_t>(std::clamp(app.paths.pathCount, 0, 200));
  // On the paths menu the path is redrawn with one point fewer, and the cursor, target and anchor
  // all move to the returned point.
  if (app.loop.activeMenu == ToolMenu::kPathsAndText) {
    app.commands.Run(ToolCommand::kDrawPath, app);
    c.cursorX = c.newCursorX = c.offsetX = app.paths.pathX[i] % 1024;
    c.cursorY = c.newCursorY = c.offsetY = app.paths.pathY[i] % 1024;
    SetAnchorAtCursor(app);
    return Entry::kClearPoint;
  }
  if (app.curves.figureStage != FigureStage::kSpline) return kNextRows;
  c.newCursorX = app.paths.pathX[i];
  c.newCursorY = app.paths.pathY[i];
  // The cursor may cover the mark: off first, or its XOR would bring the mark back.
  ToggleCursor(app);
  // The mark is erased by plotting it in the background colour.
  app.m.display.PlotPoint(app.paths.pathX[i], app.paths.pathY[i], app.colour.backColour);
  ToggleCursor(app);
  MoveCursor(app);
  return Entry::kKeyPoint;
}

Flow PauseSketch(App& app) {
  // pathKey "c" means sketching and "C" paused. Enter while paused resumes, through the row before
  // the general Enter row.
  app.paths.pathKey = "C";
  ToggleCursor(app);
  app.loop.trackMode = TrackMode::kCursor;
  return Entry::kClearPoint;
}

Flow ResumeSketch(App& app) {
  app.paths.pathKey = "c";
  ToggleCursor(app);
  app.loop.trackMode = TrackMode::kFreehand;
  return Entry::kClearPoint;
}

Flow NewStroke(App& app) {
  // Ends the stroke with the pen lifted. Ahead, no row takes "/" or blank with pathKey "l", so
  // dispatch ends at kClearPoint.
  ToggleCursor(app);
  app.loop.trackMode = TrackMode::kCursor;
  app.paths.penUp = true;
  return kNextRows;
}

Flow TogglePanel(App& app) {
  // menuShown alternates between 0 and 1, and the stored drawing is redrawn without or with the
  // panel.
  app.screen.menuShown = (app.screen.menuShown + 1) % 2;
  app.loop.trackMode = TrackMode::kCursor;
  RedrawFromStore(app);
  return Entry::kRefreshPoint;
}

Flow ShiftPicture(App& app, int by) {
  // Only the offset and its changed flag are set; no row ahead takes "(" or ")", so dispatch ends
  // at kClearPoint.
  app.screen.hPosition += by;
  app.screen.hPositionChanged = true;
  return kNextRows;
}

Flow ExtendedAboveF8(App& app) {
  // Every scan code above F8 that no earlier row took arrives here. F9 switches the step, F10
  // changes the drawing colour, and the rest only go on at DatePoint.
  if (Ext(app, scan::kF9)) {
    StepToggle(app);
    return Entry::kStepPoint;  // as for "+" and "-": show the new step
  }
  if (Ext(app, scan::kF10)) app.commands.Run(ToolCommand::kNextDrawColour, app);
  return Entry::kDatePoint;
}

Flow NextScreen(App& app) {
  // Wraps: screen kScreens is followed by screen 1.
  app.screen.screenNumber = app.screen.screenNumber % kScreens + 1;
  return Entry::kDiscardPoint;
}

Flow PreviousScreen(App& app) {
  // Never goes below kGridScreen.
  app.screen.screenNumber = std::max(app.screen.screenNumber - 1, kGridScreen);
  return Entry::kDiscardPoint;
}

Flow ScreenOneOrPan(App& app) {
  // Ctrl-Home already on the grid screen pans instead of switching.
  if (app.screen.screenNumber == kGridScreen) {
    app.commands.Run(ToolCommand::kPan, app);
  } else {
    app.screen.screenNumber = kGridScreen;
  }
  return Entry::kDiscardPoint;
}

Flow NextCursorStyle(App& app) {
  // The old cursor is drawn off before the shapes change and the new one drawn on after, so no
  // trace of the old shape stays.
  ToggleCursor(app);
  app.cursor.cursorStyle = (app.cursor.cursorStyle + 1) % kCursorStyles;
  LoadCursorShapes(app);
  ToggleCursor(app);
  return Entry::kDatePoint;
}

Flow NewColours(App& app) {
  // Both colours are zeroed before the colour step, so it starts from 0 rather than from the
  // current colour.
  app.colour.drawColour = 0;
  app.colour.backColour = 0;
  app.commands.Run(ToolCommand::kNextDrawColour, app);
  return Entry::kClearPoint;
}

Flow NextBackColour(App& app) {
  // Cycles within the 4 / screenMode colours, as BackColour checks.
  app.colour.backColour = (app.colour.backColour + 1) % (4 / app.screen.screenMode);
  ShowColours(app);
  return Entry::kDatePoint;
}

Flow CursorToOrigin(App& app) {
  app.cursor.newCursorX = 0;
  app.cursor.newCursorY = 0;
  UpdatePreview(app);
  return Entry::kDatePoint;
}

Flow GridOfKind2(App& app) {
  app.overlayGrid.gridColour = app.colour.drawColour;
  app.overlayGrid.gridKind = GridKind::kLines;
  app.commands.Run(ToolCommand::kGrid, app);
  return Entry::kRefreshPoint;
}

Flow Layers(App& app) {
  app.commands.Run(ToolCommand::kSaveWindowCells, app);
  app.grid.layerMark = true;
  app.grid.layerLabel = true;
  app.commands.Run(ToolCommand::kLayers, app);
  return Entry::kDiscardPoint;
}

Flow Settings(App& app) {
  // The settings form returns an optional entry; none goes on at DiscardPoint.
  app.startup.firstRunSetup = false;
  return app.commands.Run(ToolScreen::kSettingsForm, app).value_or(Entry::kDiscardPoint);
}

Flow SetReference(App& app) {
  // Keeps the cursor as the reference that "M" returns to.
  app.cursor.refX = app.cursor.cursorX;
  app.cursor.refY = app.cursor.cursorY;
  MoveCursor(app);
  return Entry::kKeyPoint;
}

Flow ToReference(App& app) {
  app.cursor.newCursorX = app.cursor.refX;
  app.cursor.newCursorY = app.cursor.refY;
  MoveCursor(app);
  return Entry::kKeyPoint;
}

Flow ToCentre(App& app) {
  // No row ahead takes "C", so dispatch ends at kClearPoint after the cursor is placed.
  app.cursor.newCursorX = app.cursor.centreX;
  app.cursor.newCursorY = app.cursor.centreY;
  PlaceCursor(app);
  return kNextRows;
}

// Runs a tool command and continues where the row says.
template <Entry kThen>
Flow Then(App& app, ToolCommand command) {
  // Both Then forms are used by rows with a fixed next entry; they never give kNextRows.
  app.commands.Run(command, app);
  return kThen;
}

// Runs a shell function and continues where the row says.
template <Entry kThen>
Flow Then(App& app, void (*function)(App&)) {
  function(app);
  return kThen;
}

// The key map, in the order the rows are tested.
const std::array<KeyRow, 72> kRows{{
    {[](const App& a) { return Ext(a, scan::kDown) || Is(a, "`"); },
     [](App& a) { return Move(a, 0, 1); }},
    {[](const App& a) { return Ext(a, scan::kUp) || Is(a, "~"); },
     [](App& a) { return Move(a, 0, -1); }},
    {[](const App& a) { return Ext(a, scan::kLeft) || Is(a, "|"); },
     [](App& a) { return Move(a, -1, 0); }},
    {[](const App& a) { return Ext(a, scan::kRight) || Ext(a, scan::kRightAlias); },
     [](App& a) { return Move(a, 1, 0); }},
    {[](const App& a) { return Ext(a, scan::kHome) || Is(a, "\\"); },
     [](App& a) { return Move(a, -1, -1); }},
    {[](const App& a) { return Ext(a, scan::kPgUp); }, [](App& a) { return Move(a, 1, -1); }},
    {[](const App& a) { return Ext(a, scan::kEnd); }, [](App& a) { return Move(a, -1, 1); }},
    {[](const App& a) { return Ext(a, scan::kPgDn); }, [](App& a) { return Move(a, 1, 1); }},
    {[](const App& a) { return Ext(a, scan::kCtrlEnd); },
     [](App& a) -> Flow {
       // Ctrl-End goes straight to kPageScreen.
       a.screen.screenNumber = kPageScreen;
       return Entry::kDiscardPoint;
     }},
    {[](const App& a) { return Ext(a, scan::kCtrlHome); }, ScreenOneOrPan},
    {[](const App& a) { return Ext(a, scan::kCtrlPgDn); }, NextScreen},
    {[](const App& a) { return Ext(a, scan::kCtrlPgUp); }, PreviousScreen},
    {[](const App& a) { return Ext(a, scan::kAltR) && a.screen.screenMode == kFourColourMode; },
     [](App& a) -> Flow {
       // In four-colour mode Alt-R becomes Shift-Tab and lets the rows go on. The Shift-Tab row
       // below then matches this same key and switches resolution.
       a.loop.commandKey = ExtendedKey(scan::kShiftTab);
       a.loop.keyCode = scan::kShiftTab;
       return kNextRows;
     }},
    {[](const App& a) { return Ext(a, scan::kAltT); },
     [](App& a) -> Flow {
       SetClockPosition(a);
       return Entry::kDiscardPoint;
     }},
    {[](const App& a) { return Ext(a, scan::kAltD); },
     [](App& a) -> Flow {
       SetDatePosition(a);
       return Entry::kDiscardPoint;
     }},
    {[](const App& a) { return Ext(a, scan::kAltC); }, NextCursorStyle},
    {[](const App& a) { return Ext(a, scan::kShiftTab); },
     [](App& a) -> Flow {
       SwitchResolution(a);
       return Entry::kDiscardPoint;
     }},
    {[](const App& a) { return Ext(a, scan::kAltL); },
     [](App& a) -> Flow {
       // Alt-L hides both the layer mark and its label.
       a.grid.layerLabel = a.grid.layerMark = false;
       return Entry::kDiscardPoint;
     }},
    {[](const App& a) { return Ext(a, scan::kShiftF10); }, NewColours},
    {[](const App& a) { return Ext(a, scan::kShiftF9); },
     [](App& a) -> Flow {
       // Shift-F9 resets the step to 1.
       a.cursor.stepX = 1;
       SetStep(a);
       return Entry::kClearPoint;
     }},
    {[](const App& a) { return Ext(a, scan::kAltF10); }, NextBackColour},
    {[](const App& a) { return Ext(a, scan::kAltK); },
     [](App& a) { return Then<Entry::kDiscardPoint>(a, MacroMenu); }},
    {[](const App& a) { return Ext(a, scan::kAlt1); }, CursorToOrigin},
    {[](const App& a) { return Ext(a, scan::kAltV); }, BottomLimit},
    {[](const App& a) { return Ext(a, scan::kAltG) && Idle(a); }, GridOfKind2},
    {[](const App& a) { return Ext(a, scan::kAltM); }, MeasureScale},
    {[](const App& a) { return ExtIn(a, scan::kAlt2, scan::kAlt0); },
     [](App& a) { return Then<Entry::kDatePoint>(a, RecallPosition); }},
    {[](const App& a) { return ExtIn(a, scan::kShiftF1, scan::kAltF10) && a.startup.hotFileFound; },
     [](App& a) { return Then<Entry::kDatePoint>(a, HotKey); }},
    {[](const App& a) { return ExtIn(a, scan::kF1, scan::kF8); },
     [](App& a) { return FunctionKeyMenu(a, ToolMenuNumbered(a.loop.keyCode - scan::kF1 + 1)); }},
    {[](const App& a) { return ScanCodeOf(a.loop.commandKey) > scan::kF8; }, ExtendedAboveF8},
    {[](const App& a) { return Is(a, "5"); }, PixelColour},
    {IsAnchorDigit, AnchorDigit},
    {[](const App& a) { return Is(a, "@"); },
     [](App& a) -> Flow {
       // Ahead, no row takes "@", so dispatch ends at kClearPoint.
       a.commands.Run(ToolCommand::kGrowPlacedBlock, a);
       return kNextRows;
     }},
    {[](const App& a) { return Is(a, "+"); }, [](App& a) { return ChangeStep(a, 1); }},
    {[](const App& a) { return Is(a, "-"); }, [](App& a) { return ChangeStep(a, -1); }},
    {[](const App& a) { return Is(a, "m"); }, SetReference},
    {[](const App& a) { return Is(a, "M"); }, ToReference},
    {[](const App& a) { return Is(a, "B"); }, BackColour},
    {[](const App& a) { return Is(a, "R"); },
     [](App& a) -> Flow {
       // "R" stops block stamping.
       a.blocks.stampContinues = false;
       ClearStatusLine(a);
       return Entry::kDiscardPoint;
     }},
    {[](const App& a) { return Is(a, "w"); }, PenWidth},
    {[](const App& a) { return Is(a, "l"); },
     [](App& a) -> Flow {
       // "l" flips the mark but always shows the label.
       a.grid.layerMark = !a.grid.layerMark;
       a.grid.layerLabel = true;
       return Entry::kDiscardPoint;
     }},
    {[](const App& a) { return Is(a, "L") && a.screen.screenNumber == kGridScreen; }, Layers},
    {[](const App& a) { return Is(a, "\x0c") && a.screen.screenNumber == kGridScreen; },
     [](App& a) { return Then<Entry::kDiscardPoint>(a, ToolCommand::kNextLayer); }},
    {[](const App& a) { return Is(a, kEscText); }, Halt},
    {[](const App& a) { return Is(a, "\x13"); }, Settings},
    {[](const App& a) { return Is(a, "x"); },
     [](App& a) -> Flow {
       EnterCoordinates(a);
       return Entry::kClearPoint;
     }},
    {[](const App& a) { return Is(a, "\x10"); }, PlayMusic},
    {[](const App& a) { return Is(a, "C") && a.loop.trackMode == TrackMode::kBlockDrag; },
     CentreBlock},
    {[](const App& a) { return Is(a, "C") && Idle(a); }, ToCentre},
    {[](const App& a) { return SlashOrBlank(a) && Idle(a); },
     [](App& a) -> Flow { return MenuNumberQuestion(a); }},
    {[](const App& a) { return Is(a, "g") && Idle(a); }, Grid},
    {[](const App& a) { return Is(a, "s") && Idle(a) && a.paths.pathKind == PathKind::kNone; },
     [](App& a) { return DrawingAlone(a, false); }},
    {[](const App& a) { return Is(a, "S") && Idle(a); },
     [](App& a) { return DrawingAlone(a, true); }},
    {[](const App& a) { return (Is(a, "u") || Is(a, "U")) && Idle(a); },
     [](App& a) { return StoreOnScreen(a, Is(a, "u") ? kGridScreen : kPageScreen); }},
    {[](const App& a) { return Is(a, "k") && a.loop.trackMode == TrackMode::kBlockDrag; },
     [](App& a) { return Then<Entry::kKeyPoint>(a, ToolCommand::kStampBlock); }},
    {[](const App& a) { return Is(a, "k") && !Idle(a); },
     [](App& a) -> Flow {
       // The block-drag row above takes "k" first, so this captures only in other tracking modes.
       CaptureToStore(a);
       return Entry::kClearPoint;
     }},
    {[](const App& a) { return Is(a, "[") || Is(a, "]"); },
     [](App& a) { return TurnAngle(a, (Is(a, "[") ? -1 : 1) * a.cursor.stepX / 50.0); }},
    {[](const App& a) { return Is(a, "}") || Is(a, "{"); },
     [](App& a) { return SnapAngle(a, Is(a, "}")); }},
    {[](const App& a) { return Is(a, "\n"); },
     [](App& a) { return Then<Entry::kRefreshPoint>(a, StorePosition); }},
    {[](const App& a) {
       // Ctrl-Z enlarges only while a transform waits for its frame.
       return Is(a, "\x1a") && a.transform.transformStep == TransformStep::kFrame;
     },
     [](App& a) { return Then<Entry::kDatePoint>(a, ToolCommand::kEnlargeFrame); }},
    {[](const App& a) { return SlashOrBlank(a) && a.paths.pathKey == "l"; }, NewStroke},
    {[](const App& a) { return Is(a, "\b") && a.paths.pathCount != 0; }, TakePointBack},
    {[](const App& a) { return SlashOrBlank(a) && a.paths.pathKey == "c"; }, PauseSketch},
    {[](const App& a) { return Is(a, kCrText) && a.paths.pathKey == "C"; }, ResumeSketch},
    {[](const App& a) { return Is(a, kCrText); }, [](App& a) -> Flow { return EnterAction(a); }},
    {[](const App& a) {
       return Is(a, "h") && a.loop.activeMenu == ToolMenu::kNone && a.screen.panelShown();
     },
     [](App& a) -> Flow {
       // On "h" with no menu and the panel shown, help opens at topic 0; any other "h" falls to
       // TogglePanel below.
       ShowHelp(a, 0);
       return Entry::kRefreshPoint;
     }},
    {[](const App& a) { return Is(a, "Q"); },
     [](App& a) -> Flow {
       // "Q" switches cursor acceleration.
       a.cursor.acceleration = !a.cursor.acceleration;
       return Entry::kDatePoint;
     }},
    {[](const App& a) { return Is(a, "H") || Is(a, "h") || Is(a, "?"); }, TogglePanel},
    {[](const App& a) { return Is(a, "("); }, [](App& a) { return ShiftPicture(a, -1); }},
    {[](const App& a) { return Is(a, ")"); }, [](App& a) { return ShiftPicture(a, 1); }},
    {[](const App& a) { return Is(a, "i"); },
     [](App& a) -> Flow {
       // Switches the vertical step divisor between 1 and 2; see StepDown.
       a.cursor.stepYFactor = a.cursor.stepYFactor % 2 + 1;
       return Entry::kStepPoint;
     }},
    {[](const App& a) { return Is(a, "$"); }, ScreenRatio},
}};

// Enter with no point pending: the last fill repeats, or the chosen menu acts at the cursor.
Flow RepeatOrMenuAction(App& app) {
  // The fills are checked before the menu action. A colour fill repeats only with no menu open; a
  // hatch fill first redraws the stored drawing; a tile fill follows. With no fill a menu acts at
  // the cursor; with neither the caller goes on at kClearPoint.
  const FillKind fill = app.fills.lastFill;
  if (app.loop.activeMenu == ToolMenu::kNone && fill == FillKind::kColour)
    return Then<Entry::kAfterCommand>(app, ToolCommand::kRepeatColourFill);
  if (fill == FillKind::kHatch) {
    RedrawFromStore(app);
    return Then<Entry::kAfterCommand>(app, ToolCommand::kHatchCore);
  }
  if (fill == FillKind::kTile) return Then<Entry::kAfterCommand>(app, ToolCommand::kTileFill);
  if (app.loop.activeMenu != ToolMenu::kNone) return ToolMenuAction(app);
  return kNextRows;
}

}  // namespace

Entry EnterAction(App& app) {
  // The checks go in this order: a spline takes the point, then a path with points. A path menu
  // with none opens the path menu and goes on testing.
  if (app.curves.figureStage == FigureStage::kSpline)
    return Then<Entry::kClearPoint>(app, ToolCommand::kAddSplinePoint).value();
  if (app.loop.activeMenu == ToolMenu::kPathsAndText) {
    if (app.paths.pathCount != 0)
      return Then<Entry::kClearPoint>(app, ToolCommand::kAddPathPoint).value();
    app.commands.Run(ToolCommand::kPathMenu, app);
  }
  const ScreenState& s = app.screen;
  // The panel occupies the left columns: below 128 with menuShown 0 and below 120 with 1.
  // PanelChoice may decline and let the fills follow.
  if (app.loop.activeMenu == ToolMenu::kNone && s.panelShown() &&
      app.cursor.cursorX < 128 - 8 * s.menuShown) {
    if (const Flow panel = PanelChoice(app)) return *panel;
  }
  // No row after Enter's own takes the key.
  return RepeatOrMenuAction(app).value_or(Entry::kClearPoint);
}

Entry DispatchKey(App& app) {
  // keyCode is set before any row tests, because the F1 to F8 row reads it: F1 opens menu 1 and F8
  // menu 8.
  app.loop.keyCode = ScanCodeOf(app.loop.commandKey);
  for (const KeyRow& row : kRows) {
    if (!row.matches(app)) continue;
    if (const Flow next = row.act(app)) return *next;
  }
  // A key no row ended, including unknown keys, goes on at kClearPoint.
  return Entry::kClearPoint;
}

}  // namespace tess
