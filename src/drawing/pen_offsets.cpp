/*
 * Lists the pen offsets in order: width 4 gives -1, 0, 1, 2 and width 3 gives -1, 0, 1.
 */
#include "drawing/pen_offsets.h"

namespace tess {

std::vector<int> PenOffsets(int penWidth) {
  const int w = penWidth < 1 ? 1 : penWidth;
  std::vector<int> offsets;
  offsets.reserve(static_cast<std::size_t>(w));
  for (int i = -((w - 1) / 2); i <= w / 2; ++i) offsets.push_back(i);
  return offsets;
}

}  // namespace tess
