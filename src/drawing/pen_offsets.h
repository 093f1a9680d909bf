// The pen offsets rule: a figure drawn with a pen w pixels wide is drawn once
// for every offset, so a thick figure is w copies side by side.
#pragma once

#include <vector>

namespace tess {

// Offsets -floor((w-1)/2) ... ceil((w-1)/2): exactly w values (a width below 1 counts as 1).
std::vector<int> PenOffsets(int penWidth);

}  // namespace tess
