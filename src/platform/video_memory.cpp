/*
 * Reads and writes single pixels of the interlaced buffer. RowOffset finds the row's bank, then
 * kTwoColourMode packs eight 1-bit pixels a byte and other modes four 2-bit pixels, the leftmost
 * in the high bits.
 */
#include "platform/video_memory.h"

namespace tess {

int VideoMemory::GetPixel(int mode, int x, int y) const {
  const std::size_t row = RowOffset(y);
  if (mode == kTwoColourMode) return (bytes_[row + x / 8] >> (7 - x % 8)) & 1;
  // For example, x=5 reads byte 1, shift 2*(3-1)=4.
  return (bytes_[row + x / 4] >> (2 * (3 - x % 4))) & 3;
}

void VideoMemory::SetPixel(int mode, int x, int y, int colour) {
  const std::size_t row = RowOffset(y);
  if (mode == kTwoColourMode) {
    std::uint8_t& b = bytes_[row + x / 8];
    const int bit = 7 - x % 8;
    b = static_cast<std::uint8_t>((b & ~(1 << bit)) | ((colour & 1) << bit));
  } else {
    std::uint8_t& b = bytes_[row + x / 4];
    const int shift = 2 * (3 - x % 4);
    b = static_cast<std::uint8_t>((b & ~(3 << shift)) | ((colour & 3) << shift));
  }
  ++generation_;
}

}  // namespace tess
