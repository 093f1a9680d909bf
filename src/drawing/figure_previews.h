// Rubber figures that follow the cursor while a figure command waits: every
// accepted move erases the figure drawn for the old position (in the paper
// colour, or by exclusive-or) and draws the one for the new position.
#pragma once

#include "platform/display.h"
#include "shell/app.h"

namespace tess {

// The step after every accepted move: the preview of trackMode, then AcceptMove;
// with no preview the plain cursor moves. A refused block stamp leaves the cursor.
void FigurePreview(App& app);
// The angle keys: newAngle in whole degrees at row 25, column 23, then the preview.
void ShowAngleAndPreview(App& app);
// Narrows the size fields of imageBuffer to the part of the block that fits at
// the requested cursor; blockWidth and blockHeight keep the full size.
void ClipBlockToScreen(App& app);
// Places imageBuffer as wide and high as its size fields say, reading its rows
// at the full blockWidth, so a narrowed block shows its own left part. Place and
// take away a floating block with this, never with the narrowed image directly.
void PlaceFloatingBlock(App& app, int x, int y, PlaceMode mode);

}  // namespace tess
