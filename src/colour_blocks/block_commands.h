// Tool menu 7: marking, copying and cutting blocks, floating them with the
// cursor, placing and stamping them, erasing areas and opening or closing rows.
#pragma once

#include "shell/app.h"

namespace tess {

// F7, or Enter while menu 7 is chosen.
Entry BlockMenu(App& app);
// Makes imageBuffer float at the cursor as the current block.
Entry AttachBlock(App& app);
// "k" while a block floats: what is shown stays in the drawing, the block floats on.
void StampFloatingBlock(App& app);
// "@": the floating block is shown again at its full size, clipped at the cursor.
void GrowBlockPreview(App& app);
// The full size of the block goes back into its header and the preview's sizes.
void RestoreFullBlock(App& app);

}  // namespace tess
