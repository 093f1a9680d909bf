/*
 * Tool menu 3 runs each round figure as a small state machine in app.curves. A menu key records
 * figureKey, picks the preview kind and the pending figureStage, and marks the centre. Each later
 * entry to CurveMenu goes to that stage until FinishFigure clears it. Circles and ellipses are
 * drawn as penWidth concentric rings from ringRadius, limited to the sweep from arcStart to
 * arcEnd. The Preview functions erase the last outline in the background colour and draw the new
 * one at the offset cursor. For this they keep arcRadius, ellipseRadius, ellipseAspect and
 * arcShownEnd from one call to the next.
 */
#include "drawing/circles.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "drawing/curves.h"
#include "platform/errors.h"
#include "platform/number_format.h"
#include "shell/cursor.h"
#include "shell/drawing_store.h"
#include "shell/menus.h"
#include "shell/prompts.h"
#include "shell/status_line.h"

namespace tess {

namespace {

// Rounded quarter and three-quarter turns in radians; they serve for vertical cursor angles and
// fillet quadrants.
constexpr double kQuarterTurn = 1.571;
constexpr double kThreeQuarterTurn = 4.712;
constexpr char kCtrlC[] = "\x03";
constexpr char kCtrlE[] = "\x05";

using Stage = FigureStage;
using Track = TrackMode;

void FullTurn(App& app) {
  app.preview.arcStart = 0;
  app.preview.arcEnd = kTwoPi;
}

// A round figure of the menu's table: pending step and status words (the
// caller has chosen the preview kind).
Entry StartRound(App& app, Stage stage, const std::string& words) {
  app.curves.figureStage = stage;
  // Appended to the "Mark " that CurveMenu has just set; MarkCentre then puts its own prefix in
  // front.
  app.loop.statusText += words;
  return MarkCentre(app);
}

Entry StartFillet(App& app) {
  // Drops CurveMenu's "Mark " and starts as a rectangle. Setting the stage afterwards makes the
  // next key round the corner instead.
  app.loop.statusText.clear();
  StartRectangle(app);
  app.curves.figureStage = Stage::kFillet;
  return Entry::kClearPoint;
}

// The figure a menu key starts, or none for a key of no item.
std::optional<Entry> StartFigure(App& app, const std::string& key) {
  TrackMode& track = app.loop.trackMode;
  if (key == "a" || key == "A") {
    // a draws an arc and A a sector. With arcShownEnd at a full turn, the first erase in
    // PreviewArc sweeps the whole circle.
    track = Track::kArc;
    app.preview.arcShownEnd = kTwoPi;
    return StartRound(app, Stage::kRadius, "endpoint/radius");
  }
  if (key == "c" || key == kCtrlC || key == "e" || key == kCtrlE) {
    // Plain c and e are drawn as rings, while Ctrl-C and Ctrl-E only get centre lines (see
    // RadiusKey).
    track = key == "c" || key == kCtrlC ? Track::kCircle : Track::kEllipse;
    return StartRound(app, Stage::kRadius, "radius");
  }
  if (key == "r") {
    track = Track::kCircle;
    // The rose is previewed as a circle.
    return StartRound(app, Stage::kRose, "leaf size");
  }
  if (key == "s") return StartRound(app, Stage::kSpiral, "radius");  // no preview
  if (key == "f") return StartFillet(app);
  if (key == "t") return StartSineCurve(app);
  if (key == "b") return StartSpline(app);
  return std::nullopt;
}

// The rings themselves, on a screen already cleared of previews.
void RingsOnly(App& app) {
  const CurveState& cv = app.curves;
  const PreviewState& p = app.preview;
  Display& d = app.m.display;
  const int cy = RoundToInt(app.cursor.centreY);
  // Ring k has radius ringRadius + k - 1, so a pen width of 3 gives radii R, R+1 and R+2 as one
  // thick outline.
  for (int k = 1; k <= app.loop.penWidth; ++k) {
    d.DrawEllipse(app.cursor.centreX, cy, RoundToInt(k + cv.ringRadius - 1), app.colour.drawColour,
                  p.arcStart, p.arcEnd, cv.ringRatio);
  }
}

Entry FinishFigure(App& app) {
  // Clearing the stage and the key makes the next CurveMenu entry open the menu rather than
  // continue a figure.
  app.curves.figureStage = Stage::kNone;
  app.curves.figureKey.clear();
  return Entry::kAfterCommand;
}

// Drafting axes: long dashes b pixels past the figure, a short cross at the centre.
Entry CentreLines(App& app) {
  RedrawFromStore(app);
  const CursorState& c = app.cursor;
  const double ratio = app.screen.screenRatio;
  // The long ink lines are then painted over in paper colour from b to a out from the centre. With
  // screenMode 1 each axis keeps ink within 5 pixels of the centre, has a gap from 5 to 8, and
  // then a dash that reaches 5 pixels past the figure.
  const int a = 8 * app.screen.screenMode;
  const int b = 5 * app.screen.screenMode;
  // Half-axes as DrawEllipse lays them out, so the lines clear the figure drawn.
  const double R = app.curves.ringRadius;
  const double k = app.curves.ringRatio;
  // For k below 1, R is the horizontal half-axis and R*k the vertical one; otherwise R is vertical
  // and R/k horizontal. For example, R 100 and k 2 give r 50 and q 100.
  const double r = k < 1 ? R : R / k;
  const double q = k < 1 ? R * k : R;
  const int cx = c.centreX;
  const double cy = c.centreY;
  const int y0 = RoundToInt(cy);
  const int ink = app.colour.drawColour;
  const int paper = app.colour.backColour;
  Display& d = app.m.display;
  d.DrawLine(RoundToInt(cx - b - r), y0, RoundToInt(cx + b + r), y0, ink);
  // Vertical lengths are divided by screenRatio to turn them into rows.
  d.DrawLine(cx, RoundToInt(cy - q - b / ratio), cx, RoundToInt(cy + q + b / ratio), ink);
  d.DrawLine(cx - a, y0, cx - b, y0, paper);
  d.DrawLine(cx + a, y0, cx + b, y0, paper);
  d.DrawLine(cx, RoundToInt(cy - a / ratio), cx, RoundToInt(cy - b / ratio), paper);
  d.DrawLine(cx, RoundToInt(cy + a / ratio), cx, RoundToInt(cy + b / ratio), paper);
  return FinishFigure(app);
}

// The arc's radius is fixed; its end now follows the cursor.
Entry BeginArcEnd(App& app) {
  RedrawFromStore(app);
  app.loop.statusText = app.text.message(Message::kArcEndThenKey);
  ShowStatus(app);
  PreviewState& p = app.preview;
  p.arcEnd = CursorAngle(app);
  app.curves.figureStage = Stage::kArcEnd;
  // Start and end both begin at the cursor's angle, so the arc grows from zero length as
  // PreviewArc moves arcEnd.
  p.arcStart = p.arcEnd;
  app.commands.Run(ToolCommand::kPreviewFigure, app);
  return Entry::kClearPoint;
}

Entry RadiusKey(App& app) {
  CursorState& c = app.cursor;
  CurveState& cv = app.curves;
  // The anchor from MarkCentre becomes the centre that RingsOnly and CentreLines use.
  c.centreX = c.blockX1;
  c.centreY = c.blockY1;
  if (!app.macro.statusQuiet()) ClearStatusField(app);
  const std::string key = cv.figureKey;
  // Plain e takes both its radius and its aspect from the last ellipse preview.
  if (key == "e") {
    cv.ringRatio = app.preview.ellipseAspect;
    cv.ringRadius = app.preview.ellipseRadius;
    FullTurn(app);
    return DrawRings(app);
  }
  cv.ringRadius = c.distance;
  // Ctrl-C and Ctrl-E only size the centre lines; the figure itself is not drawn.
  if (key == kCtrlE || key == kCtrlC) {
    cv.ringRatio = key == kCtrlE ? app.preview.ellipseAspect : CircleRatio(app);
    // An ellipse's size is what its preview showed, not the cursor distance.
    if (key == kCtrlE) cv.ringRadius = app.preview.ellipseRadius;
    return CentreLines(app);
  }
  if (key == "a" || key == "A") return BeginArcEnd(app);
  // Only plain c reaches this point: a full circle at the cursor distance.
  cv.ringRatio = CircleRatio(app);
  FullTurn(app);
  return DrawRings(app);
}

Entry ArcEndKey(App& app) {
  PreviewState& p = app.preview;
  app.curves.ringRatio = CircleRatio(app);
  // Both angles are made non-negative first, so that only the negation below marks a sector.
  p.arcStart = std::fabs(p.arcStart);
  p.arcEnd = std::fabs(p.arcEnd);
  if (app.curves.figureKey == "A") {  // a sector: the radii to both ends as well
    p.arcStart = -p.arcStart;
    p.arcEnd = -p.arcEnd;
  }
  return DrawRings(app);
}

struct FilletQuadrant {
  double start;
  double end;
  int shiftX;  // in pen widths less one
  int shiftY;
};

// dx and dy run from the corner to the centre. Each sign pair picks one quarter sweep and the
// pen-width shift of the box. Any other case, including a zero dx or dy, takes the last quarter.
FilletQuadrant QuadrantOf(int dx, double dy) {
  if (dx < 0 && dy > 0) return {0, kQuarterTurn, 1, -1};
  if (dx > 0 && dy > 0) return {kQuarterTurn, kPiValue, -1, -1};
  if (dx > 0 && dy < 0) return {kPiValue, kThreeQuarterTurn, -1, 1};
  return {kThreeQuarterTurn, kTwoPi, 1, 1};
}

// The first corner is the one to round; the cursor is the centre of the rounding.
Entry FilletCommand(App& app) {
  EndPreview(app);
  CursorState& c = app.cursor;
  CurveState& cv = app.curves;
  // Only the horizontal distance between the corner and the cursor sets the radius.
  cv.ringRadius = std::abs(c.blockX1 - c.cursorX);
  cv.ringRatio = CircleRatio(app);
  c.centreX = c.cursorX;
  c.centreY = c.cursorY;
  const FilletQuadrant q = QuadrantOf(c.cursorX - c.blockX1, c.cursorY - c.blockY1);
  app.preview.arcStart = q.start;
  app.preview.arcEnd = q.end;
  const int w1 = app.loop.penWidth - 1;
  // A filled box in colour 0, from the corner shifted by the pen width less one to the centre,
  // covers the square corner before the rounding is drawn.
  app.m.display.DrawLine(c.blockX1 + q.shiftX * w1, RoundToInt(c.blockY1 + q.shiftY * w1),
                         c.cursorX, RoundToInt(c.cursorY), 0, BoxForm::kFilledBox);
  // The preview is already gone: a second EndPreview would XOR the cursor into the drawing.
  RingsOnly(app);
  return FinishFigure(app);
}

Entry ContinueStage(App& app) {
  switch (app.curves.figureStage) {
    case Stage::kRadius:
      return RadiusKey(app);
    case Stage::kArcEnd:
      return ArcEndKey(app);
    case Stage::kFillet:
      return FilletCommand(app);
    case Stage::kRose:
      return RoseCommand(app);
    case Stage::kSpiral:
      return SpiralCommand(app);
    case Stage::kSine:
      return SineCurveCommand(app);
    default:
      // The default takes the spline stage, since kNone never reaches this switch.
      return SplineCommand(app);
  }
}

}  // namespace

double CircleRatio(const App& app) {
  // For example, stepYFactor 1 and screenRatio 2 give 0.5.
  return 1 / (app.cursor.stepYFactor * app.screen.screenRatio);
}

Entry CurveMenu(App& app) {
  // A key that arrives while a figure is pending goes to its stage, not to the menu.
  if (app.curves.figureStage != Stage::kNone) return ContinueStage(app);
  app.loop.activeMenu = ToolMenu::kCurves;
  for (;;) {
    const std::string key = MenuSelect(app);
    app.loop.statusText = "Mark ";
    app.curves.figureKey = key;
    // A key of no item goes back to MenuSelect, and figureKey is overwritten with each key.
    if (const std::optional<Entry> next = StartFigure(app, key)) return *next;
  }
}

Entry MarkCentre(App& app) {
  PreviewState& p = app.preview;
  FullTurn(app);
  // With the radii at 0, the first preview's erase has no earlier outline to take away.
  p.ellipseRadius = 0;
  p.arcRadius = 0;
  app.cursor.newAngle = 0;
  ToggleCursor(app);
  SetAnchorAtCursor(app);
  app.loop.statusText = app.text.message(Message::kCentre) + "marked " + app.loop.statusText;
  return Entry::kClearPoint;
}

Entry DrawRings(App& app) {
  // The moving outline goes first, so that the rings land on the drawing alone.
  EndPreview(app);
  RingsOnly(app);
  return FinishFigure(app);
}

double CursorAngle(double dx, double dy, double screenRatio) {
  // A vertical offset cannot pass through atan: dy below 0 gives a quarter turn and dy above 0
  // three quarters.
  if (dx == 0) {
    if (dy < 0) return kQuarterTurn;
    if (dy > 0) return kThreeQuarterTurn;
    throw DosError(ErrorKind::kDivisionByZero);
  }
  const double t = std::atan(dy * screenRatio / dx);
  // atan only spans a half turn, so the signs restore the quadrant. With ratio 1, dx 1 and dy -1
  // give t -pi/4, returned as pi/4; dx -1 and dy -1 give pi - pi/4.
  if (dx < 0) return kPiValue - t;
  if (dy > 0) return kTwoPi - t;
  if (dy < 0) return -t;
  return t;
}

double CursorAngle(App& app) {
  const CursorState& c = app.cursor;
  const double dx = c.newCursorX - c.centreX;
  const double dy = c.newCursorY - c.centreY;
  if (dx == 0 && dy == 0) {
    // The figure is abandoned with the error; it must not wait on for a further key.
    app.curves.figureStage = Stage::kNone;
    app.curves.figureKey.clear();
  }
  return CursorAngle(dx, dy, app.screen.screenRatio);
}

void PreviewCircle(App& app) {
  const CursorState& c = app.cursor;
  PreviewState& p = app.preview;
  Display& d = app.m.display;
  const double ratio = CircleRatio(app);
  // The last circle is erased at the old anchor before the new one is drawn at the offset point
  // with the current distance.
  d.DrawEllipse(c.blockX1, RoundToInt(c.blockY1), p.arcRadius, app.colour.backColour, p.arcStart,
                p.arcEnd, ratio);
  p.arcRadius = c.distance;
  d.DrawEllipse(c.offsetX, RoundToInt(c.offsetY), p.arcRadius, app.colour.drawColour, p.arcStart,
                p.arcEnd, ratio);
}

void PreviewEllipse(App& app) {
  const CursorState& c = app.cursor;
  PreviewState& p = app.preview;
  Display& d = app.m.display;
  d.DrawEllipse(c.blockX1, RoundToInt(c.blockY1), RoundToInt(p.ellipseRadius),
                app.colour.backColour, 0, kTwoPi, p.ellipseAspect);
  const double dx = c.newCursorX - c.blockX1;
  const double dy = c.newCursorY - c.blockY1;
  // The aspect is |dy/dx| of the box, or 1 when dx is 0, and the radius is the longer half. For
  // example, dx 40 and dy 20 give aspect 0.5 and radius 40.
  p.ellipseAspect = dx == 0 ? 1 : std::fabs(dy / dx);
  p.ellipseRadius = p.ellipseAspect < 1 ? std::fabs(dx) : std::fabs(dy);
  d.DrawEllipse(c.offsetX, RoundToInt(c.offsetY), RoundToInt(p.ellipseRadius),
                app.colour.drawColour, 0, kTwoPi, p.ellipseAspect);
}

void PreviewArc(App& app) {
  const CursorState& c = app.cursor;
  PreviewState& p = app.preview;
  Display& d = app.m.display;
  const double ratio = CircleRatio(app);
  // The end marker at the old cursor is erased along with the arc, then plotted again at the new
  // cursor in drawColour + 1.
  d.PlotPoint(c.cursorX, RoundToInt(c.cursorY), app.colour.backColour);
  d.DrawEllipse(c.blockX1, RoundToInt(c.blockY1), p.arcRadius, app.colour.backColour, p.arcStart,
                p.arcShownEnd, ratio);
  // In the radius stage the size follows the cursor; in the end stage the radius stays and the end
  // angle follows.
  if (app.curves.figureStage == Stage::kRadius) {
    p.arcRadius = c.distance;
  } else {
    p.arcEnd = CursorAngle(app);
  }
  d.DrawEllipse(c.offsetX, RoundToInt(c.offsetY), p.arcRadius, app.colour.drawColour, p.arcStart,
                p.arcEnd, ratio);
  // Remembering the drawn end lets the next erase remove exactly this arc.
  p.arcShownEnd = p.arcEnd;
  d.PlotPoint(c.newCursorX, RoundToInt(c.newCursorY), app.colour.drawColour + 1);
}

}  // namespace tess
