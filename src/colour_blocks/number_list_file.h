// The number list of a block: the count on line 1, then the words 0 ... count
// of the image array on one line, each printed as a number.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tess {

struct NumberListFile {
  int count = 0;                    // blockWords
  std::vector<std::int16_t> words;  // words 0 ... count

  // Takes words 0 ... count of an image array (0 past its end).
  static NumberListFile FromImage(std::span<const std::uint16_t> image, int count);
  std::string Encode() const;
  // Nothing when the count is negative, above maxCount, or more numbers are
  // promised than the text holds.
  static std::optional<NumberListFile> Decode(std::string_view text, int maxCount);
};

}  // namespace tess
