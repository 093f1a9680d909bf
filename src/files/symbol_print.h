// The symbol printout: a marked rectangle of the screen printed on a character
// printer, one symbol per pixel by colour, turned a quarter turn, in bands of
// screen rows that each fill a page.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "shell/app.h"

namespace tess {

// What a size asks of the printer: each pixel is repeat lines of screenMode x repeat
// characters, in character width class 1-3 (120, 96 or 80 characters per 80
// columns); bandRows screen rows make one line.
struct SymbolLayout {
  int repeat = 1;
  int printClass = 1;
  int charsPerLine = 120;  // per 80 columns of the printer's line length
  int bandRows = 0;
};

SymbolLayout LayoutForSize(int size, int screenMode, int printerWidth);
// First and last screen row of each band from y1 to y2 (y1 <= y2); no band holds
// more than bandRows rows.
std::vector<std::pair<int, int>> SymbolBands(int y1, int y2, int bandRows);

// File menu "P": the whole screen, status rows included.
Entry SymbolPrintCommand(App& app);
// Enter on the file menu: the rectangle marked from the anchor to the cursor.
Entry SymbolPrintBlock(App& app);
// Asks for the symbols and the size, then prints blockX1-blockX2 x blockY1-blockY2.
Entry SymbolPrint(App& app);

}  // namespace tess
