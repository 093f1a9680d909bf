/*
 * Splits a dither code into two colours, picks one of them per pixel as a checkerboard or stripes,
 * and walks a rectangle column by column, replacing matching pixels or pixel pairs. columnDone
 * runs after every column, so a caller can break into a long replace.
 */
#include "colour_blocks/dither.h"

namespace tess {

DitherColours DitherOf(int code) {
  return {code & 3, (code >> 2) & 3};
}

int DitherColourAt(DitherColours d, int x, int y, int diagonal) {
  // With diagonal 1, pixel (0,0) gives 1, which is odd, so it takes B, and (1,0) gives 2, so it
  // takes A: a checkerboard. With diagonal 0 only x counts, which gives vertical stripes.
  return (x + y * diagonal + 1) % 2 != 0 ? d.b : d.a;
}

void ReplacePixelsIn(Display& display, PixelRect area, int target, DitherColours d, int diagonal,
                     const ColumnDone& columnDone) {
  for (int x = area.x1; x <= area.x2; ++x) {
    for (int y = area.y1; y <= area.y2; ++y) {
      if (display.ReadPoint(x, y) == target)
        display.PlotPoint(x, y, DitherColourAt(d, x, y, diagonal));
    }
    if (columnDone) columnDone();
  }
}

void ReplacePairsIn(Display& display, PixelRect area, int targetPair, DitherColours d, int diagonal,
                    int matchDiagonal, const ColumnDone& columnDone) {
  // Pairs start at odd x.
  const int first = area.x1 % 2 == 0 ? area.x1 + 1 : area.x1;
  const int last = area.x2 % 2 == 0 ? area.x2 - 1 : area.x2;
  for (int x = first; x <= last; x += 2) {
    for (int y = area.y1; y <= area.y2; ++y) {
      // On an odd row with matchDiagonal 1, v is 1, so the code is read as 4 × right + left.
      const int v = (y % 2) * matchDiagonal;
      const int pair = 4 * display.ReadPoint(x + v, y) + display.ReadPoint(x + 1 - v, y);
      if (pair != targetPair) continue;
      // diagonal swaps where A and B are written on odd rows, in the same way.
      const int w = (y % 2) * diagonal;
      display.PlotPoint(x + w, y, d.a);
      display.PlotPoint(x + 1 - w, y, d.b);
    }
    if (columnDone) columnDone();
  }
}

}  // namespace tess
