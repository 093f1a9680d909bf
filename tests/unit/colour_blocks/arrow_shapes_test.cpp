// Arrow turtle strings and the size keys.
#include "colour_blocks/arrow_shapes.h"

#include <gtest/gtest.h>

namespace tess {
namespace {

TEST(ArrowShapes, TurtleStringOfEachKey) {
  struct Case {
    const char* key;
    int colour;
    const char* turtle;
  };
  // Keys e and g share one path and differ only in the digit after "a", as do f and h; d, r, l and
  // u share another path with their own digits, and x gives exactly what u gives.
  const Case cases[] = {
      {"e", 1, "a0c 1s 13llfgefuu"}, {"g", 1, "a2c 1s 13llfgefuu"},
      {"f", 3, "a0c 3s 13llehfedd"}, {"h", 0, "a2c 0s 13llehfedd"},
      {"d", 1, "a2c 1s 20grdurh"},   {"r", 2, "a3c 2s 20grdurh"},
      {"l", 1, "a1c 1s 20grdurh"},   {"u", 1, "a0c 1s 20grdurh"},
      {"x", 1, "a0c 1s 20grdurh"},  // any other key: up
  };
  for (const Case& c : cases)
    EXPECT_EQ(ArrowTurtleString(ArrowShapeFor(c.key), c.colour, 20), c.turtle) << c.key;
}

TEST(ArrowShapes, FillPointsLieInsideTheHead) {
  EXPECT_EQ(ArrowShapeFor("u").fillDy, 1);
  EXPECT_EQ(ArrowShapeFor("u").fillDx, 0);
  EXPECT_EQ(ArrowShapeFor("e").fillDx, -1);
  EXPECT_EQ(ArrowShapeFor("e").fillDy, 1);
  EXPECT_EQ(ArrowShapeFor("r").fillDx, -1);
}

TEST(ArrowShapes, SizeSteps) {
  EXPECT_EQ(ArrowSizeUp(20, 1), 24);
  EXPECT_EQ(ArrowSizeDown(20, 1), 18);
  EXPECT_EQ(ArrowSizeDown(1, 1), 1);
  // Stepping up from 254 gives 3, so the size wraps round instead of climbing past the top.
  EXPECT_EQ(ArrowSizeUp(254, 1), 3);
  EXPECT_EQ(ArrowSizeUp(20, 8), 45);
  // A negative step never gives the turtle a scale below 1.
  EXPECT_EQ(ArrowSizeUp(5, -3), 1);
  // A negative step turns ArrowSizeDown into growth: 250 becomes 255.
  EXPECT_EQ(ArrowSizeDown(250, -3), 255);
}

}  // namespace
}  // namespace tess
