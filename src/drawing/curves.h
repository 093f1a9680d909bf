// The curves of tool menu 3: sine wave, rose, spiral and the B-spline through
// points dropped one by one.
#pragma once

#include "shell/app.h"

namespace tess {

// Most spline points accepted: with one more, the computed curve could overrun
// the point arrays (pathX, pathY).
int MaxSplinePoints();
// Entry of the end copy behind the computed points of an n-point spline (the
// highest entry the spline writes).
int SplineEndIndex(int n);

// Starting keys (called by CurveMenu).
Entry StartSineCurve(App& app);
Entry StartSpline(App& app);
// Finishing keys, by figureStage: rose, spiral, sine wave, spline.
Entry RoseCommand(App& app);
Entry SpiralCommand(App& app);
Entry SineCurveCommand(App& app);
Entry SplineCommand(App& app);
// Enter while a spline collects points: the cursor becomes a further point
// (refused with a beep once MaxSplinePoints are held).
void AddSplinePoint(App& app);

// TrackMode::kSine: sine curve preview (the dispatcher calls AcceptMove after it).
void PreviewSine(App& app);

}  // namespace tess
