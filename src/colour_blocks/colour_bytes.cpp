#include "colour_blocks/colour_bytes.h"

#include <array>

namespace tess {

namespace {

// Applies a field map to the four fields of a byte.
template <class FieldMap>
std::uint8_t MapFields(std::uint8_t b, FieldMap map) {
  int out = 0;
  for (int shift = 6; shift >= 0; shift -= 2) out |= map((b >> shift) & 3) << shift;
  return static_cast<std::uint8_t>(out);
}

// One lookup table for the 256 byte values, then one pass over memory.
template <class ByteMap>
void MapAll(VideoMemory& memory, ByteMap map) {
  std::array<std::uint8_t, 256> table{};
  for (int v = 0; v < 256; ++v) table[v] = map(static_cast<std::uint8_t>(v));
  for (std::uint8_t& b : memory.raw()) b = table[b];
  memory.Touch();
}

}  // namespace

std::uint8_t KeepColourByte(std::uint8_t b, int keep, int paper) {
  return MapFields(b, [keep, paper](int f) { return f == keep ? f : (paper & 3); });
}

std::uint8_t RotateColourByte(std::uint8_t b) {
  return MapFields(b, [](int f) { return f == 0 ? 0 : f % 3 + 1; });
}

void KeepColourAll(VideoMemory& memory, int keep, int paper) {
  MapAll(memory, [keep, paper](std::uint8_t b) { return KeepColourByte(b, keep, paper); });
}

void RotateColoursAll(VideoMemory& memory) {
  MapAll(memory, RotateColourByte);
}

HatchMasks HatchMasksFor(int hatchCode, bool diagonal) {
  const int straight = 17 * hatchCode;
  // The same byte rotated left by one pixel pair; code 0 stays 0.
  const int shifted = (68 * hatchCode - 1) % 255 + 1;
  return {static_cast<std::uint8_t>(diagonal ? shifted : straight),
          static_cast<std::uint8_t>(straight)};
}

void MaskDrawingArea(VideoMemory& memory, HatchMasks masks) {
  auto& raw = memory.raw();
  for (std::size_t a = 0; a < kFillBankBytes; ++a) {
    raw[a] &= masks.even;
    raw[kOddBankOffset + a] &= masks.odd;
  }
  memory.Touch();
}

void XorDrawingArea(VideoMemory& memory, std::uint8_t value) {
  auto& raw = memory.raw();
  for (std::size_t a = 0; a < kFillBankBytes; ++a) {
    raw[a] ^= value;
    raw[kOddBankOffset + a] ^= value;
  }
  memory.Touch();
}

}  // namespace tess
