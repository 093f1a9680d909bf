/*
 * Moves the cursor and the points it marks. Key handlers set newCursorX/newCursorY, or the anchor
 * offsets. The move functions wrap these around the screen edges and double the move while the
 * same key waits. They then either redraw the cursor or run the figure preview, and AcceptMove
 * commits the new values. Cursor shapes are block images in store.cursorImage and cursorImage2,
 * drawn by exclusive-or, so drawing one twice erases it. The file also scales coordinates on a
 * resolution switch, sets the step and orders the corners of a marked rectangle.
 */
#include "shell/cursor.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/block_image.h"
#include "platform/keyboard.h"
#include "platform/number_format.h"
#include "shell/app.h"
#include "shell/drawing_store.h"
#include "shell/status_line.h"

namespace tess {

namespace {

// Rows used for clipping a cursor shape; the drawing area covers only the upper 192 of them.
constexpr int kScreenRows = 200;
constexpr int kDrawingRows = 192;

// Fills an image store with a block image made of rows of "0"/"1" bits.
void SetBitRows(std::vector<std::uint16_t>& store, int bits, int repeat,
                std::initializer_list<std::string_view> rows) {
  // The rows are repeated `repeat` times, as when the crosshair repeats "1" 192 times for a
  // one-bit column 192 rows high.
  std::vector<std::string_view> all;
  for (int r = 0; r < repeat; ++r) all.insert(all.end(), rows.begin(), rows.end());
  const BlockImage image = BlockImage::FromBitRows(bits, all);
  // The store only grows, so a smaller shape leaves older words past its end.
  if (store.size() < image.WordCount()) store.resize(image.WordCount());
  image.WriteWords(store);
}

// Exclusive-or placement of a cursor image, clipped to the screen.
void XorShape(App& app, int x, int y, const std::vector<std::uint16_t>& image) {
  Display& d = app.m.display;
  const int pixelBits = d.mode() == kFourColourMode ? 2 : 1;
  // A 320-pixel screen in four-colour mode is 640 bits wide.
  const int screenBits = d.width() * pixelBits;
  // Nothing is drawn for an image without its two header words or for a start point off the
  // screen.
  if (image.size() < 2 || x < 0 || y < 0 || x >= d.width() || y >= kScreenRows) return;
  // The cursor may stand where its shape would reach past the right or bottom edge.
  BlockImage shape = BlockImage::FromWords(image);
  // At x 635 on a 640-wide two-colour screen only 5 bits are left, so a 12-bit shape is cropped to
  // 5.
  const int roomBits = screenBits - x * pixelBits;
  const int roomRows = kScreenRows - y;
  if (shape.widthBits() > roomBits || shape.height() > roomRows) {
    shape = shape.Crop(roomBits, roomRows);
  }
  if (!shape.empty()) d.PlaceBlock(x, y, shape, PlaceMode::kXor);
}

// Draws (or, drawn twice, erases) the cursor shape of the current style at a point.
void DrawCursorAt(App& app, int x, double yReal) {
  // cursorY is kept as a double, since vertical steps are fractional.
  const int y = RoundToInt(yReal);
  const int mode = app.screen.screenMode;
  const StoreState& st = app.store;
  switch (CursorStyleOf(app.cursor.cursorStyle)) {
    case CursorStyle::kArrow:
      // Within 7 pixels (times the mode) of the right edge, the first shape is drawn instead,
      // moved 5 (times the mode) to the left.
      if (x < app.screen.screenWidth - 7 * mode) {
        XorShape(app, x, y, st.cursorImage2);
      } else {
        XorShape(app, x - 5 * mode, y, st.cursorImage);
      }
      break;
    case CursorStyle::kCrosshair:
      // The horizontal line runs from x 0 on the cursor row, and the vertical one from row 0 at
      // the cursor column.
      XorShape(app, 0, y, st.cursorImage2);
      XorShape(app, x, 0, st.cursorImage);
      break;
    case CursorStyle::kDot:
      XorShape(app, x, y, st.cursorImage);
      break;
  }
}

// A vertical line one pixel wide and a horizontal line across the screen.
void LoadCrosshair(App& app) {
  StoreState& st = app.store;
  // The vertical line is one pixel wide: 1 bit in two-colour mode, 2 bits in four-colour mode.
  if (app.screen.screenMode == kTwoColourMode) {
    SetBitRows(st.cursorImage, 1, kDrawingRows, {"1"});
  } else {
    SetBitRows(st.cursorImage, 2, kDrawingRows, {"11"});
  }
  // 640 bits span the full width in either mode: 640 pixels of 1 bit or 320 pixels of 2 bits.
  const std::string line(640, '1');
  SetBitRows(st.cursorImage2, 640, 1, {line});
}

void WrapY(double& y, int bottomLimit) {
  // Past one edge the position jumps to the other edge, not by the overshoot: with bottomLimit
  // 191, y 195 becomes 0.
  if (y > bottomLimit) {
    y = 0;
  } else if (y < 0) {
    y = bottomLimit;
  }
}

void WrapX(int& x, int highest) {
  if (x > highest) {
    x = 0;
  } else if (x < 0) {
    x = highest;
  }
}

// A repeat of the key being handled already waits: the move doubles. Any
// other waiting key is taken out all the same and dropped.
bool RepeatWaiting(App& app) {
  // With acceleration off no key is taken out.
  if (!app.cursor.acceleration) return false;
  const std::string next = app.m.ReadKey();
  const int code = app.loop.keyCode;
  // A keyCode of 0 never counts as a repeat.
  return code != 0 && next == ExtendedKey(code);
}

void Accelerate(CursorState& c) {
  // Doubles the pending displacement: from cursorX 100 with new 104 it becomes 108. Each further
  // waiting repeat doubles it again, to 116.
  c.newCursorX = 2 * c.newCursorX - c.cursorX;
  c.newCursorY = 2 * c.newCursorY - c.cursorY;
}

// The cursor or the figure preview follows the requested position.
void PlaceOrPreview(App& app) {
  // Outside cursor tracking without a registered preview, the move is committed with nothing
  // drawn.
  if (app.loop.trackMode == TrackMode::kCursor) {
    PlaceCursor(app);
  } else if (app.commands.Has(ToolCommand::kPreviewFigure)) {
    app.commands.Run(ToolCommand::kPreviewFigure, app);
  } else {
    AcceptMove(app);
  }
}

void FinishMove(App& app) {
  ShowPosition(app);
  PlaceOrPreview(app);
}

void MoveWithWrap(App& app, bool vertical) {
  CursorState& c = app.cursor;
  // The right limit leaves cursorMargin pixels, 2 for a non-crosshair cursor in two-colour mode
  // and 1 otherwise.
  const int highestX = app.screen.screenWidth - c.cursorMargin;
  for (;;) {
    // Only a vertical move wraps y; MoveCursorX leaves it as it is.
    if (vertical) WrapY(c.newCursorY, c.bottomLimit);
    WrapX(c.newCursorX, highestX);
    if (!RepeatWaiting(app)) break;
    Accelerate(c);
  }
  FinishMove(app);
}

}  // namespace

void SetStep(App& app) {
  // Scales the vertical step to cover the same distance: stepX 4 with ratio 2 gives stepY 2.
  app.cursor.stepY = app.cursor.stepX / app.screen.screenRatio;
}

void StepToggle(App& app) {
  CursorState& c = app.cursor;
  // When lastStep is 1 the step stays 1.
  c.stepX = c.stepX == 1 ? c.lastStep : 1;
  SetStep(app);
}

void MoveCursor(App& app) {
  MoveWithWrap(app, true);
}

void MoveCursorX(App& app) {
  MoveWithWrap(app, false);
}

void MoveAnchor(App& app) {
  CursorState& c = app.cursor;
  const TrackMode track = app.loop.trackMode;
  // These figures are previewed from the cursor position alone; their anchor is neither wrapped
  // nor copied into ref.
  if (track == TrackMode::kPolygon || track == TrackMode::kCircle || track == TrackMode::kEllipse) {
    PlaceOrPreview(app);
    return;
  }
  WrapY(c.offsetY, c.bottomLimit);
  WrapX(c.offsetX, app.screen.screenWidth - 1);
  // The reference point follows the anchor, which DistanceToRef measures from.
  c.refX = c.offsetX;
  c.refY = c.offsetY;
  FinishMove(app);
}

void AcceptMove(App& app) {
  CursorState& c = app.cursor;
  c.cursorX = c.newCursorX;
  c.cursorY = c.newCursorY;
  // Block corner 1 follows the anchor offsets.
  c.blockX1 = c.offsetX;
  c.blockY1 = c.offsetY;
  c.angle = c.newAngle;
}

void PlaceCursor(App& app) {
  if (!app.macro.cursorQuiet()) {
    const CursorState& c = app.cursor;
    // Relies on the cursor showing at cursorX/cursorY: this draw erases it there before it is
    // drawn at the new point.
    DrawCursorAt(app, c.cursorX, c.cursorY);
    DrawCursorAt(app, c.newCursorX, c.newCursorY);
  }
  AcceptMove(app);
}

void ToggleCursor(App& app) {
  // One exclusive-or draw flips the cursor between shown and hidden.
  if (!app.macro.cursorQuiet()) DrawCursorAt(app, app.cursor.cursorX, app.cursor.cursorY);
  const bool crosshair = CursorStyleOf(app.cursor.cursorStyle) == CursorStyle::kCrosshair;
  // The margin is recomputed because the style or mode may have changed.
  app.cursor.cursorMargin = !crosshair && app.screen.screenMode == kTwoColourMode ? 2 : 1;
}

void LoadCursorShapes(App& app) {
  StoreState& st = app.store;
  switch (CursorStyleOf(app.cursor.cursorStyle)) {
    case CursorStyle::kArrow:
      SetBitRows(st.cursorImage, 12, 1,
                 {"111111111111", "000000001111", "000000110011", "000011000011", "001100000011",
                  "110000000011"});
      SetBitRows(st.cursorImage2, 12, 1,
                 {"111111111111", "111100000000", "110011000000", "110000110000", "110000001100",
                  "110000000011"});
      break;
    case CursorStyle::kCrosshair:
      LoadCrosshair(app);
      break;
    // The dot loads only cursorImage; cursorImage2 keeps its former shape.
    case CursorStyle::kDot:
      SetBitRows(st.cursorImage, 2, 1, {"11", "11"});
      break;
  }
}

void SwitchResolution(App& app) {
  CursorState& c = app.cursor;
  ScreenState& s = app.screen;
  app.colour.displayOverride = 0;
  // The screen is 320 wide in four-colour mode and 640 in two-colour mode. So the x coordinates,
  // unitScale and screenRatio double or halve, while y values stay.
  if (s.screenMode == kFourColourMode) {
    s.screenMode = kTwoColourMode;
    s.screenWidth = 640;
    LoadCursorShapes(app);
    s.unitScale *= 2;
    s.screenRatio *= 2;
    // 100 becomes 200 here, and 200 becomes 100 in the other direction.
    c.cursorX *= 2;
    c.refX *= 2;
    s.statusColumn = 41;
    // Set directly rather than through SetStep: half of stepX at 640 wide, equal to stepX at 320
    // wide.
    c.stepY = c.stepX * 0.5;
  } else {
    s.screenMode = kFourColourMode;
    s.screenWidth = 320;
    LoadCursorShapes(app);
    s.unitScale /= 2;
    s.screenRatio /= 2;
    c.cursorX = RoundToInt(c.cursorX / 2.0);
    c.refX = RoundToInt(c.refX / 2.0);
    s.statusColumn = 1;
    c.stepY = c.stepX;
  }
  // Only x is synced, so the next move starts from the scaled position.
  c.newCursorX = c.cursorX;
  app.m.display.SetScreenMode(s.screenMode);
}

double DistanceToRef(const App& app) {
  const CursorState& c = app.cursor;
  // Rows are turned into x units through screenRatio: dx 3 and dy 2 with ratio 2 give a distance
  // of 5.
  const double dy = (c.newCursorY - c.refY) * app.screen.screenRatio;
  return std::sqrt(std::pow(c.newCursorX - c.refX, 2) + dy * dy);
}

void ResetBlock(App& app) {
  CursorState& c = app.cursor;
  c.blockX1 = 0;
  c.blockY1 = 0;
  // The whole drawing area, 192 rows high.
  c.blockX2 = app.screen.screenWidth - 1;
  c.blockY2 = kDrawingRows - 1;
}

void SetAnchorAtCursor(App& app) {
  CursorState& c = app.cursor;
  c.blockX1 = c.refX = c.cursorX;
  c.blockY1 = c.refY = c.cursorY;
}

void StartRectangle(App& app) {
  app.loop.statusText += app.text.message(Message::kMarkSecondPoint);
  // Rectangle tracking is skipped when the macro keeps the cursor quiet; the anchor is still set.
  if (!app.macro.cursorQuiet()) app.loop.trackMode = TrackMode::kRectangle;
  ToggleCursor(app);
  SetAnchorAtCursor(app);
}

void SetSecondCorner(App& app) {
  CursorState& c = app.cursor;
  c.blockX2 = c.cursorX;
  c.blockY2 = c.cursorY;
  // Orders the corners so that X1 <= X2 and Y1 <= Y2: marks at (50,80) then (10,20) give
  // (10,20)-(50,80).
  if (c.blockY1 > c.blockY2) std::swap(c.blockY1, c.blockY2);
  if (c.blockX2 < c.blockX1) std::swap(c.blockX1, c.blockX2);
}

void EndPreview(App& app) {
  // A grid, a layer mark or a preview may lie over the drawing, and only a redraw from the store
  // clears them; otherwise hiding the cursor is enough.
  if (app.overlayGrid.gridKind != GridKind::kNone || app.grid.layerMark ||
      app.loop.trackMode != TrackMode::kCursor) {
    CancelPreview(app);
  } else {
    ToggleCursor(app);
  }
}

void CancelPreview(App& app) {
  app.loop.trackMode = TrackMode::kCursor;
  RedrawFromStore(app);
}

}  // namespace tess
