// Ellipses, arcs and sectors.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/display.h"
#include "platform/ellipse_trace.h"
#include "platform/raster_surface.h"

namespace tess {

namespace {

using raster::ArcDots;
using raster::EllipseArc;
using raster::Surface;

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kAngleSlack = 1e-6;  // keeps pixels lying exactly on an end angle

// The part of the ellipse to draw, by parametric angle counter-clockwise from the x axis.
struct ArcRange {
  double start = 0;
  double sweep = kTwoPi;
  bool full = true;        // a closed curve: no end marks
  bool everyAngle = true;  // Holds is true whatever the angle

  ArcRange(double from, double to) : start(from), sweep(to - from) {
    if (sweep < 0) sweep += kTwoPi;
    full = std::fabs(to - from) >= kTwoPi - kAngleSlack;
    // The program's own turn (2 x 3.141592) falls short of 2 pi by more than the
    // slack, but the slack at both ends of the sweep still closes the gap, and
    // testing each dot's angle would cost four times the drawing.
    everyAngle = full || sweep + kAngleSlack >= kTwoPi - kAngleSlack;
  }

  bool Holds(double angle) const {
    if (full) return true;
    double rel = std::fmod(angle - start, kTwoPi);
    if (rel < 0) rel += kTwoPi;
    return rel <= sweep + kAngleSlack || rel >= kTwoPi - kAngleSlack;
  }
};

struct EllipseShape {
  const Surface& surface;
  int cx;
  int cy;
  double a;  // horizontal half-axis
  double b;  // vertical half-axis
  ArcRange arc;
  int colour;
  bool testEveryDot = false;

  EllipseShape(const Surface& s, const EllipseArc& e, int ink, ArcDots dots)
      : surface(s), cx(e.cx), cy(e.cy), a(e.a), b(e.b), arc(e.from, e.to), colour(ink) {
    testEveryDot = dots == ArcDots::kEvery || !arc.everyAngle;
  }

  // Parametric angle of an offset (qy upwards); a flat ellipse still gets a sensible one.
  double AngleOf(int qx, int qy) const {
    return std::atan2(qy * std::max(a, 1e-9), qx * std::max(b, 1e-9));
  }

  void Plot(int qx, int qy) const {
    if (testEveryDot && !arc.Holds(AngleOf(qx, qy))) return;
    surface.PutClipped(cx + qx, cy - qy, colour);
  }

  // One point of the first quadrant, mirrored into the other three.
  void PlotMirrored(int qx, int qy) const {
    Plot(qx, qy);
    if (qx != 0) Plot(-qx, qy);
    if (qy != 0) Plot(qx, -qy);
    if (qx != 0 && qy != 0) Plot(-qx, -qy);
  }

  // Columns where the curve is flatter than 45 degrees, rows where it is steeper,
  // so neighbouring points always touch.
  void Trace() const {
    const double diagonal = std::hypot(a, b);
    if (diagonal == 0) {
      surface.PutClipped(cx, cy, colour);
      return;
    }
    const int xEnd = static_cast<int>(std::lround(a * a / diagonal));
    for (int x = 0; x <= xEnd; ++x) {
      const double t = a > 0 ? std::max(0.0, 1 - (x / a) * (x / a)) : 1;
      PlotMirrored(x, static_cast<int>(std::lround(b * std::sqrt(t))));
    }
    const int yEnd = static_cast<int>(std::lround(b * b / diagonal));
    for (int y = 0; y <= yEnd; ++y) {
      const double t = b > 0 ? std::max(0.0, 1 - (y / b) * (y / b)) : 1;
      PlotMirrored(static_cast<int>(std::lround(a * std::sqrt(t))), y);
    }
  }

  int EndX(double angle) const { return cx + static_cast<int>(std::lround(a * std::cos(angle))); }
  int EndY(double angle) const { return cy - static_cast<int>(std::lround(b * std::sin(angle))); }

  // Marks the end of an open arc, and the radius to it when asked.
  void FinishEnd(double angle, bool radius) const {
    if (radius) {
      raster::DrawClippedLine(surface, cx, cy, EndX(angle), EndY(angle), colour);
    } else if (!arc.full) {
      surface.PutClipped(EndX(angle), EndY(angle), colour);
    }
  }
};

}  // namespace

namespace raster {

bool ArcCoversAll(double from, double to) {
  return ArcRange(from, to).everyAngle;
}

void TraceEllipse(const Surface& s, const EllipseArc& e, int colour, ArcDots dots) {
  EllipseShape(s, e, colour, dots).Trace();
}

}  // namespace raster

void Display::DrawEllipse(int cx, int cy, double r, int colour, double start, double end,
                          double ratio) {
  const Surface s = raster::SurfaceOf(mem_, mode_);
  if (ratio < 0)
    ratio = mode_ == kFourColourMode ? 5.0 / 6 : 5.0 / 12;  // the adapter's usual aspect
  r = std::fabs(r);
  const double a = ratio < 1 ? r : r / ratio;
  const double b = ratio < 1 ? r * ratio : r;
  const double from = std::fabs(start);
  const double to = std::fabs(end);
  const EllipseShape shape(s, {cx, cy, a, b, from, to}, raster::Ink(s, colour),
                           ArcDots::kWhenNeeded);
  shape.Trace();
  // A negated angle asks for the radius, also at angle 0 (negated, it is -0).
  shape.FinishEnd(from, std::signbit(start));
  shape.FinishEnd(to, std::signbit(end));
  lastX_ = cx;
  lastY_ = cy;
  mem_.Touch();
}

}  // namespace tess
