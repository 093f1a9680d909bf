/*
 * Runs the shell's main cycle as a chain of entry points. Each function does one stage and returns
 * the Entry for the next, and RunEntry maps an Entry to its function. After a command, the
 * keep-or-discard question leads to Keep, which captures the screen into the store, or to Discard,
 * which redraws from the store. Both then pass through ObjectReset, Refresh, PassTop, StepPoint
 * and DatePoint to KeyPoint, where DispatchKey picks what follows the key read. RunCommandLoop
 * drives the chain, turning a Resume into a jump to its entry and a DosError into a HandleError
 * call on the next pass.
 */
#include "shell/command_loop.h"

#include <optional>
#include <string>

#include "platform/clock.h"
#include "platform/errors.h"
#include "platform/keyboard.h"
#include "platform/number_format.h"
#include "shell/cursor.h"
#include "shell/drawing_store.h"
#include "shell/error_handler.h"
#include "shell/key_map.h"
#include "shell/menus.h"
#include "shell/prompts.h"
#include "shell/status_line.h"

namespace tess {

namespace {

// Text row of the status line, and the lowest row a date may be written on.
constexpr int kStatusRow = 25;

// Drops whatever the command drew since the last capture by redrawing the current screen from its
// store.
Entry Discard(App& app) {
  app.loop.trackMode = TrackMode::kCursor;
  RedrawFromStore(app);
  return Entry::kObjectReset;
}

// The background colour is put back from savedBackColour before the capture, and the capture also
// counts toward the periodic workspace write for the grid and page screens.
Entry Keep(App& app) {
  app.loop.trackMode = TrackMode::kCursor;
  app.colour.backColour = app.colour.savedBackColour;
  CaptureToStore(app);
  return Entry::kObjectReset;
}

// Any object command other than "n", "N" or empty becomes "n" and marks the block as captured, so
// "p" turns into "n" while "N" stays as it is.
Entry ObjectReset(App& app) {
  std::string& command = app.loop.objectCommand;
  if (command != "n" && command != "N" && !command.empty()) {
    command = "n";
    app.blocks.blockShown = BlockShown::kCaptured;
  }
  return Entry::kRefreshPoint;
}

// Only sets statusText here; PassTop writes it to the status line.
Entry Refresh(App& app) {
  app.loop.statusText = app.text.message(Message::kMenusAndHelp);
  DrawOverlays(app);
  if (app.screen.panelShown()) {
    DrawMenuPanel(app);
  } else {
    LoadCursorShapes(app);
  }
  // The cursor is drawn by exclusive-or, so this single call shows it after the redraw.
  ToggleCursor(app);
  if (!app.macro.statusQuiet()) {
    ShowScreenLabel(app);
    ClearStatusField(app);
    // The screen label sits 20 columns right of where the status text starts.
    WriteStatusAt(app, kStatusRow, app.screen.statusColumn + 20, "SC" + app.screen.screenLabel);
  }
  return Entry::kPassTop;
}

// Also the fallback for any Entry that RunEntry does not handle.
Entry Clear(App& app) {
  if (!app.macro.statusQuiet()) ClearStatusField(app);
  return Entry::kPassTop;
}

Entry PassTop(App& app) {
  app.commands.Run(ToolCommand::kApplyColours, app);
  UpdateCoordFormat(app);
  // Four-colour mode leaves room for 28 characters, other modes for 38, so a 50-character message
  // shows only its first 28 in four-colour mode; a shorter text is written whole.
  const std::size_t width = app.screen.screenMode == kFourColourMode ? 28 : 38;
  WriteStatusAt(app, kStatusRow, app.screen.statusColumn, app.loop.statusText.substr(0, width));
  return Entry::kStepPoint;
}

Entry StepPoint(App& app) {
  ShowStep(app);
  ShowColours(app);
  return Entry::kDatePoint;
}

// The date goes only where the text screen can show it.
void WriteDate(App& app) {
  const int pos = app.screen.datePosition;
  // datePosition packs the row in its low 7 bits and the column above them: 3205 gives row 5,
  // column 25.
  const int row = pos % 128;
  const int col = pos / 128;
  Display& d = app.m.display;
  if (row < 1 || row > kStatusRow || col < 1 || col > d.columns()) return;
  d.MoveTextCursor(row, col);
  // Cut to the columns left on the row: at column 70 of 80, at most 11 characters.
  d.WriteText(DateText(app.m.clock()).substr(0, d.columns() - col + 1));
}

Entry DatePoint(App& app) {
  // The block's first corner becomes the anchor offset before the next key is read.
  app.cursor.offsetX = app.cursor.blockX1;
  app.cursor.offsetY = app.cursor.blockY1;
  if (app.screen.datePosition != 0) WriteDate(app);
  IdleTask(app);
  return Entry::kKeyPoint;
}

Entry KeyPoint(App& app) {
  // The flag is true only while the key read blocks; both catch handlers in RunCommandLoop clear
  // it too, in case the read is left by an exception.
  app.loop.waitingForCommand = true;
  ReadCommandKey(app);
  app.loop.waitingForCommand = false;
  app.loop.pixelColourShown = false;
  app.loop.keyCode = ScanCodeOf(app.loop.commandKey);
  return DispatchKey(app);
}

// The keep-or-discard question; any key but a yes or a no asks again.
Entry AfterCommand(App& app) {
  app.loop.activeMenu = ToolMenu::kNone;
  ClearStatusLine(app);
  // A nonzero autoKeep keeps the result without asking.
  if (app.loop.autoKeep != 0) return Entry::kKeepPoint;
  const StoreState& st = app.store;
  for (;;) {
    const std::string key =
        ShowAndWait(app, app.text.message(Message::kKeep) + app.text.message(Message::kYesNo) +
                             std::string(8, ' ') + "Update in" +
                             NumberText(st.updateEvery - st.updateCount - 1));
    // Enter counts as yes.
    if (key == kCrText || key == "y" || key == "Y") return Entry::kKeepPoint;
    if (key == "n" || key == "N") return Entry::kDiscardPoint;
  }
}

}  // namespace

// An Entry the switch does not handle yields kClearPoint.
Entry RunEntry(App& app, Entry entry) {
  switch (entry) {
    case Entry::kAfterCommand:
      return AfterCommand(app);
    case Entry::kKeepPoint:
      return Keep(app);
    case Entry::kDiscardPoint:
      return Discard(app);
    case Entry::kObjectReset:
      return ObjectReset(app);
    case Entry::kRefreshPoint:
      return Refresh(app);
    case Entry::kClearPoint:
      return Clear(app);
    case Entry::kPassTop:
      return PassTop(app);
    case Entry::kStepPoint:
      return StepPoint(app);
    case Entry::kDatePoint:
      return DatePoint(app);
    case Entry::kKeyPoint:
      return KeyPoint(app);
  }
  return Entry::kClearPoint;
}

// Has no normal exit; only an exception other than Resume or DosError leaves it.
void RunCommandLoop(App& app, Entry start) {
  Entry entry = start;
  std::optional<DosError> pending;
  for (;;) {
    try {
      // An error raised while one is being handled is handled as a new one.
      if (pending) {
        // The error is copied and the slot emptied before HandleError runs, so a DosError raised
        // inside the handler is stored as the new pending error rather than the old one being
        // handled again.
        const DosError error = *pending;
        pending.reset();
        entry = HandleError(app, error);
      } else {
        entry = RunEntry(app, entry);
      }
    } catch (const Resume& resume) {
      app.loop.waitingForCommand = false;
      // A Resume carries the entry point where the loop goes on.
      entry = resume.entry;
    } catch (const DosError& error) {
      app.loop.waitingForCommand = false;
      pending = error;
    }
  }
}

}  // namespace tess
