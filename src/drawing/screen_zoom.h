// "Z": the whole screen shrunk about its centre or its top-left part enlarged
// to fill it, optionally with the drawing scale following.
#pragma once

#include "shell/app.h"

namespace tess {

Entry ZoomScreenCommand(App& app);

}  // namespace tess
