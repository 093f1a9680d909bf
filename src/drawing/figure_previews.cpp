/*
 * FigurePreview picks a rubber figure by trackMode for each accepted cursor move, then calls
 * AcceptMove to commit the move. The polygon, path and rectangle previews erase the old shape in
 * the back colour. The drag preview undoes it with a second exclusive-or before the new shape is
 * drawn. The stamp and drag previews share imageBuffer with ClipBlockToScreen and
 * PlaceFloatingBlock: the buffer's first two words hold the visible width and height, while
 * blockWidth and blockHeight keep the full size. Slope and angle readouts go to status row 25,
 * column 23.
 */
#include "drawing/figure_previews.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "drawing/circles.h"
#include "drawing/curves.h"
#include "drawing/figures.h"
#include "platform/block_image.h"
#include "platform/keyboard.h"
#include "platform/number_format.h"
#include "platform/scan_codes.h"
#include "shell/cursor.h"
#include "shell/status_line.h"

namespace tess {

namespace {

constexpr int kStatusRow = 25;
constexpr int kReadoutColumn = 23;
constexpr int kDrawingRows = 192;
constexpr double kRefusalHz = 50;
constexpr double kRefusalTicks = 4;
// pathCount is clamped to 0..200 before it indexes pathX and pathY.
constexpr int kPathLimit = 200;

int Rounded(double v) {
  return RoundToInt(v);
}

void PreviewPolygon(App& app) {
  const CursorState& c = app.cursor;
  PreviewState& p = app.preview;
  DrawPolygon(app, c.blockX1, c.blockY1, p.polygonRadius, c.angle, app.colour.backColour);
  DrawPolygon(app, c.offsetX, c.offsetY, c.distance, c.newAngle, app.colour.drawColour);
  // The next move erases with this radius, at blockX1/blockY1 and the old angle, so the stored
  // radius must match what was just drawn.
  p.polygonRadius = Rounded(c.distance);
}

// The slope of the line from the reference point; a vertical one cannot be divided out.
void ShowSlope(App& app) {
  const CursorState& c = app.cursor;
  const int dx = c.newCursorX - c.refX;
  std::string shown = " Vert ";
  if (dx != 0) {
    // dy is scaled by screenRatio before atan, so the result lies between -90 and 90 degrees; e.g.
    // dx 10, dy 5 and ratio 2 give atan(1), about 45 degrees.
    const double a = std::atan(app.screen.screenRatio * (c.newCursorY - c.refY) / dx);
    shown = FormatPattern("###.##", a * kDegPerRadian);
  }
  WriteStatusAt(app, kStatusRow, kReadoutColumn, shown);
}

void PreviewPath(App& app) {
  const CursorState& c = app.cursor;
  Display& d = app.m.display;
  const auto i = static_cast<std::size_t>(std::clamp(app.paths.pathCount, 0, kPathLimit));
  // Erases the segment from the stored path point to the old cursor, then draws the new one from
  // the offset point to the new cursor.
  d.DrawLine(app.paths.pathX[i] % 1024, app.paths.pathY[i] % 1024, c.cursorX, Rounded(c.cursorY),
             app.colour.backColour);
  d.DrawLine(c.offsetX, Rounded(c.offsetY), c.newCursorX, Rounded(c.newCursorY),
             app.colour.drawColour);
  // The stored point keeps its masked high bits and takes the new offset, so the next move erases
  // from where this segment began.
  app.paths.pathX[i] = (app.paths.pathX[i] & 0x2C00) + c.offsetX;
  app.paths.pathY[i] = Rounded((app.paths.pathY[i] & 0x7C00) + c.offsetY);
  ShowSlope(app);
}

void PreviewFreehand(App& app) {
  const CursorState& c = app.cursor;
  // Nothing is erased first; the string joins the draw colour and the new cursor coordinates after
  // the letters c and m.
  app.m.display.RunTurtle("c" + NumberText(app.colour.drawColour) + "m" + NumberText(c.newCursorX) +
                          "," + NumberText(c.newCursorY));
}

// Upper-case R or S gives OR, lower case gives XOR, the two control characters give AND, and Alt+R
// or Alt+S gives replace. Any other key gives no mode: nothing is placed, but the move is still
// accepted.
std::optional<PlaceMode> StampMode(const std::string& key) {
  if (key == "R" || key == "S") return PlaceMode::kOr;
  if (key == "r" || key == "s") return PlaceMode::kXor;
  if (key == "\x12" || key == "\x13") return PlaceMode::kAnd;
  if (key == ExtendedKey(scan::kAltR) || key == ExtendedKey(scan::kAltS))
    return PlaceMode::kReplace;
  return std::nullopt;
}

// False when the block would pass the right edge or the drawing's last row.
bool PreviewStamp(App& app) {
  CursorState& c = app.cursor;
  const auto& image = app.store.imageBuffer;
  // Block width in screen pixels is the stored width times screenMode, halved; e.g. width 40 spans
  // 40 pixels in mode 2 and 20 in mode 1.
  const int width = app.screen.screenMode * image[0] / 2;
  // On refusal newCursor is reset to the current cursor, so the cursor stays put.
  if (c.newCursorX + width > app.screen.screenWidth || c.newCursorY + image[1] > kDrawingRows) {
    app.m.sound.PlayTone(kRefusalHz, kRefusalTicks);
    c.newCursorX = c.cursorX;
    c.newCursorY = c.cursorY;
    return false;
  }
  if (const auto mode = StampMode(app.loop.objectCommand)) {
    PlaceFloatingBlock(app, c.newCursorX, Rounded(c.newCursorY), *mode);
  }
  return true;
}

void PreviewDrag(App& app) {
  const CursorState& c = app.cursor;
  // The block is removed with the clip sizes it was placed with, and only then re-clipped for the
  // new position. Reversing these steps would XOR a differently sized block and leave debris.
  PlaceFloatingBlock(app, c.cursorX, Rounded(c.cursorY), PlaceMode::kXor);
  ClipBlockToScreen(app);
  PlaceFloatingBlock(app, c.newCursorX, Rounded(c.newCursorY), PlaceMode::kXor);
}

void PreviewRectangle(App& app) {
  const CursorState& c = app.cursor;
  Display& d = app.m.display;
  d.DrawLine(c.blockX1, Rounded(c.blockY1), c.cursorX, Rounded(c.cursorY), app.colour.backColour,
             BoxForm::kBox);
  d.DrawLine(c.offsetX, Rounded(c.offsetY), c.newCursorX, Rounded(c.newCursorY),
             app.colour.drawColour, BoxForm::kBox);
}

}  // namespace

void FigurePreview(App& app) {
  switch (app.loop.trackMode) {
    case TrackMode::kPolygon:
      PreviewPolygon(app);
      break;
    case TrackMode::kCircle:
      PreviewCircle(app);
      break;
    case TrackMode::kEllipse:
      PreviewEllipse(app);
      break;
    case TrackMode::kPath:
      PreviewPath(app);
      break;
    case TrackMode::kFreehand:
      PreviewFreehand(app);
      break;
    case TrackMode::kStamp:
      // A refused stamp returns here so AcceptMove is skipped.
      if (!PreviewStamp(app)) return;
      break;
    case TrackMode::kBlockDrag:
      PreviewDrag(app);
      break;
    case TrackMode::kRectangle:
      PreviewRectangle(app);
      break;
    case TrackMode::kSine:
      PreviewSine(app);
      break;
    case TrackMode::kArc:
      PreviewArc(app);
      break;
    case TrackMode::kCursor:
      PlaceCursor(app);
      return;
  }
  AcceptMove(app);
}

void ShowAngleAndPreview(App& app) {
  // Positive angles wrap below 360, e.g. 370.4 degrees rounds to 370 and shows 10; C++ % keeps a
  // negative angle negative.
  const int degrees = Rounded(app.cursor.newAngle * kDegPerRadian) % 360;
  WriteStatusAt(app, kStatusRow, kReadoutColumn, FormatPattern("####", degrees));
  FigurePreview(app);
}

void ClipBlockToScreen(App& app) {
  const CursorState& c = app.cursor;
  const PreviewState& p = app.preview;
  auto& image = app.store.imageBuffer;
  const int mode = app.screen.screenMode;
  const int width = app.screen.screenWidth;
  image[0] = static_cast<std::uint16_t>(p.blockWidth);
  image[1] = static_cast<std::uint16_t>(p.blockHeight);
  // The block spans mode*blockWidth/2 pixels. If it passes the last column, the width is cut to
  // the columns left, converted back to block units. E.g. screen width 320, mode 1, x 300,
  // blockWidth 80: 300+40 > 319, so the width becomes 2*20/1 = 40.
  if (c.newCursorX + mode * p.blockWidth / 2.0 > width - 1) {
    image[0] = static_cast<std::uint16_t>(Rounded(2.0 * (width - c.newCursorX) / mode));
  }
  // The height is cut so the last row is bottomLimit; e.g. y 180, height 30 and limit 191 give 12
  // rows.
  if (c.newCursorY + p.blockHeight > c.bottomLimit) {
    image[1] = static_cast<std::uint16_t>(Rounded(c.bottomLimit - c.newCursorY + 1));
  }
}

void PlaceFloatingBlock(App& app, int x, int y, PlaceMode mode) {
  // The rows of imageBuffer stay laid out at the block's full width.
  const auto& image = app.store.imageBuffer;
  // The larger of the two widths sets the row stride, so a narrowed image[0] never shortens how
  // the stored rows are read.
  const int rowBits = std::max<int>(app.preview.blockWidth, image[0]);
  app.m.display.PlaceBlock(x, y, BlockImage::FromWords(image, rowBits), mode);
}

}  // namespace tess
