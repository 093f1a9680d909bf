// Sizes of a block image held in a word array: word 0 width in bits, word 1
// height in rows, then the packed rows.
#pragma once

#include <cstdint>
#include <span>

namespace tess {

// Index of the last word the program stores for an image: the header and all
// pixel bytes with a little to spare.
int ImageWords(std::span<const std::uint16_t> image);

// Word i of an image array as the signed value an integer array of the
// interpreter holds (0 past the array's end).
int SignedWord(std::span<const std::uint16_t> image, std::size_t i);

}  // namespace tess
