// The cursor: moves with wrap-around and acceleration, shapes, the anchor and
// the marked rectangle.
#pragma once

namespace tess {

struct App;

void SetStep(App& app);
// F9: step 1 <-> lastStep.
void StepToggle(App& app);
void MoveCursor(App& app);
void MoveCursorX(App& app);
void MoveAnchor(App& app);
void AcceptMove(App& app);
void PlaceCursor(App& app);
void ToggleCursor(App& app);
void LoadCursorShapes(App& app);
void SwitchResolution(App& app);
double DistanceToRef(const App& app);
void ResetBlock(App& app);
void SetAnchorAtCursor(App& app);
void StartRectangle(App& app);
void SetSecondCorner(App& app);
// Clears whatever is drawn over the drawing before a command draws.
void EndPreview(App& app);
void CancelPreview(App& app);

}  // namespace tess
