// Pixel-level helpers shared by the raster operations: a graphics-mode view of
// video memory that writes bytes directly (the caller touches the memory once).
#pragma once

#include <cstdint>

#include "platform/errors.h"
#include "platform/video_memory.h"

namespace tess::raster {

inline constexpr int kScreenRows = 200;

struct Surface {
  std::uint8_t* bytes;
  int width;  // pixels
  int bits;   // bits a pixel: 2 in mode 1, 1 in mode 2
  int mask;   // highest colour

  bool Contains(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < kScreenRows; }

  int Get(int x, int y) const {
    const int bit = x * bits;
    const int shift = 8 - bits - bit % 8;
    return (bytes[RowOffset(y) + bit / 8] >> shift) & mask;
  }

  void Put(int x, int y, int colour) const {
    const int bit = x * bits;
    const int shift = 8 - bits - bit % 8;
    std::uint8_t& b = bytes[RowOffset(y) + bit / 8];
    b = static_cast<std::uint8_t>((b & ~(mask << shift)) | (colour << shift));
  }

  void PutClipped(int x, int y, int colour) const {
    if (Contains(x, y)) Put(x, y, colour);
  }

  // A byte of video memory filled with one colour.
  std::uint8_t Solid(int colour) const {
    return static_cast<std::uint8_t>(bits == 2 ? colour * 0x55 : (colour ? 0xFF : 0));
  }

  // Writes the byte-aligned pattern over pixels x1..x2 (on screen, x1 <= x2) of row y.
  void FillSpan(int y, int x1, int x2, std::uint8_t pattern) const {
    std::uint8_t* row = bytes + RowOffset(y);
    const int firstBit = x1 * bits;
    const int endBit = (x2 + 1) * bits;
    const int first = firstBit / 8;
    const int last = (endBit - 1) / 8;
    for (int i = first; i <= last; ++i) {
      unsigned m = 0xFF;
      if (i == first) m &= 0xFFu >> (firstBit % 8);
      if (i == last) m &= 0xFFu << ((8 - endBit % 8) % 8);
      row[i] = static_cast<std::uint8_t>((row[i] & ~m) | (pattern & m));
    }
  }
};

inline void RequireGraphics(int mode) {
  if (mode != kFourColourMode && mode != kTwoColourMode) throw DosError(ErrorKind::kInvalidCall);
}

inline Surface SurfaceOf(VideoMemory& memory, int mode) {
  RequireGraphics(mode);
  const bool four = mode == kFourColourMode;
  return Surface{memory.raw().data(), four ? 320 : 640, four ? 2 : 1, four ? 3 : 1};
}

// An omitted (negative) colour is the highest colour; larger values keep their low bits.
inline int Ink(const Surface& s, int colour) {
  return colour < 0 ? s.mask : colour & s.mask;
}

// Draws the line with both ends, skipping the parts off the screen.
void DrawClippedLine(const Surface& s, int x1, int y1, int x2, int y2, int colour);

}  // namespace tess::raster
