/*
 * Runs the colour menu's replace commands on a rectangle, either at once over the area set by
 * ResetBlock or after marking. When marking, lastFill records the pending kind so that
 * FinishPendingReplace can run it once the second corner is set. Both replacements show the sample
 * strip and ask for a dither code. They then hand the marked corners to the display routine with a
 * callback that checks for an interrupt, and afterwards clear lastFill.
 */
#include "colour_blocks/pattern_replace.h"

#include <string>

#include "colour_blocks/dither.h"
#include "colour_blocks/fills.h"
#include "platform/number_format.h"
#include "shell/cursor.h"
#include "shell/menus.h"
#include "shell/prompts.h"

namespace tess {

namespace {

constexpr ToolMenu kMenu = ToolMenu::kColour;
constexpr int kReplaceItem = 5;

PixelRect MarkedRect(const App& app) {
  const CursorState& c = app.cursor;
  return {c.blockX1, RoundToInt(c.blockY1), c.blockX2, RoundToInt(c.blockY2)};
}

// Uses the low 4 bits only: colour 2 gives '2'.
char HexDigit(int v) {
  return "0123456789ABCDEF"[v & 15];
}

// A typed code; an empty answer is 0.
int CodeOf(const std::string& answer) {
  return RoundToInt(NumberValue(answer));
}

ColumnDone Interruptible(App& app) {
  // The callback holds app by reference, so it must not outlive app.
  return [&app] { CheckInterrupt(app); };
}

}  // namespace

Entry ReplaceWholeArea(App& app, bool pairs) {
  // ResetBlock sets the block corners that MarkedRect later reads.
  ResetBlock(app);
  return pairs ? ReplacePairs(app) : ReplacePixels(app);
}

Entry MarkReplace(App& app, bool pairs) {
  app.fills.lastFill = pairs ? FillKind::kPairReplace : FillKind::kPixelReplace;
  StartRectangle(app);
  return Entry::kClearPoint;
}

std::optional<Entry> FinishPendingReplace(App& app) {
  const FillKind pending = app.fills.lastFill;
  // Any other pending fill leaves the entry to the caller.
  if (pending != FillKind::kPixelReplace && pending != FillKind::kPairReplace) return std::nullopt;
  SetSecondCorner(app);
  return pending == FillKind::kPairReplace ? ReplacePairs(app) : ReplacePixels(app);
}

int AskDitherCode(App& app) {
  std::string answer = AskText(app, app.text.message(Message::kDitherCode));
  // Each "/" toggles the diagonal and asks again.
  for (; answer == "/"; answer = AskText(app, app.text.message(Message::kDitherCode)))
    ToggleDiagonal(app);
  const int code = CodeOf(answer);
  CancelPreview(app);
  ShowChosenItem(app, kMenu, kReplaceItem);
  return code;
}

Entry ReplacePixels(App& app) {
  const std::string answer = AskText(app, MenuItemText(app, kMenu, kReplaceItem) + " <0-3> [" +
                                              HexDigit(app.colour.drawColour) + "]");
  // An empty answer keeps the draw colour, which the prompt shows in brackets.
  const int target = answer.empty() ? app.colour.drawColour : CodeOf(answer);
  ShowSampleStrip(app);
  const DitherColours d = DitherOf(AskDitherCode(app));
  ReplacePixelsIn(app.m.display, MarkedRect(app), target, d, app.fills.diagonal,
                  Interruptible(app));
  app.fills.lastFill = FillKind::kNone;
  return Entry::kAfterCommand;
}

Entry ReplacePairs(App& app) {
  FillState& f = app.fills;
  ShowSampleStrip(app);
  std::string answer = AskText(app, app.text.message(Message::kPairCode));
  for (; answer == "/"; answer = AskText(app, app.text.message(Message::kPairCode))) {
    ToggleDiagonal(app);
    f.matchDiagonal = f.diagonal;
  }
  const int targetPair = CodeOf(answer);
  // Here "/" changes the dither's diagonal only; the matching side stays as chosen.
  const int match = f.matchDiagonal;
  const DitherColours d = DitherOf(AskDitherCode(app));
  // Restores the matching side after any "/" toggles inside AskDitherCode.
  f.matchDiagonal = match;
  ReplacePairsIn(app.m.display, MarkedRect(app), targetPair, d, f.diagonal, f.matchDiagonal,
                 Interruptible(app));
  app.fills.lastFill = FillKind::kNone;
  return Entry::kAfterCommand;
}

}  // namespace tess
