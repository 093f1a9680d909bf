// The drawing tools' place in the command registry.
#pragma once

#include "shell/command_table.h"

namespace tess {

// Tool menus 2 (figures) and 3 (round figures and curves), the figure previews
// and the spline's points.
void RegisterDrawing(CommandTable& table);

}  // namespace tess
