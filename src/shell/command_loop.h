// The command loop: an explicit state machine over the entry points.
#pragma once

#include "shell/app.h"

namespace tess {

// Runs the loop from an entry point until the program ends (ProgramExit).
void RunCommandLoop(App& app, Entry start);
// One step of the loop: does the work of an entry point and says where to go next.
Entry RunEntry(App& app, Entry entry);

}  // namespace tess
