// Foreshortening (a drawing squeezed towards its top and left edges) and the
// revolve (a profile swept round an axis into a body of revolution).
#pragma once

#include "shell/app.h"

namespace tess {

// "F" (whole area, after ResetBlock) and "f" (marked rectangle).
Entry ForeshortenCommand(App& app);
// "R" after the axis point and the profile's rectangle.
Entry RevolveCommand(App& app);

// Angle step in whole degrees for a number of copies round the circle; 0 when
// the copies are too many for the step to advance.
int RevolveAngleStep(double copies);

}  // namespace tess
