// The pan command: moves the 2 x 2 window over the page grid of screen 1, or
// steps through the layers while the status line shows them.
#pragma once

#include "files/page_grid.h"

namespace tess {

// Where a grid move by an extended key aims, before the edges are applied
// (the target stays the window for keys that do not move it).
GridCell PanKeyTarget(GridCell window, GridCell farthest, int scanCode);
// Past the bottom the window goes on at the top of the next band of two
// columns, past the top at the bottom of the previous one; columns beyond the
// grid go back to column 0.
GridCell PanEdges(GridCell window, GridCell target);
// Ctrl-Home in screen 1.
void PanCommand(App& app);

}  // namespace tess
