/*
 * Runs the block menu: marking a rectangle and capturing it into the image buffer, cutting,
 * erasing, floating the buffer at the cursor, placing or stamping it, clearing a circle and
 * shifting rows. BlockMenu checks blocks.blockShown first. A pending mark finishes through
 * SecondCorner and Capture, and a pending circle finishes through ClearCircle. Otherwise it reads
 * keys until MenuKey gives an entry. Words 0 and 1 of the image buffer hold the width in bits and
 * the height. RestoreFullBlock rewrites them from preview.capturedWidthBits and capturedHeight, so
 * those two must be set first. Floating copies are drawn by exclusive-or, so a second draw at the
 * same place removes them.
 */
#include "colour_blocks/block_commands.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "colour_blocks/block_files.h"
#include "colour_blocks/block_keys.h"
#include "colour_blocks/block_words.h"
#include "drawing/circles.h"
#include "drawing/figure_previews.h"
#include "platform/number_format.h"
#include "shell/cursor.h"
#include "shell/drawing_store.h"
#include "shell/menus.h"
#include "shell/prompts.h"
#include "shell/status_line.h"

namespace tess {

namespace {

using namespace block_keys;
using namespace scan;

constexpr ToolMenu kMenu = ToolMenu::kBlocks;
// Items of menu 7 whose text SetStatus puts on the status line.
constexpr int kMoveItem = 5;
constexpr int kStampItem = 7;
constexpr int kRepeatItem = 8;
// The last pixel row that ShiftRows moves.
constexpr int kBottomRow = 199;
// The colour EraseRectangle fills with.
constexpr int kPaper = 0;

std::vector<std::uint16_t>& Buffer(App& app) {
  return app.store.imageBuffer;
}

int CursorRow(const App& app) {
  return RoundToInt(app.cursor.cursorY);
}

void RequestCursorHere(App& app) {
  app.cursor.newCursorX = app.cursor.cursorX;
  app.cursor.newCursorY = app.cursor.cursorY;
}

// Sets both the current and the requested position, so no cursor move is left pending.
void MoveCursorTo(App& app, int x, double y) {
  CursorState& c = app.cursor;
  c.cursorX = c.newCursorX = x;
  c.cursorY = c.newCursorY = y;
}

// The floating copy at the cursor, clipped to the screen, by exclusive-or.
void ShowFloatingCopy(App& app) {
  RequestCursorHere(app);
  ClipBlockToScreen(app);
  PlaceFloatingBlock(app, app.cursor.cursorX, CursorRow(app), PlaceMode::kXor);
}

void SetStatus(App& app, int item) {
  app.loop.statusText = MenuItemText(app, kMenu, item);
}

// Ends a placement or a run of stamps: the header and preview sizes return to the full block, and
// the next Place removes the floating copy again.
Entry FinishPlacement(App& app) {
  RestoreFullBlock(app);
  app.blocks.stampContinues = false;
  return Entry::kAfterCommand;
}

// The stamp and repeat keys: after placing, these keep the block floating for further placements
// instead of finishing.
bool IsStampKey(const std::string& k) {
  return k == "s" || k == "S" || k == kCtrlS || IsAlt(k, kAltS) || k == "r" || k == "R" ||
         k == kCtrlR || IsAlt(k, kAltR);
}

Entry Place(App& app) {
  const std::string& key = app.loop.objectCommand;
  // The floating copy is removed before placing, unless the key is "e" or a stamp run goes on.
  // While it is dragged with no overlay grid or layer mark, a second exclusive-or at the cursor
  // clears it. Otherwise the screen is redrawn from the store.
  if (key != "e" && !app.blocks.stampContinues) {
    if (app.overlayGrid.gridKind == GridKind::kNone && !app.grid.layerMark &&
        app.loop.trackMode == TrackMode::kBlockDrag) {
      ShowFloatingCopy(app);
    } else {
      RedrawFromStore(app);
    }
  }
  RestoreFullBlock(app);
  RequestCursorHere(app);
  ClipBlockToScreen(app);
  // Each key that reaches here maps to a mode in PlaceModeOf; a key with none would place nothing.
  if (const auto mode = PlaceModeOf(key)) {
    PlaceFloatingBlock(app, app.cursor.cursorX, CursorRow(app), *mode);
  }
  if (!IsStampKey(key)) return FinishPlacement(app);
  // Each stamp is checked and placed at the block's full size.
  RestoreFullBlock(app);
  // With stampContinues set, the next Place skips the removal step, so this placement stays in the
  // drawing.
  app.blocks.stampContinues = true;
  app.loop.trackMode = TrackMode::kStamp;
  return Entry::kClearPoint;
}

// Copies the rectangle blockX1..blockX2 by blockY1..blockY2 into imageBuffer, header first. The
// preview takes its sizes from that header before RestoreFullBlock runs.
Entry Capture(App& app) {
  CursorState& c = app.cursor;
  auto& image = Buffer(app);
  app.m.display.CaptureBlock(c.blockX1, RoundToInt(c.blockY1), c.blockX2, RoundToInt(c.blockY2))
      .WriteWords(image);
  app.loop.activeMenu = ToolMenu::kNone;
  app.blocks.savedBlockShown = app.blocks.blockShown;
  MoveCursorTo(app, c.blockX1, c.blockY1);
  app.preview.capturedWidthBits = image[0];
  app.preview.capturedHeight = image[1];
  RestoreFullBlock(app);
  // A repeat list held only in the buffer is dropped when it has fewer free words than the new
  // image uses.
  if (app.transform.repeatKind == kListInBufferOnly && app.transform.listFree < ImageWords(image)) {
    app.transform.repeatKind = kNothingToRepeat;
  }
  const std::string& key = app.loop.objectCommand;
  // "C" goes straight on to saving the captured block.
  if (key == "C") return SaveBlock(app);
  // Plain copy ("c"): the screen is left as it was.
  if (key != "e" && key != "E") return Entry::kObjectReset;
  // Exclusive-or of the captured pixels over themselves sets them to 0, which cuts the block out
  // of the screen. "e" stops there; "E" also stores the screen and floats the block.
  app.m.display.PlaceBlock(c.blockX1, RoundToInt(c.blockY1), BlockImage::FromWords(image),
                           PlaceMode::kXor);
  if (key != "E") return Entry::kAfterCommand;
  CaptureToStore(app);
  return AttachBlock(app);
}

// Alt-E: the marked rectangle is filled with colour 0.
Entry EraseRectangle(App& app) {
  CursorState& c = app.cursor;
  app.m.display.DrawLine(c.blockX1, RoundToInt(c.blockY1), c.blockX2, RoundToInt(c.blockY2), kPaper,
                         BoxForm::kFilledBox);
  MoveCursorTo(app, c.blockX1, c.blockY1);
  // Marking changed blockShown, so the value saved by the last capture or circle start comes back.
  app.blocks.blockShown = app.blocks.savedBlockShown;
  return Entry::kAfterCommand;
}

Entry SecondCorner(App& app) {
  // Set before the capture so that Capture saves it as savedBlockShown.
  app.blocks.blockShown = BlockShown::kCaptured;
  CancelPreview(app);
  SetSecondCorner(app);
  if (IsAlt(app.loop.objectCommand, kAltE)) return EraseRectangle(app);
  return Capture(app);
}

Entry ClearCircle(App& app) {
  const CursorState& c = app.cursor;
  // Put back before drawing, since StartCircleClearing replaced it with kCirclePending.
  app.blocks.blockShown = app.blocks.savedBlockShown;
  EndPreview(app);
  Display& d = app.m.display;
  const int x = c.offsetX;
  const int y = RoundToInt(c.offsetY);
  const double ratio = CircleRatio(app);
  // A circle of radius distance around offsetX, offsetY, drawn and filled twice. The pass in
  // colour 3 makes the inside one colour, so the pass in colour 0 is not stopped by parts already
  // at 0. Disc and ring both end at 0.
  for (const int colour : {3, 0}) {
    d.DrawEllipse(x, y, c.distance, colour, 0, kTwoPi, ratio);
    d.FloodFill(x, y, colour, colour);
  }
  return Entry::kAfterCommand;
}

// Rows from the cursor row down move by the horizontal step: down opens a gap of
// blank rows at the cursor row, up closes one over the rows above.
Entry ShiftRows(App& app, int direction) {
  RedrawFromStore(app);
  Display& d = app.m.display;
  // The status strip is drawn back at row 192 before the rows are captured.
  if (!app.store.statusImage.empty())
    d.PlaceBlock(0, 192, BlockImage::FromWords(app.store.statusImage), PlaceMode::kReplace);
  const int s = app.cursor.stepX;
  const int y = CursorRow(app);
  const int right = app.screen.screenWidth - 1;
  // Going down, the last s rows would move past row 199, so the capture stops s rows short. With s
  // = 8 and the cursor on row 100, rows 100..191 move to 108..199. Going up, rows 100..199 move to
  // 92..191.
  const int bottom = direction > 0 ? kBottomRow - s : kBottomRow;
  const int target = y + direction * s;
  // A zero step, a cursor row below the range or a target above row 0 only beeps.
  if (s < 1 || y > bottom || target < 0) {
    app.m.sound.Beep();
    return Entry::kClearPoint;
  }
  // A scratch image of its own, so the current block survives.
  const BlockImage rows = d.CaptureBlock(0, y, right, bottom);
  // Exclusive-or of the rows over themselves blanks them; the replace then writes them at the
  // shifted row.
  d.PlaceBlock(0, y, rows, PlaceMode::kXor);
  d.PlaceBlock(0, target, rows, PlaceMode::kReplace);
  // The strip is captured again, because the shift may have moved it.
  CaptureStatusStrip(app);
  return Entry::kAfterCommand;
}

// Ctrl-C: a copy of the current block's size, taken at the cursor.
Entry CopySameSize(App& app) {
  CursorState& c = app.cursor;
  // Width in pixels from the width in bits. Mode 1 (two bits a pixel) with 40 bits gives 20; mode
  // 2 gives 40.
  const int width = app.screen.screenMode * app.preview.capturedWidthBits / 2;
  const int height = app.preview.capturedHeight;
  if (width < 1 || height < 1) return Entry::kClearPoint;
  EndPreview(app);
  SetAnchorAtCursor(app);
  // The far corner is clamped to the screen's right edge and to bottomLimit.
  c.blockX2 = std::min(c.cursorX + width - 1, app.screen.screenWidth - 1);
  c.blockY2 = std::min(CursorRow(app) + height - 1, c.bottomLimit);
  return Capture(app);
}

Entry FloatAtCursor(App& app) {
  SetStatus(app, kMoveItem);
  app.blocks.blockShown = BlockShown::kFloating;
  app.loop.trackMode = TrackMode::kBlockDrag;
  RestoreFullBlock(app);
  ToggleCursor(app);
  ShowFloatingCopy(app);
  return Entry::kClearPoint;
}

Entry StartMarking(App& app) {
  app.blocks.blockShown = BlockShown::kMarking;
  app.blocks.sheetLoaded = false;
  app.loop.statusText.clear();
  StartRectangle(app);
  return Entry::kClearPoint;
}

Entry StartCircleClearing(App& app) {
  app.blocks.savedBlockShown = app.blocks.blockShown;
  app.blocks.blockShown = BlockShown::kCirclePending;
  app.loop.trackMode = TrackMode::kCircle;
  MarkCentre(app);
  app.loop.statusText = "Enclose area with circle";
  return Entry::kClearPoint;
}

Entry Stamp(App& app, int item) {
  SetStatus(app, item);
  app.loop.trackMode = TrackMode::kStamp;
  app.blocks.blockShown = BlockShown::kStamping;
  // Repeat sets the cursor steps to the block's size, so each step lands next to the last copy.
  // Width follows the same rule as in CopySameSize, and both steps are at least 1.
  if (item == kRepeatItem) {
    const auto& image = Buffer(app);
    app.cursor.stepX = std::max(1, RoundToInt(app.screen.screenMode * image[0] * 0.5));
    app.cursor.stepY = std::max<int>(1, image[1]);
  }
  return Place(app);
}

// Keys that need a block; none when the key asks for another one.
std::optional<Entry> BlockKey(App& app, const std::string& key) {
  if (key == "a") return FloatAtCursor(app);
  if (key == "s" || key == "S" || key == kCtrlS || IsAlt(key, kAltS)) return Stamp(app, kStampItem);
  if (key == "r" || key == "R" || key == kCtrlR || IsAlt(key, kAltR))
    return Stamp(app, kRepeatItem);
  // Single placements; the key chosen picks the combining mode in Place.
  if (key == "m" || key == "M" || key == kEnter || IsAlt(key, kAltM)) {
    app.blocks.blockShown = BlockShown::kCaptured;
    return Place(app);
  }
  if (key == kCtrlC) return CopySameSize(app);
  return std::nullopt;
}

Entry LoadAndPlace(App& app, const std::string& key) {
  if (!LoadBlock(app)) return Entry::kClearPoint;
  // On the block screen, LoadBlock has already done all there is.
  if (app.screen.screenNumber == kBlockScreen) return Entry::kObjectReset;
  if (key == "o") {
    app.loop.objectCommand = "a";
    ToggleCursor(app);
    return FloatAtCursor(app);
  }
  // Any other load key places the block at once by replace. stampContinues skips the removal step
  // in Place, since no floating copy is shown yet.
  app.loop.objectCommand = ExtendedKey(kAltM);
  app.blocks.stampContinues = true;
  app.blocks.blockShown = BlockShown::kCaptured;
  return Place(app);
}

std::optional<Entry> MenuKey(App& app, std::string key) {
  // On the block screen "e" erases the marked rectangle instead of cutting it.
  if (key == "e" && app.screen.screenNumber == kBlockScreen) key = ExtendedKey(kAltE);
  app.loop.objectCommand = key;
  if (key == "l") return ShiftRows(app, 1);
  if (IsAlt(key, kAltL)) return ShiftRows(app, -1);
  if (key == "e" || key == "E" || key == "c" || key == "C" || IsAlt(key, kAltE)) {
    return StartMarking(app);
  }
  if (key == kCtrlE) return StartCircleClearing(app);
  if (key == "o" || key == "O") return LoadAndPlace(app, key);
  // Block keys are ignored until a block exists; the menu then reads another key.
  if (app.blocks.blockShown == BlockShown::kNone) return std::nullopt;
  return BlockKey(app, key);
}

}  // namespace

void RestoreFullBlock(App& app) {
  // Header words come from the preview's captured sizes, so callers set those first, as Capture,
  // AttachBlock and LoadBlock do.
  auto& image = Buffer(app);
  PreviewState& p = app.preview;
  image[0] = static_cast<std::uint16_t>(p.capturedWidthBits);
  image[1] = static_cast<std::uint16_t>(p.capturedHeight);
  p.blockWidth = p.capturedWidthBits;
  p.blockHeight = p.capturedHeight;
}

Entry AttachBlock(App& app) {
  const auto& image = Buffer(app);
  // The sizes are read from the buffer's own header, since a capture or load may have just filled
  // it.
  app.preview.capturedWidthBits = image[0];
  app.preview.capturedHeight = image[1];
  RestoreFullBlock(app);
  app.loop.trackMode = TrackMode::kBlockDrag;
  app.blocks.blockShown = BlockShown::kCaptured;
  app.loop.activeMenu = kMenu;
  app.loop.statusText = app.text.message(Message::kMoveBlock);
  ShowFloatingCopy(app);
  return Entry::kClearPoint;
}

Entry BlockMenu(App& app) {
  // The second press after a mark or circle start completes it before any key is read.
  if (app.blocks.blockShown == BlockShown::kMarking) return SecondCorner(app);
  if (app.blocks.blockShown == BlockShown::kCirclePending) return ClearCircle(app);
  for (;;) {
    // Set again on each pass, because the commands run by MenuKey may change it.
    app.loop.activeMenu = kMenu;
    if (const auto next = MenuKey(app, MenuSelect(app))) return *next;
  }
}

void StampFloatingBlock(App& app) {
  // The store takes the screen with the floating copy in it; then the block is drawn once more by
  // exclusive-or at the cursor.
  CaptureToStore(app);
  PlaceFloatingBlock(app, app.cursor.cursorX, CursorRow(app), PlaceMode::kXor);
}

void GrowBlockPreview(App& app) {
  // Placements never keep a narrowed size here, so the preview comes back whole.
  if (app.loop.trackMode != TrackMode::kBlockDrag) return;
  // Exclusive-or at the size now shown clears the current copy before the full size is restored
  // and drawn again.
  PlaceFloatingBlock(app, app.cursor.cursorX, CursorRow(app), PlaceMode::kXor);
  RestoreFullBlock(app);
  ShowFloatingCopy(app);
}

}  // namespace tess
