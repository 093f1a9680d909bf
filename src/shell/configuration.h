// The configuration file: one line of eleven items, read at start-up and
// written by the settings screen.
#pragma once

#include <string>

namespace tess {

struct App;

// "TESSARY." + extension 10, in the current folder.
std::string ConfigurationFileName(const App& app);
// Reads the eleven items and sets screenRatio; raises the file's error when it
// is missing or too short (the caller decides on the recovery).
void LoadConfiguration(App& app);
// The configuration line as written: "m,B:, 11 ,B:, 0 , 2.4, 0 , 1 , 0 , 2 , 8 ".
std::string ConfigurationLine(const App& app);
// Replaces the configuration file with the current settings.
void SaveConfigurationFile(App& app);

}  // namespace tess
