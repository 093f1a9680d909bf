// Keystroke macros: recording, playback, hot keys and stored positions.
#pragma once

#include <string>

namespace tess {

struct App;

inline constexpr int kMacroFile = 2;

void RecordKey(App& app, const std::string& key);
// The next key or answer of the playing macro ("" at its end).
std::string NextMacroEntry(App& app);
void CloseMacro(App& app);
// Completes a macro name and starts playing it (command line).
void PlayMacroFile(App& app, const std::string& name);
// Steps 1-4 of opening a macro: the key in ioText says "r" (run) or "c" (create).
void OpenMacro(App& app);
// Closes a macro in progress, then opens fileName as it stands for the key in ioText.
void StartMacro(App& app);

// Alt-K: run, create or end a macro. Ending one in the playback-only state ends the program.
void MacroMenu(App& app);
// Shifted, control and Alt function keys: plays the macro TESSARY.HOT names for keyCode.
void HotKey(App& app);

// Ctrl-J: the next key, Alt-1 ... Alt-0, keeps the cursor position under that key.
void StorePosition(App& app);
// Alt-2 ... Alt-0 (keyCode): moves the cursor to the position kept under that key.
void RecallPosition(App& app);

}  // namespace tess
