// The magnified pixel editor: a frame dragged over the drawing, then every
// pixel of it as one character cell of a text page, edited and written back.
#pragma once

#include "shell/app.h"

namespace tess {

// Ctrl-Z in tool menu 1: the small frame follows the cursor.
Entry EncloseAreaCommand(App& app);
// Ctrl-Z in the loop while the small frame shows: the large frame.
void EnlargeFrame(App& app);
// The next key that reaches tool menu 1: the editor itself.
Entry PixelEditor(App& app);
// "o" in the editor: a saved text page shown on the page being edited.
void LoadTextPage(App& app);

// Origin of block `index` of a frame whose top-left is (x, y).
struct FrameBlock {
  int x = 0;
  int y = 0;
};
FrameBlock FrameBlockOrigin(int index, int x, int y, int screenMode);
// Blocks of the framed area: 1 for the small frame, 8 / screenMode for the large one.
int FrameBlocks(bool large, int screenMode);
// Entry of pixelValues under the cell cursor.
int EditEntry(int screenMode, int page, int row, int column);
// Text background of a value: 0 blank, 1 -> 3, 2 -> 5, others 15.
int CellBackground(int value);

}  // namespace tess
