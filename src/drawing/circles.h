// Tool menu 3 and its round figures: circles and ellipses in rings of the pen
// width, arcs and sectors, centre lines and the fillet.
#pragma once

#include "shell/app.h"

namespace tess {

// Key handler of tool menu 3 (F3, and Enter or an F-key while the menu is chosen).
Entry CurveMenu(App& app);
// Start of every round figure: the centre is fixed at the cursor.
Entry MarkCentre(App& app);
// penWidth concentric ellipses from ringRadius outwards, then the keep-or-discard step.
Entry DrawRings(App& app);
// Angle of (dx, dy) from the centre, counter-clockwise on the screen, 0 ... 2 pi;
// throws the division-by-zero error when both are 0.
double CursorAngle(double dx, double dy, double screenRatio);
// The same for the requested cursor around (centreX, centreY).
double CursorAngle(App& app);
// Vertical-to-horizontal ratio that makes a circle look round.
double CircleRatio(const App& app);

// Previews that follow the cursor (the preview dispatcher calls them and then AcceptMove).
void PreviewCircle(App& app);  // TrackMode::kCircle: circle or arc, radius follows
void PreviewEllipse(
    App& app);              // TrackMode::kEllipse: ellipse in the box from the anchor to the cursor
void PreviewArc(App& app);  // TrackMode::kArc: arc whose radius or end follows

}  // namespace tess
