// Whole-screen colour arithmetic on video memory: every byte is four two-bit
// fields (the leftmost pixel in the high bits) in both modes, so in the
// two-colour mode a field is a pair of neighbouring dots.
#pragma once

#include <cstdint>

#include "platform/video_memory.h"

namespace tess {

// A field keeps its value when it is `keep`, otherwise it becomes `paper`.
std::uint8_t KeepColourByte(std::uint8_t b, int keep, int paper);
// 0 stays 0; 1 -> 2 -> 3 -> 1.
std::uint8_t RotateColourByte(std::uint8_t b);

// Over all 16384 bytes, the status row and the unused bank ends included.
void KeepColourAll(VideoMemory& memory, int keep, int paper);
void RotateColoursAll(VideoMemory& memory);

// The two bytes a hatch code (0-15: left pixel code \ 4, right pixel code MOD 4)
// gives the even and the odd pixel rows; diagonal hatches shift the even rows by one pixel.
struct HatchMasks {
  std::uint8_t even = 0;
  std::uint8_t odd = 0;
};
HatchMasks HatchMasksFor(int hatchCode, bool diagonal);

// The first byte past the drawing area's last offset that the fills touch in each bank.
inline constexpr std::size_t kFillBankBytes = 7683;
// ANDs every byte of the drawing area of both banks with its row's mask.
void MaskDrawingArea(VideoMemory& memory, HatchMasks masks);
// Exclusive-or of every byte of the drawing area of both banks with one value.
void XorDrawingArea(VideoMemory& memory, std::uint8_t value);

}  // namespace tess
