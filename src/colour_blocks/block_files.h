// Saving the current block in one of four formats chosen by the file name, and
// loading a memory image or a number list back.
#pragma once

#include "shell/app.h"

namespace tess {

// Writes imageBuffer: a memory image, a font glyph, program text ("BAS") or a
// number list. Goes on at ObjectReset.
Entry SaveBlock(App& app);
// Reads a memory image or (extension 6) a number list into imageBuffer and sets
// the block menu up to place it. False when nothing was loaded.
bool LoadBlock(App& app);

}  // namespace tess
