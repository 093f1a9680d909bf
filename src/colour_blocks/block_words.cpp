/*
 * Gives the word count of a block image from its header, and reads words as signed 16-bit values,
 * zero past the end.
 */
#include "colour_blocks/block_words.h"

namespace tess {

int ImageWords(std::span<const std::uint16_t> image) {
  if (image.size() < 2) return 4;
  const int rowBytes = (image[0] + 7) / 8;
  return rowBytes * image[1] / 2 + 4;
}

int SignedWord(std::span<const std::uint16_t> image, std::size_t i) {
  if (i >= image.size()) return 0;
  return static_cast<std::int16_t>(image[i]);
}

}  // namespace tess
