// Esc during a command: the question, and the pending steps an abandoned
// command leaves behind.
#pragma once

namespace tess {

struct App;

// F10 changes the drawing colour; Esc asks "Exit Function" and on "y" abandons
// the command (throws Resume) or, playing back only, ends the program.
void CheckInterrupt(App& app);
// Forgets every step a tool command left pending (Esc's halt, an abandoned command).
void ClearPendingSteps(App& app);

}  // namespace tess
