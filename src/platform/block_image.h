// A block of raw pixel bits as the raster operations copy it, and its 16-bit
// word layout in the program's image stores and files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace tess {

// Rows of widthBits bits (2 bits a pixel in the 4-colour mode, 1 in the
// 2-colour mode), the first pixel in the high bits, each row padded to whole
// bytes with clear bits.
class BlockImage {
 public:
  BlockImage() = default;
  BlockImage(int widthBits, int height);  // all bits clear

  // Bytes of one row of a block widthBits wide.
  static std::size_t RowBytes(int widthBits);
  // Rows of '0'/'1' characters, one bit each (a shorter row is padded with clear bits).
  static BlockImage FromBitRows(int widthBits, std::span<const std::string_view> rows);

  // The word layout: word 0 the width in bits, word 1 the height, then the rows'
  // bytes one after another, low byte of each word first. A layout shorter than
  // its size words say is refused (DosError kInvalidCall).
  static BlockImage FromWords(std::span<const std::uint16_t> words);
  // The same, with the rows laid out rowBits wide although word 0 says less: the
  // left part of each row is taken (a store whose size word was narrowed in place).
  static BlockImage FromWords(std::span<const std::uint16_t> words, int rowBits);
  // Words the layout of this image takes (size words included).
  std::size_t WordCount() const;
  std::vector<std::uint16_t> ToWords() const;
  // Writes the layout at the front of a store, leaving the words past it alone;
  // refused (DosError kInvalidCall) when the store is too small.
  void WriteWords(std::span<std::uint16_t> store) const;

  int widthBits() const { return widthBits_; }
  int height() const { return height_; }
  std::size_t rowBytes() const { return RowBytes(widthBits_); }
  bool empty() const { return widthBits_ <= 0 || height_ <= 0; }
  std::span<std::uint8_t> row(int r);
  std::span<const std::uint8_t> row(int r) const;

  // The left and upper part at most widthBits wide and height high.
  BlockImage Crop(int widthBits, int height) const;

  bool operator==(const BlockImage&) const = default;

 private:
  void ClearSpareBits();

  int widthBits_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace tess
