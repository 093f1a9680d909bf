/*
 * Does the colour, hatch and tile fills. Each one draws a barrier on row 192 so the flood stays in
 * the drawing rows, then floods the region at the cursor. Hatch and tile fills then exclusive-or
 * the stored drawing, so only the flooded pixels stay set, lay a mask or an AND of tiles over
 * them, and exclusive-or the stored drawing back in. app.fills carries the colours, lastFill (what
 * Enter repeats), the hatch code, the diagonal flags, the picked tile and the sample strip between
 * commands. Tile picking loads a sheet into imageBuffer and steps an exclusive-or frame over its
 * tiles.
 */
#include "colour_blocks/fills.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "colour_blocks/colour_bytes.h"
#include "colour_blocks/colour_model.h"
#include "colour_blocks/pattern_files.h"
#include "platform/keyboard.h"
#include "platform/number_format.h"
#include "platform/scan_codes.h"
#include "shell/cursor.h"
#include "shell/drawing_store.h"
#include "shell/prompts.h"
#include "shell/status_line.h"

namespace tess {

namespace {

// Just below the 192 drawing rows.
constexpr int kBarrierRow = 192;
constexpr int kScreenRows = 200;
constexpr int kQuarterRows = 96;
constexpr int kTileWidth = 40;  // pixels in mode 1; twice as many dots in mode 2
constexpr int kTileHeight = 24;
constexpr int kTileRows = 8;
constexpr int kTileColumns = 8;
constexpr int kDrawingRows = 192;
constexpr int kStripTop = 178;
constexpr int kStripSampleRow = 185;
constexpr int kStripBottom = 190;
constexpr int kStripWidth = 240;  // pixels in mode 1
constexpr std::size_t kStripCapacityBytes = 802;
constexpr std::size_t kSheetCapacityBytes = 18008;
constexpr int kFrameColour = 3;
using scan::kDown;
using scan::kLeft;
using scan::kRight;
using scan::kUp;
constexpr char kCtrlV[] = "\x16";

int CursorRow(const App& app) {
  return RoundToInt(app.cursor.cursorY);
}

int TileWidth(const App& app) {
  return kTileWidth * app.screen.screenMode;
}

// The stores hold the drawings of screens 1 and 2 only.
bool OnDrawingScreen(const App& app) {
  return app.screen.screenNumber == kGridScreen || app.screen.screenNumber == kPageScreen;
}

// Places a block image unless it would reach past the screen.
void PlaceIfFits(App& app, int x, int y, const BlockImage& image, PlaceMode mode) {
  Display& d = app.m.display;
  // A four-colour display packs two bits per pixel, so a block 80 bits wide covers 40 pixels.
  const int pixels = image.widthBits() / (d.highestColour() == 3 ? 2 : 1);
  // A block that would spill past the right edge or row 199 is dropped whole, not clipped.
  if (image.empty() || x + pixels > d.width() || y + image.height() > kScreenRows) return;
  d.PlaceBlock(x, y, image, mode);
}

// What imageBuffer holds, or nothing when its size words do not describe a block in it.
BlockImage BufferedImage(const App& app) {
  try {
    return BlockImage::FromWords(app.store.imageBuffer);
  } catch (const DosError&) {
    // An empty image makes PlaceIfFits skip the sheet rather than fail.
    return {};
  }
}

// Floods the region at the cursor so that every pixel of it changes.
void FloodRegionAtCursor(App& app) {
  Display& d = app.m.display;
  const int x = app.cursor.cursorX;
  const int y = CursorRow(app);
  FillBarrier(app, app.fills.borderColour);
  // The flood colour is 3 unless the pixel already is 3, in which case it is 0. Every pixel of the
  // region then changes, and IsolateRegion depends on that.
  d.FloodFill(x, y, d.ReadPoint(x, y) == 3 ? 0 : 3, app.fills.borderColour);
}

std::string PatternFileName(const App& app) {
  // When no sheet has been named, the leading string for the pattern sheet is used.
  return app.fills.patternFileName.empty() ? app.text.leadingString(Leading::kPatternSheet)
                                           : app.fills.patternFileName;
}

bool LoadSheet(App& app, const std::string& name) {
  auto sheet = ReadPatternFile(app.m.files, name, kSheetCapacityBytes);
  // When the read fails, imageBuffer keeps its old contents.
  if (!sheet) {
    app.m.sound.Beep();
    return false;
  }
  app.store.imageBuffer = std::move(*sheet);
  return true;
}

// Alt-F: a sheet named by the user becomes the pattern sheet (and the current block).
void LoadSheetFromPrompt(App& app) {
  const std::string typed = AskFileName(app, Extension::kBlock, PatternFileName(app));
  const std::string name = CompleteFileName(app, typed, Extension::kBlock);
  if (!LoadSheet(app, name)) return;
  app.fills.patternFileName = name;
  app.blocks.sheetLoaded = true;
  // The sheet's first two words become the captured width in bits and the height.
  app.preview.capturedWidthBits = app.store.imageBuffer[0];
  app.preview.capturedHeight = app.store.imageBuffer[1];
}

// The sheet on a clear screen with the selection frame kept for exclusive-or.
BlockImage ShowSheet(App& app) {
  Display& d = app.m.display;
  d.ClearScreen();
  // The outline is captured before the sheet is placed, so frame holds only the box.
  d.DrawLine(0, 0, TileWidth(app) - 1, kTileHeight - 1, kFrameColour, BoxForm::kBox);
  BlockImage frame = d.CaptureBlock(0, 0, TileWidth(app) - 1, kTileHeight - 1);
  PlaceIfFits(app, 0, 0, BufferedImage(app), PlaceMode::kReplace);
  app.loop.statusText =
      app.text.message(Message::kPress) + app.text.message(Message::kArrowsEnterOrEsc);
  ShowStatus(app);
  return frame;
}

struct Selection {
  int x = 0;
  int y = 0;
};

// Cursor keys move the selection a tile, wrapping with the absolute remainder.
bool MoveSelection(App& app, Selection& s, int code) {
  const int w = TileWidth(app);
  if (code == kDown)
    s.y += kTileHeight;
  else if (code == kUp)
    s.y -= kTileHeight;
  else if (code == kLeft)
    s.x -= w;
  else if (code == kRight)
    s.x += w;
  else
    return false;
  // For example, y = 168 moving down gives 192 % 192 = 0, and y = 0 moving up gives |−24 % 192| =
  // 24.
  s.y = std::abs(s.y % kDrawingRows);
  s.x = std::abs(s.x % app.screen.screenWidth);
  return true;
}

void RecolourSheet(App& app, const std::string& key) {
  VideoMemory& v = app.m.video;
  // v, V and Ctrl-V exclusive-or the drawing area with different byte masks, and S rotates
  // colours. Any other key changes nothing.
  if (key == "v") XorDrawingArea(v, 255);
  if (key == "V") XorDrawingArea(v, 85);
  if (key == kCtrlV) XorDrawingArea(v, 170);
  if (key == "S") RotateColoursAll(v);
}

// Steps the selection until Enter takes a tile (true) or Esc gives up (false).
bool PickTile(App& app, const BlockImage& frame) {
  Display& d = app.m.display;
  Selection s;
  for (;;) {
    // Drawing the frame before the key and again after it removes the frame, so the capture below
    // takes only sheet pixels.
    d.PlaceBlock(s.x, s.y, frame, PlaceMode::kXor);
    const std::string key = ReadCommandKey(app);
    d.PlaceBlock(s.x, s.y, frame, PlaceMode::kXor);
    if (key == kEscText) return false;
    if (key == kCrText) {
      app.fills.tile = d.CaptureBlock(s.x, s.y, s.x + TileWidth(app) - 1, s.y + kTileHeight - 1);
      return true;
    }
    // Keys that are not cursor moves are tried as recolouring keys.
    if (!MoveSelection(app, s, ScanCodeOf(key))) RecolourSheet(app, key);
  }
}

void LoadSampleStrip(App& app) {
  const auto words = ReadPatternFile(app.m.files, app.text.leadingString(Leading::kSampleStrip),
                                     kStripCapacityBytes);
  // A missing file or a strip that throws falls through to the beep. sampleStrip then stays empty,
  // so the next ShowSampleStrip reads it again.
  try {
    if (words) {
      app.fills.sampleStrip = BlockImage::FromWords(*words);
      return;
    }
  } catch (const DosError&) {
    // Size words that promise more than the file holds: a bad strip like any other.
  }
  app.m.sound.Beep();
}

}  // namespace

void FillBarrier(App& app, int colour) {
  ClearStatusLine(app);
  // During a quiet macro the status line is still cleared, but no barrier is drawn.
  if (app.macro.cursorQuiet()) return;
  app.m.display.DrawLine(0, kBarrierRow, app.screen.screenWidth - 1, kBarrierRow, colour);
}

void IsolateRegion(App& app) {
  Display& d = app.m.display;
  // Row 192 is cleared first, so the barrier does not survive the exclusive-or.
  d.DrawLine(0, kBarrierRow, app.screen.screenWidth - 1, kBarrierRow, 0);
  if (app.screen.screenNumber == kPageScreen) {
    d.PlaceBlock(0, 0, BlockImage::FromWords(app.store.pageImage), PlaceMode::kXor);
    return;
  }
  // Screen 1 is stored as four quarters: left and right halves at x = 160 × mode, top and bottom
  // bands at row 96. A second call restores the screen, since exclusive-or undoes itself.
  const int half = 160 * app.screen.screenMode;
  const auto& q = app.store.quarterImage;
  d.PlaceBlock(0, 0, BlockImage::FromWords(q[0]), PlaceMode::kXor);
  d.PlaceBlock(half, 0, BlockImage::FromWords(q[1]), PlaceMode::kXor);
  d.PlaceBlock(0, kQuarterRows, BlockImage::FromWords(q[2]), PlaceMode::kXor);
  d.PlaceBlock(half, kQuarterRows, BlockImage::FromWords(q[3]), PlaceMode::kXor);
}

Entry ColourFill(App& app, bool remember) {
  app.fills.fillColour = AskColour(app, Message::kFillColour);
  app.fills.borderColour = AskColour(app, Message::kBorder);
  // Only "P" changes what Enter repeats.
  if (remember) app.fills.lastFill = FillKind::kColour;
  RepeatColourFill(app);
  return Entry::kAfterCommand;
}

void RepeatColourFill(App& app) {
  EndPreview(app);
  const FillState& f = app.fills;
  FillBarrier(app, f.borderColour);
  app.m.display.FloodFill(app.cursor.cursorX, CursorRow(app), f.fillColour, f.borderColour);
  // The colour fill needs no isolating, so it only erases the barrier.
  app.m.display.DrawLine(0, kBarrierRow, app.screen.screenWidth - 1, kBarrierRow, 0);
}

Entry HatchFill(App& app) {
  FillState& f = app.fills;
  for (;;) {
    app.fills.lastFill = FillKind::kHatch;
    ShowSampleStrip(app);
    std::string answer = AskText(app, app.text.message(Message::kFillColour) + " [0]");
    // Each "/" switches between straight and diagonal samples and asks again.
    for (; answer == "/"; answer = AskText(app, app.text.message(Message::kFillColour) + " [0]"))
      ToggleDiagonal(app);
    const int code = RoundToInt(NumberValue(answer));
    // The drawing is redrawn first, which takes the sample strip away before the border is asked
    // for.
    RedrawFromStore(app);
    f.borderColour = AskColour(app, Message::kBorder);
    // A code outside 0-15 beeps and starts over, asking the border colour again as well.
    if (code >= 0 && code <= 15) {
      f.hatchCode = code;
      break;
    }
    app.m.sound.Beep();
  }
  HatchCore(app);
  return Entry::kAfterCommand;
}

void HatchCore(App& app) {
  // A hatch needs the stored drawing, which exists only for screens 1 and 2.
  if (!OnDrawingScreen(app)) return app.m.sound.Beep();
  const FillState& f = app.fills;
  const HatchMasks masks = HatchMasksFor(f.hatchCode, f.diagonal == 1);
  // The order is flood, isolate, mask, then isolate again to put back the pixels outside the
  // region.
  FloodRegionAtCursor(app);
  IsolateRegion(app);
  MaskDrawingArea(app.m.video, masks);
  IsolateRegion(app);
}

Entry TilePicker(App& app, bool loadSheet) {
  if (loadSheet) LoadSheetFromPrompt(app);
  app.fills.borderColour = AskColour(app, Message::kBorder);
  // On first use the default sheet is loaded. sheetLoaded is set whether or not the load succeeds.
  if (!app.blocks.sheetLoaded) {
    LoadSheet(app, PatternFileName(app));
    app.blocks.sheetLoaded = true;
  }
  const BlockImage frame = ShowSheet(app);
  if (!PickTile(app, frame)) {
    // Esc leaves the menu, and the point is discarded.
    app.loop.activeMenu = ToolMenu::kNone;
    return Entry::kDiscardPoint;
  }
  TileFill(app);
  return Entry::kAfterCommand;
}

void TileFill(App& app) {
  app.fills.lastFill = FillKind::kTile;
  // The redraw takes away the sheet that the picker showed.
  RedrawFromStore(app);
  if (!OnDrawingScreen(app) || app.fills.tile.empty()) return app.m.sound.Beep();
  FloodRegionAtCursor(app);
  IsolateRegion(app);
  const int w = TileWidth(app);
  // 8 × 8 tiles of (40 × mode) × 24 cover (320 × mode) × 192, which is the whole drawing area. The
  // AND keeps tile pixels only where the isolated region is set.
  for (int row = 0; row < kTileRows; ++row) {
    for (int col = 0; col < kTileColumns; ++col)
      PlaceIfFits(app, col * w, row * kTileHeight, app.fills.tile, PlaceMode::kAnd);
  }
  IsolateRegion(app);
}

void ShowSampleStrip(App& app) {
  // Both flags go back to diagonal every time, even when a quiet macro skips the drawing.
  app.fills.diagonal = 1;
  app.fills.matchDiagonal = 1;
  if (app.macro.statusQuiet()) return;
  if (app.fills.sampleStrip.empty()) LoadSampleStrip(app);
  PlaceIfFits(app, 0, kStripTop, app.fills.sampleStrip, PlaceMode::kReplace);
}

void ToggleDiagonal(App& app) {
  // Going back to diagonal redraws the strip, which sets diagonal to 1 again.
  if (app.fills.diagonal == 0) return ShowSampleStrip(app);
  app.fills.diagonal = 0;
  if (app.macro.cursorQuiet()) return;
  Display& d = app.m.display;
  // Row 185 of the strip is copied down to row 190, so each sample becomes straight columns.
  const int right = std::min(kStripWidth * app.screen.screenMode, d.width() - 1);
  const BlockImage row = d.CaptureBlock(0, kStripSampleRow, right, kStripSampleRow);
  for (int y = kStripSampleRow + 1; y <= kStripBottom; ++y)
    d.PlaceBlock(0, y, row, PlaceMode::kReplace);
}

}  // namespace tess
