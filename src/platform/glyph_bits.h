// A glyph line in the four-colour mode: each dot of the 8-dot line becomes a
// pixel of colour 3, two bits wide, so a line fills two bytes.
#pragma once

#include <array>
#include <cstdint>

namespace tess {

inline constexpr std::array<std::uint16_t, 256> kWideGlyphLines = [] {
  std::array<std::uint16_t, 256> lines{};
  for (unsigned bits = 0; bits < 256; ++bits) {
    unsigned wide = 0;
    for (int b = 7; b >= 0; --b) wide = (wide << 2) | ((bits >> b & 1) * 3);
    lines[bits] = static_cast<std::uint16_t>(wide);
  }
  return lines;
}();

}  // namespace tess
