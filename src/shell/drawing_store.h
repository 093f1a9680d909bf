// The drawing store: each screen's kept drawing, and the workspace update.
#pragma once

#include <string>

namespace tess {

struct App;

// Presets the image stores' headers so an uncaptured store shows a blank area.
void PresetImageStores(App& app);
void RedrawFromStore(App& app);
void CaptureToStore(App& app);
void UpdateCheck(App& app);
// The layer overlay and the grid over the drawing, as a refresh draws them.
void DrawOverlays(App& app);
// On a close or SIGTERM/SIGINT: the workspace pictures of screens 1 and 2 (those
// captured since their last workspace copy) from their stores, and the scale file,
// all through the safe write. Leaves the screen showing the last one written.
void WriteWorkspaceCopies(App& app);
// The start-screen line about workspace pictures newer than the newest picture on
// the drawings drive and the keys that bring them back; "" when there are none.
std::string NewerWorkspaceNote(App& app);
// Name of the workspace picture of a screen and of the workspace scale file.
std::string WorkspacePictureName(const App& app, int screen);
std::string WorkspaceScaleName(const App& app);

}  // namespace tess
