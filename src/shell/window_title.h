// The text the window's title shows while the program runs.
#pragma once

#include <string>

#include "shell/app.h"

namespace tess {

// "tessary - B: /home/me/drawings": the program and where drawings are loaded and
// saved (the drawings drive and the host folder it stands for).
std::string WindowTitle(const App& app);

}  // namespace tess
