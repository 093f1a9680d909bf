// Colour, hatch and tile fills of the colour menu, and what Enter repeats.
#pragma once

#include "shell/app.h"

namespace tess {

// "p" (not remembered) and "P" (remembered for Enter): asks the colours and fills.
Entry ColourFill(App& app, bool remember);
// The last colour fill again at the cursor; the loop goes on at AfterCommand.
void RepeatColourFill(App& app);
// Alt-P: asks for a hatch code and a border colour, then hatches.
Entry HatchFill(App& app);
// The hatch of the remembered code at the cursor (the drawing is already back from the store).
void HatchCore(App& app);
// "f" (the current sheet) and Alt-F (a sheet loaded first): pick a tile, then fill with it.
Entry TilePicker(App& app, bool loadSheet);
// The picked tile over the region at the cursor, anchored at the screen's corner.
void TileFill(App& app);
// The sample strip of the hatch codes at the bottom of the drawing area.
void ShowSampleStrip(App& app);
// "/" at a hatch or dither question: straight samples, or back to diagonal ones.
void ToggleDiagonal(App& app);

// A line on the status line's top row in colour c, so no flood leaks into it.
void FillBarrier(App& app, int colour);
// Exclusive-or with the stored drawing: after a flood only the changed pixels stay set.
void IsolateRegion(App& app);

}  // namespace tess
