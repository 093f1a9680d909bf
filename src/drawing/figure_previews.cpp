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
#include "platform/keyboard.h"
#include "platform/number_format.h"
#include "shell/cursor.h"
#include "shell/status_line.h"

namespace tess {

namespace {

constexpr int kStatusRow = 25;
constexpr int kReadoutColumn = 23;
constexpr int kDrawingRows = 192;
constexpr double kRefusalHz = 50;
constexpr double kRefusalTicks = 4;
constexpr int kPathLimit = 200;

int Rounded(double v) {
  return RoundToInt(v);
}

void PreviewPolygon(App& app) {
  const CursorState& c = app.cursor;
  PreviewState& p = app.preview;
  DrawPolygon(app, c.blockX1, c.blockY1, p.polygonRadius, c.angle, app.colour.backColour);
  DrawPolygon(app, c.offsetX, c.offsetY, c.distance, c.newAngle, app.colour.drawColour);
  p.polygonRadius = Rounded(c.distance);
}

// The slope of the line from the reference point; a vertical one cannot be divided out.
void ShowSlope(App& app) {
  const CursorState& c = app.cursor;
  const int dx = c.newCursorX - c.refX;
  std::string shown = " Vert ";
  if (dx != 0) {
    const double a = std::atan(app.screen.screenRatio * (c.newCursorY - c.refY) / dx);
    shown = FormatPattern("###.##", a * kDegPerRadian);
  }
  WriteStatusAt(app, kStatusRow, kReadoutColumn, shown);
}

void PreviewPath(App& app) {
  const CursorState& c = app.cursor;
  ToolFlags& t = app.tools;
  Display& d = app.m.display;
  const auto i = static_cast<std::size_t>(std::clamp(t.pathCount, 0, kPathLimit));
  d.DrawLine(t.pathX[i] % 1024, t.pathY[i] % 1024, c.cursorX, Rounded(c.cursorY),
             app.colour.backColour);
  d.DrawLine(c.offsetX, Rounded(c.offsetY), c.newCursorX, Rounded(c.newCursorY),
             app.colour.drawColour);
  t.pathX[i] = (t.pathX[i] & 0x2C00) + c.offsetX;
  t.pathY[i] = Rounded((t.pathY[i] & 0x7C00) + c.offsetY);
  ShowSlope(app);
}

void PreviewFreehand(App& app) {
  const CursorState& c = app.cursor;
  app.m.display.RunTurtle("c" + NumberText(app.colour.drawColour) + "m" + NumberText(c.newCursorX) +
                          "," + NumberText(c.newCursorY));
}

std::optional<PlaceMode> StampMode(const std::string& key) {
  if (key == "R" || key == "S") return PlaceMode::kOr;
  if (key == "r" || key == "s") return PlaceMode::kXor;
  if (key == "\x12" || key == "\x13") return PlaceMode::kAnd;
  if (key == ExtendedKey(19) || key == ExtendedKey(31)) return PlaceMode::kReplace;
  return std::nullopt;
}

// False when the block would pass the right edge or the drawing's last row.
bool PreviewStamp(App& app) {
  CursorState& c = app.cursor;
  const auto& image = app.store.imageBuffer;
  const int width = app.screen.screenMode * image[0] / 2;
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

// Byte k of an image's byte stream (word 0 low byte first).
std::uint8_t ImageByte(const std::vector<std::uint16_t>& image, std::size_t k) {
  if (k / 2 >= image.size()) return 0;
  const std::uint16_t w = image[k / 2];
  return static_cast<std::uint8_t>(k % 2 == 0 ? w & 0xFF : w >> 8);
}

// The left and upper part of the block that its narrowed size fields describe.
std::vector<std::uint16_t> NarrowedCopy(const std::vector<std::uint16_t>& image, int fullBits) {
  const int bits = image[0];
  const int height = image[1];
  const std::size_t fullRow = static_cast<std::size_t>(fullBits + 7) / 8;
  const std::size_t row = static_cast<std::size_t>(bits + 7) / 8;
  std::vector<std::uint8_t> bytes;
  for (int r = 0; r < height; ++r) {
    for (std::size_t j = 0; j < row; ++j) bytes.push_back(ImageByte(image, 4 + r * fullRow + j));
    const int spare = static_cast<int>(row * 8) - bits;
    if (row > 0) bytes.back() = static_cast<std::uint8_t>(bytes.back() & (0xFFu << spare));
  }
  bytes.push_back(0);
  std::vector<std::uint16_t> out = {image[0], image[1]};
  for (std::size_t k = 0; k + 1 < bytes.size(); k += 2) {
    out.push_back(static_cast<std::uint16_t>(bytes[k] | (bytes[k + 1] << 8)));
  }
  return out;
}

}  // namespace

void FigurePreview(App& app) {
  switch (app.loop.trackMode) {
    case 1:
      PreviewPolygon(app);
      break;
    case 2:
      PreviewCircle(app);
      break;
    case 3:
      PreviewEllipse(app);
      break;
    case 4:
      PreviewPath(app);
      break;
    case 5:
      PreviewFreehand(app);
      break;
    case 6:
      if (!PreviewStamp(app)) return;
      break;
    case 7:
      PreviewDrag(app);
      break;
    case 8:
      PreviewRectangle(app);
      break;
    case 9:
      PreviewSine(app);
      break;
    case 10:
      PreviewArc(app);
      break;
    default:
      PlaceCursor(app);
      return;
  }
  AcceptMove(app);
}

void ShowAngleAndPreview(App& app) {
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
  if (c.newCursorX + mode * p.blockWidth / 2.0 > width - 1) {
    image[0] = static_cast<std::uint16_t>(Rounded(2.0 * (width - c.newCursorX) / mode));
  }
  if (c.newCursorY + p.blockHeight > c.bottomLimit) {
    image[1] = static_cast<std::uint16_t>(Rounded(c.bottomLimit - c.newCursorY + 1));
  }
}

void PlaceFloatingBlock(App& app, int x, int y, PlaceMode mode) {
  const auto& image = app.store.imageBuffer;
  const int fullBits = app.preview.blockWidth;
  if (fullBits <= image[0]) {
    app.m.display.PlaceBlock(x, y, image, mode);
    return;
  }
  app.m.display.PlaceBlock(x, y, NarrowedCopy(image, fullBits), mode);
}

}  // namespace tess
