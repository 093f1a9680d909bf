/*
 * Runs tool menu 2 as a two-step state machine. FigureMenu first checks shapeStep; if a command is
 * pending, its finishing handler runs. Otherwise it reads menu keys until StartCommand starts a
 * command, which sets shapeStep and keeps the key in figureKey. The finishing handlers clear
 * shapeStep, fix the second corner or take radius and angle from the cursor, remove the preview
 * and draw with the pen offsets. The upper-case R and S variants draw on a cleared screen and hand
 * the result to CaptureAsBlock, which makes it the current block.
 */
#include "drawing/figures.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "colour_blocks/arrows.h"
#include "drawing/pen_offsets.h"
#include "platform/keyboard.h"
#include "platform/number_format.h"
#include "platform/scan_codes.h"
#include "shell/cursor.h"
#include "shell/drawing_store.h"
#include "shell/menus.h"
#include "shell/prompts.h"

namespace tess {

namespace {

using scan::kAltA;
using scan::kAltR;
constexpr ToolMenu kMenu = ToolMenu::kFigures;
constexpr ToolMenu kSpacingMenu = ToolMenu::kStippleDots;
constexpr int kOutlineLine = 6;
// Marked rows are clipped to this row, while columns are clipped to the screen width.
constexpr int kLowestRow = 199;
constexpr long long kSidesBetweenChecks = 4096;

using Step = ShapeStep;

int Rounded(double v) {
  return RoundToInt(v);
}

void StartPolygon(App& app) {
  app.figures.shapeStep = Step::kPolygon;
  app.preview.polygonRadius = 0;
  app.loop.trackMode = TrackMode::kPolygon;
  ToggleCursor(app);
  SetAnchorAtCursor(app);
  // An answer worth 0 gives 3 sides. A fractional count is kept: DrawPolygon rounds the number of
  // edges but uses the exact value for the angle step.
  const double sides =
      NumberValue(AskText(app, app.text.message(Message::kNumberOf) + "sides [3]"));
  app.preview.polygonSides = sides == 0 ? 3 : sides;
  app.loop.statusText = app.text.message(Message::kSizeThenKey);
}

void StartMarking(App& app, Step step) {
  app.figures.shapeStep = step;
  app.loop.statusText.clear();
  StartRectangle(app);
}

// The command a menu key starts, if any; the key is kept to pick the variant later.
std::optional<Entry> StartCommand(App& app, const std::string& key) {
  if (key == "p") {
    StartPolygon(app);
  } else if (key == "r" || key == "R" || key == ExtendedKey(kAltR)) {
    app.loop.trackMode = TrackMode::kRectangle;
    StartMarking(app, Step::kRectangle);
  } else if (key == "s" || key == "S") {
    StartMarking(app, Step::kStipple);
  } else if (key == "o") {
    StartMarking(app, Step::kOutline);
  } else if (key == "a" || key == ExtendedKey(kAltA)) {
    // Arrows take over at once, without setting figureKey or shapeStep; the flag is true for
    // Alt+A.
    return ArrowCommand(app, key != "a");
  } else {
    // Any other key starts nothing, so FigureMenu reads another key.
    return std::nullopt;
  }
  // BoxCommand and StippleCommand read this key later to choose the R, S or Alt+R variant.
  app.figures.figureKey = key;
  return Entry::kClearPoint;
}

// A widened rectangle may reach past the screen; the block keeps the part on it.
void ClipMarkedToScreen(App& app) {
  CursorState& c = app.cursor;
  c.blockX1 = std::clamp(c.blockX1, 0, app.screen.screenWidth - 1);
  c.blockX2 = std::clamp(c.blockX2, 0, app.screen.screenWidth - 1);
  c.blockY1 = std::min<double>(c.blockY1, kLowestRow);
  c.blockY2 = std::min<double>(c.blockY2, kLowestRow);
}

// Key of the spacing menu: d gives 2 pixels, m gives 4, any other key 6.
int SpacingFor(const std::string& key) {
  if (key == "d") return 2;
  if (key == "m") return 4;
  return 6;
}

// Column and row walks of the outline: which edge a pixel closes.
struct EdgeWalk {
  // Whether the previous pixel of the walk was paper or ink; both are false before the first
  // pixel.
  bool paper = false;
  bool ink = false;
};

// An ink pixel after paper is recoloured, and a paper pixel after ink recolours the pixel before
// it, so both ends of every ink run get the draw colour. E.g. a column of paper, ink, ink, paper
// recolours both ink pixels. Any colour other than backColour counts as ink.
void WalkPixel(App& app, EdgeWalk& w, int x, int y, int beforeX, int beforeY) {
  Display& d = app.m.display;
  const int ink = app.colour.drawColour;
  if (d.ReadPoint(x, y) != app.colour.backColour) {
    w.ink = true;
    if (w.paper) d.PlotPoint(x, y, ink);
    w.paper = false;
  } else {
    w.paper = true;
    if (w.ink) d.PlotPoint(beforeX, beforeY, ink);
    w.ink = false;
  }
}

}  // namespace

Entry FigureMenu(App& app) {
  switch (app.figures.shapeStep) {
    case Step::kRectangle:
      return BoxCommand(app);
    case Step::kStipple:
      return StippleCommand(app);
    case Step::kPolygon:
      return PolygonCommand(app);
    case Step::kOutline:
      return OutlineCommand(app);
    default:
      break;
  }
  // The loop ends only when a key starts a command.
  app.loop.activeMenu = kMenu;
  for (;;) {
    if (const auto next = StartCommand(app, MenuSelect(app))) return *next;
  }
}

void DrawPolygon(App& app, double cx, double cy, double radius, double theta0, int colour) {
  Display& d = app.m.display;
  const double sides = app.preview.polygonSides;
  const double ratio = app.screen.screenRatio;
  auto vertex = [&](double theta, bool first) {
    const int x = Rounded(cx + radius * std::cos(theta));
    // The y offset is divided by screenRatio, the same pixel scale ShowSlope applies to dy.
    const int y = Rounded(cy + radius * std::sin(theta) / ratio);
    if (first) {
      d.PlotPoint(x, y, colour);
    } else {
      d.DrawLineFromLast(x, y, colour);
    }
  };
  vertex(theta0, true);
  const long long n = Rounded(sides);
  // k runs up to n, so for a whole number of sides the last vertex lands at 2π and closes the
  // shape; e.g. 5 sides draw 5 lines.
  for (long long k = 1; k <= n; ++k) {
    vertex(static_cast<double>(k) * kTwoPi / sides + theta0, false);
    // A polygon of millions of sides takes long: the window and Esc get their turn.
    if (k % kSidesBetweenChecks == 0) CheckInterrupt(app);
  }
}

Entry PolygonCommand(App& app) {
  app.figures.shapeStep = Step::kNone;
  CursorState& c = app.cursor;
  const double radius = c.distance;
  const double theta0 = c.newAngle;
  CancelPreview(app);
  // "C" brings the cursor back to this centre.
  c.centreX = c.blockX1;
  c.centreY = c.blockY1;
  // One polygon is drawn for every pair of pen offsets, so the offsets form a square that thickens
  // the line.
  const auto pen = PenOffsets(app.loop.penWidth);
  for (int i : pen) {
    for (int j : pen)
      DrawPolygon(app, c.blockX1 + j, c.blockY1 + i, radius, theta0, app.colour.drawColour);
  }
  return Entry::kAfterCommand;
}

void DrawThickOutline(App& app) {
  const CursorState& c = app.cursor;
  // Box k lies k-1 pixels outside the marked rectangle on every side; e.g. penWidth 3 draws boxes
  // 0, 1 and 2 pixels out.
  for (int k = 1; k <= app.loop.penWidth; ++k) {
    app.m.display.DrawLine(c.blockX1 - k + 1, Rounded(c.blockY1 + 1 - k), c.blockX2 + k - 1,
                           Rounded(c.blockY2 + k - 1), app.colour.drawColour, BoxForm::kBox);
  }
}

Entry BoxCommand(App& app) {
  app.figures.shapeStep = Step::kNone;
  SetSecondCorner(app);
  const std::string& key = app.figures.figureKey;
  // R skips EndPreview, clears the screen, draws the outline alone and captures it as a block.
  if (key == "R") {
    app.m.display.ClearScreen();
    DrawThickOutline(app);
    return CaptureAsBlock(app);
  }
  EndPreview(app);
  // Alt+R fills the marked rectangle; every other key draws the thick outline.
  if (key == ExtendedKey(kAltR)) {
    const CursorState& c = app.cursor;
    app.m.display.DrawLine(c.blockX1, Rounded(c.blockY1), c.blockX2, Rounded(c.blockY2),
                           app.colour.drawColour, BoxForm::kFilledBox);
  } else {
    DrawThickOutline(app);
  }
  return Entry::kAfterCommand;
}

Entry CaptureAsBlock(App& app) {
  CursorState& c = app.cursor;
  // The capture grows by penWidth-1 so it includes the outline boxes drawn outwards. Rows are
  // floored at 0 here, then everything is clipped to the screen.
  const int grow = app.loop.penWidth - 1;
  c.blockY1 = std::max(0, Rounded(c.blockY1 - grow));
  c.blockY2 = std::max(0, Rounded(c.blockY2 + grow));
  c.blockX1 -= grow;
  c.blockX2 += grow;
  ClipMarkedToScreen(app);
  Display& d = app.m.display;
  const BlockImage image =
      d.CaptureBlock(c.blockX1, Rounded(c.blockY1), c.blockX2, Rounded(c.blockY2));
  // The captured words replace imageBuffer, and both full and captured sizes are set to the
  // captured size, so nothing is narrowed yet.
  image.WriteWords(app.store.imageBuffer);
  app.blocks.sheetLoaded = false;
  PreviewState& p = app.preview;
  p.blockWidth = p.capturedWidthBits = image.widthBits();
  p.blockHeight = p.capturedHeight = image.height();
  CancelPreview(app);
  // After CancelPreview the captured figure is OR-ed back at the rectangle's top-left corner.
  d.PlaceBlock(c.blockX1, Rounded(c.blockY1), image, PlaceMode::kOr);
  app.blocks.blockShown = BlockShown::kCaptured;
  return Entry::kAfterCommand;
}

void DrawStipple(App& app) {
  const CursorState& c = app.cursor;
  // The spacing is held at 1 or more so the dot loops always advance.
  const int spacing = std::max(1, app.figures.stippleSpacing);
  const auto pen = PenOffsets(app.loop.penWidth);
  const int top = Rounded(c.blockY1);
  const int bottom = Rounded(c.blockY2);
  for (int i : pen) {
    for (int j : pen) {
      // The pen offset j is divided by screenMode before rounding; e.g. in mode 2, offset 1 shifts
      // dots by half a row.
      const double dy = static_cast<double>(j) / app.screen.screenMode;
      for (int x = c.blockX1; x <= c.blockX2; x += spacing) {
        for (int y = top; y <= bottom; y += spacing) {
          app.m.display.PlotPoint(x + i, Rounded(y + dy), app.colour.drawColour);
        }
      }
    }
  }
}

Entry StippleCommand(App& app) {
  LoopState& l = app.loop;
  l.activeMenu = kSpacingMenu;
  l.trackMode = TrackMode::kCursor;
  app.figures.shapeStep = Step::kNone;
  // With no panel to wipe it, the rubber rectangle is still on the drawing.
  const bool panel = app.screen.panelShown() && app.paths.pathKind == PathKind::kNone;
  app.figures.stippleSpacing = SpacingFor(MenuSelect(app));
  SetSecondCorner(app);
  if (app.figures.figureKey == "S") {
    app.m.display.ClearScreen();
    DrawStipple(app);
    return CaptureAsBlock(app);
  }
  // With no panel and no path, EndPreview removes the rubber rectangle; otherwise the whole
  // drawing is redrawn from the store before the dots go on.
  if (panel) {
    EndPreview(app);
  } else {
    RedrawFromStore(app);
  }
  DrawStipple(app);
  return Entry::kAfterCommand;
}

void OutlineInk(App& app) {
  const CursorState& c = app.cursor;
  const int top = Rounded(c.blockY1);
  const int bottom = Rounded(c.blockY2);
  // Columns are walked top to bottom, then rows left to right, each with a fresh EdgeWalk so runs
  // never carry over between lines. Pixels recoloured in the column pass count as ink in the row
  // pass.
  for (int x = c.blockX1; x <= c.blockX2; ++x) {
    EdgeWalk walk;
    for (int y = top; y <= bottom; ++y) WalkPixel(app, walk, x, y, x, y - 1);
  }
  for (int y = top; y <= bottom; ++y) {
    EdgeWalk walk;
    for (int x = c.blockX1; x <= c.blockX2; ++x) WalkPixel(app, walk, x, y, x - 1, y);
  }
}

Entry OutlineCommand(App& app) {
  SetSecondCorner(app);
  EndPreview(app);
  ShowChosenItem(app, kMenu, kOutlineLine);
  app.figures.shapeStep = Step::kNone;
  OutlineInk(app);
  return Entry::kAfterCommand;
}

}  // namespace tess
