// The key map: what a key read at KeyPoint does, as an ordered table of rows.
#pragma once

#include "shell/app.h"

namespace tess {

// Applies the table to commandKey and keyCode; returns where the loop goes on.
Entry DispatchKey(App& app);
Entry EnterAction(App& app);

}  // namespace tess
