// The macro menu (Alt-K), the hot keys, and macros opened by name.
#pragma once

#include <filesystem>
#include <string>

#include "shell/macros.h"

namespace tess {

struct App;

// Completes a macro name and starts playing it (command line).
void PlayMacroFile(App& app, const std::string& name);
// Plays a macro from a host file (a path on the command line).
void PlayHostMacro(App& app, const std::filesystem::path& path);
// Completes the macro name fileName holds and opens it to run or create.
void OpenMacro(App& app, MacroAction action);
// Alt-K: run, create or end a macro. Ending one in the playback-only state ends the program.
void MacroMenu(App& app);
// Shifted, control and Alt function keys: plays the macro TESSARY.HOT names for keyCode.
void HotKey(App& app);

}  // namespace tess
