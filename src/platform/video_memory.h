// The adapter's 16 KiB of display memory in its interlaced layout.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/screen_modes.h"

namespace tess {

inline constexpr std::size_t kVideoBytes = 16384;
inline constexpr int kBytesPerRow = 80;
inline constexpr std::size_t kOddBankOffset = 8192;

// Byte offset of the first byte of pixel row y (0-199).
constexpr std::size_t RowOffset(int y) {
  return (y % 2 == 0) ? static_cast<std::size_t>(kBytesPerRow * (y / 2))
                      : kOddBankOffset + static_cast<std::size_t>(kBytesPerRow * ((y - 1) / 2));
}

class VideoMemory {
 public:
  VideoMemory() { Clear(); }

  void Clear() {
    bytes_.fill(0);
    ++generation_;
  }
  std::uint8_t Peek(std::size_t offset) const { return bytes_[offset % kVideoBytes]; }
  void Poke(std::size_t offset, std::uint8_t v) {
    bytes_[offset % kVideoBytes] = v;
    ++generation_;
  }
  const std::array<std::uint8_t, kVideoBytes>& bytes() const { return bytes_; }
  // Direct access for bulk raster work; callers must call Touch() afterwards.
  std::array<std::uint8_t, kVideoBytes>& raw() { return bytes_; }
  void Touch() { ++generation_; }
  // Changes whenever memory is written, so a front end can skip unchanged frames.
  std::uint64_t generation() const { return generation_; }

  // Pixel access in a graphics mode (1 = 2 bits a pixel, 2 = 1 bit a pixel).
  int GetPixel(int mode, int x, int y) const;
  void SetPixel(int mode, int x, int y, int colour);

 private:
  std::array<std::uint8_t, kVideoBytes> bytes_{};
  std::uint64_t generation_ = 0;
};

}  // namespace tess
