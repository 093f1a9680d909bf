// The colour model: the adapter's registers kept in line with the colour
// state, the drawing colour, and tool menu 5 (the colour menu).
#pragma once

#include "shell/app.h"

namespace tess {

// Brings the adapter in line with the colour state (every pass of the command loop).
void ApplyColours(App& app);
// Asks for a colour 0-3 with the message until one is given; an empty answer is the drawing colour.
int AskColour(App& app, Message message);
// F10: the next drawing colour of the mode.
void NextDrawColour(App& app);
// "s": every field that is not the drawing colour becomes the paper colour.
Entry KeepColour(App& app);
// "S": colours 1, 2, 3 turn into 2, 3, 1 over the whole screen.
Entry RotateColours(App& app);
// F5, and Enter or an F-key while menu 5 is chosen.
Entry ColourMenu(App& app);

}  // namespace tess
