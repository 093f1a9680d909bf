// The dots of an ellipse or arc: what DrawEllipse plots, open to tests that hold
// its quick path (no angle test when the arc takes in every angle) to the slow one.
#pragma once

#include "platform/raster_surface.h"

namespace tess::raster {

// An ellipse about (cx, cy) with half-axes a (across) and b (up), limited to the
// arc from `from` to `to`: parametric angles in radians, counter-clockwise, 0 or more.
struct EllipseArc {
  int cx = 0;
  int cy = 0;
  double a = 0;
  double b = 0;
  double from = 0;
  double to = 0;
};

// Which dots have their angle tested against the arc.
enum class ArcDots { kWhenNeeded, kEvery };

// Whether the arc takes in every angle, so no dot needs its angle tested: true for
// a turn of 2 x 3.141592 as well as for a full 2 pi.
bool ArcCoversAll(double from, double to);

// Plots the curve (without the end marks and radii of an open arc).
void TraceEllipse(const Surface& s, const EllipseArc& e, int colour,
                  ArcDots dots = ArcDots::kWhenNeeded);

}  // namespace tess::raster
