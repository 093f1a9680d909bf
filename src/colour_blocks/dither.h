// The dithers of the pattern replace: a checkerboard (diagonal) or vertical
// stripes of two colours laid over the pixels, or pixel pairs, of one kind.
#pragma once

#include <functional>

#include "platform/display.h"

namespace tess {

// Dither code n: colour A = n MOD 4, colour B = n \ 4 (codes outside 0-15 keep their low bits).
struct DitherColours {
  int a = 0;
  int b = 0;
};
DitherColours DitherOf(int code);
// The colour the dither gives pixel (x, y): B where x + y * diagonal + 1 is odd.
int DitherColourAt(DitherColours d, int x, int y, int diagonal);

// A rectangle with x1 <= x2 and y1 <= y2, in pixels.
struct PixelRect {
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
};

// Called after each column so a long replace can be interrupted.
using ColumnDone = std::function<void()>;

// Every pixel of the target colour in the rectangle takes the dither's colour.
void ReplacePixelsIn(Display& display, PixelRect area, int target, DitherColours d, int diagonal,
                     const ColumnDone& columnDone);
// Pixel pairs starting at odd x whose pair code (4 x left + right; on odd rows the
// pair is read mirrored when matchDiagonal is 1) equals the target become A and B.
void ReplacePairsIn(Display& display, PixelRect area, int targetPair, DitherColours d, int diagonal,
                    int matchDiagonal, const ColumnDone& columnDone);

}  // namespace tess
