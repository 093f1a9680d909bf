// Pattern replace: pixels of one colour, or pixel pairs of one kind, inside a
// rectangle become a two-colour checkerboard or stripes.
#pragma once

#include <optional>

#include "shell/app.h"

namespace tess {

// "M" and Enter of the colour menu: the whole drawing area, single pixels or pairs.
Entry ReplaceWholeArea(App& app, bool pairs);
// "m" and Alt-M: the first corner is fixed and the rectangle follows the cursor.
Entry MarkReplace(App& app, bool pairs);
// When menu 5 is entered with a replace waiting, it runs on the rectangle now marked.
std::optional<Entry> FinishPendingReplace(App& app);

Entry ReplacePixels(App& app);
Entry ReplacePairs(App& app);
// Asks for the dither code ("/" toggles the diagonal); the drawing comes back from the store.
int AskDitherCode(App& app);

}  // namespace tess
