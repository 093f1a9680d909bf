// The grid of dots or lines every so many user units, kept in step with the
// page grid's window.
#pragma once

#include "shell/app.h"

namespace tess {

// "g" and Alt-G: asks the spacing (the callers set gridKind and gridColour).
void GridCommand(App& app);
// Dots or lines (gridKind) over the screen in gridColour.
void DrawGrid(App& app);

struct GridPhase {
  double x = 0;
  double y = 0;
};
// Where the first grid column and row fall, so the grid lines up with the whole page.
GridPhase GridPhaseOf(const App& app);
// A spacing the grid can be drawn with: at least half a pixel across and down.
bool GridSpacingFits(double spacing, double unitScale, double screenRatio);

}  // namespace tess
