// Tool menu 6: paths recorded point by point, redrawn, saved, loaded and drawn
// rotated and scaled; the text and lettering commands; free sketching.
#pragma once

#include "shell/app.h"

namespace tess {

// F6, or Enter while menu 6 is chosen and no path is being recorded.
Entry PathMenu(App& app);
// A point of the pending path kind at the cursor (also Enter in the loop).
void AddPoint(App& app);
// Redraws the recorded path where it was recorded (also Backspace in the loop).
void DrawPath(App& app);
// Draws stored points 2 ... savedPathCount turned by angle (radians) and made f
// times smaller about the anchor, which lands on the requested cursor. Returns
// the bounding box (x1, y1, x2, y2) of what was drawn.
struct PathBox {
  int x1, y1, x2, y2;
};
PathBox DrawPathTransformed(App& app, double angle, double f, int ax, int ay);

}  // namespace tess
