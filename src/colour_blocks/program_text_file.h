// A block as a subroutine of numbered interpreter lines: it dimensions C%,
// reads the image words from DATA lines of 30 values and returns.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tess {

struct ProgramTextFile {
  int count = 0;                         // blockWords
  std::span<const std::uint16_t> image;  // the whole image array

  std::string Encode() const;
};

}  // namespace tess
