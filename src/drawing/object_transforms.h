// Turning and scaling a marked object pixel by pixel about a centre, one copy
// per step; objects too big for the buffer spill to chunk files.
#pragma once

#include "shell/app.h"

namespace tess {

Entry RotateObjectCommand(App& app);
Entry ZoomObjectCommand(App& app);
// "a" and Alt-A: the last list again with new values.
Entry RepeatTransformCommand(App& app);
// Ctrl-R: the whole drawing a quarter turn.
Entry QuarterTurnCommand(App& app);

// The factor prompt, shared with the screen zoom: zoomFactor, above 1 shrinks.
void AskZoomFactor(App& app);
// Records every pixel of the marked rectangle (and removes it unless removeAnswer is "n").
void BuildPointList(App& app);
void SaveChunk(App& app);
void LoadChunk(App& app, int chunk);
void RotateList(App& app);
void ZoomList(App& app);

}  // namespace tess
