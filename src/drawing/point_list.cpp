/*
 * Reads point lists back and does the per-point arithmetic of the transforms. WalkList hands each
 * list word to a visitor as a colour, a row or a pixel. RotatedPoint, ZoomedPoint and ZoomScale
 * compute where a pixel goes.
 */
#include "drawing/point_list.h"

#include <cstdio>

#include "platform/number_format.h"

namespace tess {

void WalkList(std::span<const std::uint16_t> words, ListVisitor& visitor) {
  const int end = ListWord(words, kListEndWord);
  // The i >= 0 bound stops the walk at the buffer's start if the end word names a word below it.
  for (int i = kListTop; i > end && i >= 0; --i) {
    const int v = ListWord(words, i);
    if (v > kHighestX) {
      visitor.Colour(v - kColourMarker);
    } else if (v < 0) {
      visitor.Row(-v - 1);
    } else {
      visitor.Pixel(v);
    }
  }
}

Point RotatedPoint(int x, int y, double cx, double cy, double c, double s, double ratio) {
  // Vertical distances are scaled by ratio into horizontal units before turning, and the new y is
  // divided by ratio back into rows.
  const double dy = (y - cy) * ratio;
  const double dx = x - cx;
  return {RoundToInt(dx * c + cx - dy * s), RoundToInt((dx * s + cy * ratio + dy * c) / ratio)};
}

Point ZoomedPoint(int x, int y, double cx, double cy, double scale) {
  return {RoundToInt((x - cx) / scale + cx), RoundToInt((y - cy) / scale + cy)};
}

double ZoomScale(int k, int steps, double factor) {
  return 1 + (factor - 1) * k / steps;
}

std::string ChunkFileName(std::string_view drive, std::string_view baseName, int chunk) {
  char hex[16];
  // Chunk numbers are written in uppercase hexadecimal, so chunk 10 gives "A".
  std::snprintf(hex, sizeof hex, "%X", static_cast<unsigned>(chunk));
  return std::string(drive) + std::string(baseName) + hex + ".rot";
}

}  // namespace tess
