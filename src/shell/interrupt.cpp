/*
 * Polls for one key between steps of a running command, without waiting: no key returns at once,
 * F10 changes the drawing colour, and Esc asks "Exit Function" on the status row. On y or Y a
 * playback-only run ends the program; otherwise AbandonCommand forgets the pending steps, stops
 * any macro, closes all files and throws Resume so the loop goes on after the command.
 * ClearPendingSteps is also used on its own to reset every step field to its none value.
 */
#include "shell/interrupt.h"

#include <string>

#include "platform/errors.h"
#include "platform/keyboard.h"
#include "platform/scan_codes.h"
#include "shell/app.h"
#include "shell/status_line.h"

namespace tess {

namespace {

constexpr int kStatusRow = 25;

// Never returns normally: everything a half-done command or macro left set is reset first, so the
// Resume lands at kAfterCommand on a quiet state.
void AbandonCommand(App& app) {
  ClearPendingSteps(app);
  app.blocks.blockShown = BlockShown::kNone;
  app.cursor.acceleration = app.cursor.savedAcceleration;
  app.m.files.CloseAll();
  app.macro.macroPlayLevel = PlayLevel::kNotPlaying;
  app.macro.macroRecording = false;
  app.macro.macroFileMode.clear();
  app.macro.macroReader.reset();
  throw Resume{Entry::kAfterCommand};
}

}  // namespace

void CheckInterrupt(App& app) {
  const std::string key = app.m.ReadKey();
  if (key.empty()) return;
  if (ScanCodeOf(key) == scan::kF10) {
    app.commands.Run(ToolCommand::kNextDrawColour, app);
    return;
  }
  if (key != kEscText) return;
  ClearStatusField(app);
  WriteFitted(app, kStatusRow, app.screen.statusColumn, "Exit Function(y/[n])");
  const std::string answer = WaitForKey(app);
  // Any other answer, Esc included, keeps the command running and only clears the question.
  if (answer != "y" && answer != "Y") {
    ClearStatusLine(app);
    return;
  }
  if (app.startup.playbackOnly()) throw ProgramExit{0};
  AbandonCommand(app);
}

void ClearPendingSteps(App& app) {
  app.fills.lastFill = FillKind::kNone;
  app.transform.transformStep = TransformStep::kNone;
  app.figures.shapeStep = ShapeStep::kNone;
  app.shade.shadeStep = ShadeStep::kNone;
  app.curves.figureStage = FigureStage::kNone;
  app.paths.pathKind = PathKind::kNone;
  app.paths.pathCount = 0;
  app.blocks.sheetLoaded = false;
  app.paths.pathKey.clear();
  app.loop.activeMenu = ToolMenu::kNone;
  app.loop.trackMode = TrackMode::kCursor;
}

}  // namespace tess
