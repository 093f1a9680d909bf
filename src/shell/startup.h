// From program start to the first key of the command loop.
#pragma once

#include <string>

#include "shell/app.h"

namespace tess {

// The banner of the start screen and the settings form.
inline constexpr char kBanner[] = "TESSARY   Version 3.31";

// Runs the start-up sequence; returns the entry point at which the loop starts.
Entry StartUp(App& app, const std::string& macroName);
Entry AskDrawingScale(App& app);
void ShowSettingsSummary(App& app);
// Prints a text on the next text line of the start screen.
void PrintLine(App& app, const std::string& text);

}  // namespace tess
