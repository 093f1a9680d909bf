#include "drawing/curves.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "drawing/pen_offsets.h"
#include "platform/number_format.h"
#include "shell/cursor.h"
#include "shell/drawing_store.h"
#include "shell/menus.h"
#include "shell/prompts.h"

namespace tess {

namespace {

constexpr int kRoseLine = 6;  // lines of the curves menu
constexpr int kSpiralLine = 7;
constexpr int kSplineLine = 9;
constexpr int kSineLine = 8;
constexpr int kLastPathEntry = 200;
constexpr double kSplineSamples = 0.05;       // smallest parameter step
constexpr int kMostSpiralSteps = 2000000000;  // keeps the step counter from overflowing

int Sign(int v) {
  return (v > 0) - (v < 0);
}

Entry FinishCurve(App& app) {
  app.curves.figureStage = FigureStage::kNone;
  app.curves.figureKey.clear();
  return Entry::kAfterCommand;
}

// Distance from the centre (the reference point) to the cursor, true on the screen.
double MarkedRadius(const App& app) {
  const CursorState& c = app.cursor;
  const double dx = c.newCursorX - c.refX;
  const double dy = (c.newCursorY - c.refY) * app.screen.screenRatio;
  return RoundToInt(std::sqrt(dx * dx + dy * dy));
}

// A polar point r at angle newAngle + t about the anchor.
void LineOnPolar(App& app, double r, double t) {
  const CursorState& c = app.cursor;
  const double a = c.newAngle + t;
  app.m.display.DrawLineFromLast(RoundToInt(r * std::cos(a) + c.blockX1),
                                 RoundToInt(std::sin(a) * r / app.screen.screenRatio + c.blockY1),
                                 app.colour.drawColour);
}

void PlotAnchor(App& app) {
  app.m.display.PlotPoint(app.cursor.blockX1, RoundToInt(app.cursor.blockY1),
                          app.colour.drawColour);
}

// One full period from (x0, y0) to the column x0 + width, bulging by amplitude.
void SineChain(App& app, int x0, double y0, int width, double amplitude, int colour) {
  Display& d = app.m.display;
  d.PlotPoint(x0, RoundToInt(y0), colour);
  const double k = 2 * kPiValue / (width + 0.001);
  for (int i = 0; i <= std::abs(width); ++i) {
    d.DrawLineFromLast(x0 + i * Sign(width), RoundToInt(amplitude * std::sin(i * k) + y0), colour);
  }
}

double AskValue(App& app, const std::string& prompt) {
  return NumberValue(AskText(app, prompt));
}

// Parameter step of the spline for n points; never below kSplineSamples. Counts
// of 185 and more (far beyond MaxSplinePoints) take whole segments.
double SplineStep(int n) {
  if (n >= 185) return 1;
  return std::max(kSplineSamples, static_cast<double>(n) / (185 - n));
}

// Samples t = 0, h, 2h ... up to 1; the small slack keeps an exact 1 in.
bool WithinSegment(int j, double h) {
  return j * h <= 1 + 1e-9;
}

int SamplesPerSegment(double h) {
  int j = 0;
  while (WithinSegment(j, h)) ++j;
  return j;
}

// Uniform cubic B-spline point of segment i at t, rounded.
int BSpline(const std::array<int, 201>& p, int i, double t) {
  const double t2 = t * t;
  const double t3 = t2 * t;
  const double b0 = -t3 / 6 + t2 / 2 - t / 2 + 1.0 / 6;
  const double b1 = t3 / 2 - t2 + 2.0 / 3;
  const double b2 = -t3 / 2 + t2 / 2 + t / 2 + 1.0 / 6;
  const double b3 = t3 / 6;
  const auto at = [&p](int k) { return static_cast<double>(p[static_cast<std::size_t>(k)]); };
  return RoundToInt(b0 * at(i - 1) + b1 * at(i) + b2 * at(i + 1) + b3 * at(i + 2));
}

// Stores the curve of n control points from entry n + 2 on; returns m, the
// number of computed points (the end copy stands at entry n + 2 + m).
int ComputeSpline(PathState& t, int n) {
  const auto put = [&t](int k, int x, int y) {
    t.pathX[static_cast<std::size_t>(k)] = x;
    t.pathY[static_cast<std::size_t>(k)] = y;
  };
  put(n, t.pathX[static_cast<std::size_t>(n - 1)], t.pathY[static_cast<std::size_t>(n - 1)]);
  const double h = SplineStep(n);
  int m = 0;
  for (int i = 1; i <= n - 2; ++i) {
    for (int j = 0; WithinSegment(j, h); ++j, ++m) {
      put(n + 2 + m, BSpline(t.pathX, i, j * h), BSpline(t.pathY, i, j * h));
    }
  }
  put(n + 2 + m, t.pathX[static_cast<std::size_t>(n - 1)],
      t.pathY[static_cast<std::size_t>(n - 1)]);
  return m;
}

// The chain from the first point through the computed points, once per pen offset.
void DrawSplineChain(App& app, int n, int m) {
  Display& d = app.m.display;
  const int ink = app.colour.drawColour;
  const double mode = app.screen.screenMode;
  const auto y = [&app, mode](int k, int j) {
    return RoundToInt(app.paths.pathY[static_cast<std::size_t>(k)] + j / mode);
  };
  const auto x = [&app](int k) { return app.paths.pathX[static_cast<std::size_t>(k)]; };
  const std::vector<int> offsets = PenOffsets(app.loop.penWidth);
  for (const int i : offsets) {
    for (const int j : offsets) {
      d.PlotPoint(x(0) + i, y(0, j), ink);
      for (int k = 0; k <= m; ++k) d.DrawLineFromLast(x(n + 2 + k) + i, y(n + 2 + k, j), ink);
    }
  }
}

}  // namespace

int SplineEndIndex(int n) {
  const int segments = std::max(0, n - 2);
  return n + 2 + segments * SamplesPerSegment(SplineStep(n));
}

int MaxSplinePoints() {
  static const int most = [] {
    int n = 1;
    while (n < 184 && SplineEndIndex(n + 1) <= kLastPathEntry) ++n;
    return n;
  }();
  return most;
}

Entry StartSineCurve(App& app) {
  app.loop.statusText = MenuItemText(app, ToolMenu::kCurves, kSineLine) + " curve";
  app.loop.trackMode = TrackMode::kSine;
  ToggleCursor(app);
  SetAnchorAtCursor(app);
  app.curves.figureStage = FigureStage::kSine;
  return Entry::kClearPoint;
}

Entry StartSpline(App& app) {
  app.loop.statusText += "points";
  app.curves.figureStage = FigureStage::kSpline;
  app.paths.pathCount = 0;
  AddSplinePoint(app);
  return Entry::kClearPoint;
}

Entry SineCurveCommand(App& app) {
  RedrawFromStore(app);
  const CursorState& c = app.cursor;
  SineChain(app, c.blockX1, c.blockY1, c.cursorX - c.blockX1, c.cursorY - c.blockY1,
            app.colour.drawColour);
  return FinishCurve(app);
}

Entry RoseCommand(App& app) {
  CurveState& cv = app.curves;
  cv.roseLeaves = std::max(3.0, AskValue(app, app.text.message(Message::kNumberOf) + "leaves [3]"));
  const bool cosine = ShowAndWait(app, "[s]ine or <c>os rose") == "c";
  RedrawFromStore(app);
  const double r = MarkedRadius(app);
  if (cosine) {
    const CursorState& c = app.cursor;
    app.m.display.PlotPoint(
        RoundToInt(r * std::cos(c.newAngle) + c.blockX1),
        RoundToInt(r * std::sin(c.newAngle) / app.screen.screenRatio + c.blockY1),
        app.colour.drawColour);
  } else {
    PlotAnchor(app);
  }
  ShowChosenItem(app, ToolMenu::kCurves, kRoseLine);
  for (int d = 0; d <= 360; ++d) {
    const double t = d / kDegPerRadian;
    const double k = cv.roseLeaves * t;
    LineOnPolar(app, r * (cosine ? std::cos(k) : std::sin(k)), t);
  }
  return FinishCurve(app);
}

Entry SpiralCommand(App& app) {
  RedrawFromStore(app);
  CurveState& cv = app.curves;
  cv.spiralTurns = AskValue(app, app.text.message(Message::kNumberOf) +
                                     MenuItemText(app, ToolMenu::kCurves, kSpiralLine) + " [1]");
  if (cv.spiralTurns == 0) cv.spiralTurns = 1;
  ShowChosenItem(app, ToolMenu::kCurves, kSpiralLine);
  const double r = MarkedRadius(app);
  PlotAnchor(app);
  const int last = std::min(RoundToInt(cv.spiralTurns * 360), kMostSpiralSteps);
  for (int d = 0; d <= last; ++d) {
    const double t = d / kDegPerRadian;
    LineOnPolar(app, r * t, t);
    CheckInterrupt(app);
  }
  return FinishCurve(app);
}

void AddSplinePoint(App& app) {
  if (app.paths.pathCount >= MaxSplinePoints()) {
    app.m.sound.Beep();
    return;
  }
  const auto k = static_cast<std::size_t>(std::max(0, app.paths.pathCount));
  app.paths.pathX[k] = app.cursor.cursorX;
  app.paths.pathY[k] = RoundToInt(app.cursor.cursorY);
  app.paths.pathCount = static_cast<int>(k) + 1;
  if (app.macro.statusQuiet()) return;
  ToggleCursor(app);
  app.m.display.PlotPoint(app.paths.pathX[k], app.paths.pathY[k], app.colour.drawColour);
  ToggleCursor(app);
}

Entry SplineCommand(App& app) {
  const int n = std::clamp(app.paths.pathCount, 0, MaxSplinePoints());
  CancelPreview(app);
  if (n > 0) {  // every point may have been taken back
    const int m = ComputeSpline(app.paths, n);
    ShowChosenItem(app, ToolMenu::kCurves, kSplineLine);
    DrawSplineChain(app, n, m);
  }
  app.paths.pathCount = 0;
  return FinishCurve(app);
}

void PreviewSine(App& app) {
  const CursorState& c = app.cursor;
  SineChain(app, c.blockX1, c.blockY1, c.cursorX - c.blockX1, c.cursorY - c.blockY1,
            app.colour.backColour);
  // The amplitude is measured from the anchor the curve is drawn at, so the
  // next erase takes exactly this curve away even after the anchor moved.
  SineChain(app, c.offsetX, c.offsetY, c.newCursorX - c.offsetX, c.newCursorY - c.offsetY,
            app.colour.drawColour);
}

}  // namespace tess
