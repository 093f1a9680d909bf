// The drawing tools' place in the command registry.
#pragma once

#include "shell/command_table.h"

namespace tess {

// Tool menus 1 (transforms, measurement, pixel editor), 2 (figures), 3 (round
// figures and curves) and 4 (shading), the figure previews, the spline's points,
// the grid and the pixel editor's large frame.
void RegisterDrawing(CommandTable& table);

}  // namespace tess
