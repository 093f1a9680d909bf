// From program start to the first key of the command loop.
#pragma once

#include <string>

#include "shell/app.h"

namespace tess {

// The banner of the start screen and the settings form.
inline constexpr char kBanner[] = "TESSARY   Version 3.31";

// Runs the start-up sequence; returns the entry point at which the loop starts.
Entry StartUp(App& app, const std::string& macroName);
// When the drawing scale is asked: at start, or again after the drawing was cleared
// (then "n" resets the scale and Enter keeps it, both on a blank screen).
enum class ScaleQuestion { kAtStart, kAfterClear };
// Asks whether to set a drawing scale, then its width and unit; returns where the loop goes on.
Entry AskDrawingScale(App& app, ScaleQuestion when);
void ShowSettingsSummary(App& app);
// Prints a text on the next text line of the start screen.
void PrintLine(App& app, const std::string& text);

}  // namespace tess
