// Microsoft Binary Format 4-byte reals and little-endian words in records.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace tess {

std::array<std::uint8_t, 4> ToMbf(float v);
float FromMbf(std::span<const std::uint8_t, 4> bytes);

inline std::array<std::uint8_t, 2> ToWord(int v) {
  const auto u = static_cast<std::uint16_t>(v);
  return {static_cast<std::uint8_t>(u & 0xFF), static_cast<std::uint8_t>(u >> 8)};
}
inline int FromWord(std::span<const std::uint8_t, 2> b) {
  return static_cast<std::int16_t>(b[0] | (b[1] << 8));
}

}  // namespace tess
