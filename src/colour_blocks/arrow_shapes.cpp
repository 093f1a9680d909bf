/*
 * Maps an arrow-menu key to an outline, a divisor, a quarter-turn and a fill offset, and builds
 * the turtle string that draws the arrowhead. The size steps keep the size between 1 and 255.
 */
#include "colour_blocks/arrow_shapes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/number_format.h"

namespace tess {

namespace {

constexpr std::string_view kDiagonalA = "llfgefuu";
constexpr std::string_view kDiagonalB = "llehfedd";
constexpr std::string_view kStraight = "grdurh";
constexpr double kDiagonalDivisor = 1.5;
constexpr double kLargest = 255;

struct KeyedShape {
  std::string_view key;
  ArrowShape shape;
};

// A linear search takes the first matching key; kUp covers every other key.
constexpr std::array<KeyedShape, 7> kShapes{{
    {"e", {kDiagonalA, kDiagonalDivisor, "a0", -1, 1}},
    {"g", {kDiagonalA, kDiagonalDivisor, "a2", 1, -1}},
    {"f", {kDiagonalB, kDiagonalDivisor, "a0", -1, -1}},
    {"h", {kDiagonalB, kDiagonalDivisor, "a2", 1, 1}},
    {"d", {kStraight, 1, "a2", 0, -1}},
    {"r", {kStraight, 1, "a3", -1, 0}},
    {"l", {kStraight, 1, "a1", 1, 0}},
}};
constexpr ArrowShape kUp{kStraight, 1, "a0", 0, 1};

// The size is the turtle's scale, which must stay a positive whole number.
double Bounded(double size) {
  return std::clamp(size, 1.0, kLargest);
}

}  // namespace

ArrowShape ArrowShapeFor(std::string_view key) {
  for (const KeyedShape& k : kShapes) {
    if (k.key == key) return k.shape;
  }
  return kUp;
}

std::string ArrowTurtleString(const ArrowShape& shape, int drawColour, double arrowSize) {
  // For example, size 20 on a diagonal gives 20 / 1.5 = 13.33, which truncates to scale 13, while
  // a straight shape keeps 20.
  const double scale = std::trunc(arrowSize / shape.divisor);
  return std::string(shape.angle) + "c" + NumberText(drawColour) + "s" + NumberText(scale) +
         std::string(shape.outline);
}

double ArrowSizeUp(double arrowSize, int stepX) {
  // Size 10 with stepX 1 gives 13 % 255 + 1 = 14. Size 250 with stepX 2 gives 256 % 255 + 1 = 2,
  // so the size wraps.
  return Bounded(RoundToInt(arrowSize + 3.0 * stepX) % static_cast<int>(kLargest) + 1);
}

double ArrowSizeDown(double arrowSize, int stepX) {
  // Size 10 with stepX 1 gives 8. Size 2 gives -1, which is clamped to 0 and becomes 1.
  return Bounded(std::max(RoundToInt(arrowSize - 3.0 * stepX), 0) + 1);
}

}  // namespace tess
