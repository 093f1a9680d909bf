// The arrowheads of the arrow menu as turtle strings, and their size steps.
#pragma once

#include <string>
#include <string_view>

namespace tess {

struct ArrowShape {
  std::string_view outline;  // turtle moves, one unit each, from the tip
  double divisor = 1;        // diagonal outlines are drawn smaller
  std::string_view angle;    // quarter-turn command "a0".."a3"
  int fillDx = 0;            // from the tip to a point inside the head
  int fillDy = 0;
};

// The shape the arrow-menu key names; any key not in the table gives the up arrow.
ArrowShape ArrowShapeFor(std::string_view key);
// Rotation, colour, scale and outline, e.g. "a0c 1s 13llfgefuu".
std::string ArrowTurtleString(const ArrowShape& shape, int drawColour, double arrowSize);
// "u" and "d": the size grows or shrinks by three steps, wrapping above 255, never below 1.
double ArrowSizeUp(double arrowSize, int stepX);
double ArrowSizeDown(double arrowSize, int stepX);

}  // namespace tess
