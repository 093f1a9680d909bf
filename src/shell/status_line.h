// The status line on text row 25 and the idle task.
#pragma once

#include <string>
#include <string_view>

namespace tess {

struct App;

// Writes text at a text position unless a macro plays without display.
void WriteStatusAt(App& app, int row, int col, std::string_view text);
void ClearStatusField(App& app);
void ClearStatusLine(App& app);
// statusText in the status field, unless a macro plays without display.
void ShowStatus(App& app);
void ShowPosition(App& app);
void ShowStep(App& app);
void ShowColours(App& app);
void ShowScreenLabel(App& app);
void CaptureStatusStrip(App& app);
// Number pattern of the coordinates for the current width and scale ("####.#").
void UpdateCoordFormat(App& app);
void IdleTask(App& app);
// Waits for the next key from the keyboard, running the idle task meanwhile.
std::string WaitForKey(App& app);
// Text at a text position, cut at the right edge of the screen.
void WriteFitted(App& app, int row, int col, std::string_view text);

}  // namespace tess
