// The drawing store: each screen's kept drawing, and the workspace update.
#pragma once

namespace tess {

struct App;

// Presets the image stores' headers so an uncaptured store shows a blank area.
void PresetImageStores(App& app);
void RedrawFromStore(App& app);
void CaptureToStore(App& app);
void UpdateCheck(App& app);
// The layer overlay and the grid over the drawing, as a refresh draws them.
void DrawOverlays(App& app);

}  // namespace tess
