// Area and mass of what is drawn in a marked rectangle, in the user's units,
// with the centre of gravity.
#pragma once

#include <string>

#include "shell/app.h"

namespace tess {

// Counted pixels (or weighted sum) and their offsets from the rectangle's centre.
struct Measurement {
  double count = 0;
  double sumDx = 0;
  double sumDy = 0;
};

// "c" (area of drawColour) and Alt-C (mass of every weighted colour), after the second corner.
Entry MeasureCommand(App& app);
Measurement CountColour(App& app, int colour);
// The result on the status line and the cursor on the centre of gravity.
void ShowMeasurement(App& app, const Measurement& m, const std::string& label);

}  // namespace tess
