// The keystroke macro buffer: keys recorded into, and played from, macro file 2.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tess {

struct App;

inline constexpr int kMacroFile = 2;

void RecordKey(App& app, const std::string& key);
// The next key or answer of the playing macro ("" at its end).
std::string NextMacroEntry(App& app);
void CloseMacro(App& app);
// What a macro file is opened for: the macro menu's "r" and "c".
enum class MacroAction { kRun, kCreate };

// Closes a macro in progress, then opens fileName as it stands to run or create it;
// a host path, when given, is opened instead (fileName then only names it).
void StartMacro(App& app, MacroAction action,
                const std::optional<std::filesystem::path>& hostPath = std::nullopt);

}  // namespace tess
