// The memory-image file layout shared by pictures, cells, blocks and snapshots:
// 0xFD, then segment, offset and length as 16-bit little-endian words, then the bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tess {

inline constexpr std::uint8_t kMemoryImageMarker = 0xFD;  // the first byte of the layout
inline constexpr std::uint16_t kVideoSegment = 0xB800;

struct MemoryImage {
  std::uint16_t segment = kVideoSegment;
  std::uint16_t offset = 0;
  std::string data;
};

std::string EncodeMemoryImage(const MemoryImage& image);
// Raises kind 5 when the bytes are not a memory image.
MemoryImage DecodeMemoryImage(std::string_view bytes);

}  // namespace tess
