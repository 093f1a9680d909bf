/*
 * Holds a one-bit-per-pixel image as rows of whole bytes, with the leftmost pixel in the high bit
 * of each row's first byte. It converts to and from a layout of 16-bit words: word 0 is the width
 * in bits, word 1 the height, then the row bytes packed two per word, low byte first, padded to a
 * whole word. FromWords reads this layout, and WriteWords and ToWords write it. FromWords and Crop
 * clear the bits past the width in each row's last byte. A store too short for its size words
 * throws a DosError of kind kInvalidCall.
 */
#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/block_image.h"
#include "platform/errors.h"

namespace tess {

namespace {

constexpr std::size_t kSizeBytes = 4;  // the width and height words

[[noreturn]] void Refuse() {
  throw DosError(ErrorKind::kInvalidCall);
}

// Rounds the byte count up to whole words: 3 bytes a row and 5 rows give 4 + 15 = 19 bytes, so 10
// words.
std::size_t WordsFor(std::size_t rowBytes, int height) {
  return (kSizeBytes + rowBytes * static_cast<std::size_t>(height) + 1) / 2;
}

// Byte k of a word layout, counted from the low byte of word 0.
[[maybe_unused]] std::uint8_t ByteOf(std::span<const std::uint16_t> words, std::size_t k) {
  const std::uint16_t w = words[k / 2];
  return static_cast<std::uint8_t>(k % 2 == 0 ? w & 0xFF : w >> 8);
}

// Even k is the low byte and odd k the high byte; the other byte of the word is kept.
void SetByteOf(std::span<std::uint16_t> words, std::size_t k, std::uint8_t v) {
  std::uint16_t& w = words[k / 2];
  w = static_cast<std::uint16_t>(k % 2 == 0 ? (w & 0xFF00) | v : (w & 0x00FF) | (v << 8));
}

// Bytes k to k + n of a word layout. Where words keep their low byte first in
// memory, as on this program's hosts, a run of them is the same bytes in order.
void ReadBytes(std::span<const std::uint16_t> words, std::size_t k, std::uint8_t* out,
               std::size_t n) {
  if (n == 0) return;
  // Both branches give the same bytes; the little-endian one copies the run in one call.
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(out, reinterpret_cast<const unsigned char*>(words.data()) + k, n);
  } else {
    for (std::size_t j = 0; j < n; ++j) out[j] = ByteOf(words, k + j);
  }
}

void WriteBytes(std::span<std::uint16_t> words, std::size_t k, const std::uint8_t* in,
                std::size_t n) {
  if (n == 0) return;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(reinterpret_cast<unsigned char*>(words.data()) + k, in, n);
  } else {
    for (std::size_t j = 0; j < n; ++j) SetByteOf(words, k + j, in[j]);
  }
}

}  // namespace

// Negative sizes become 0, which makes an empty image.
BlockImage::BlockImage(int widthBits, int height)
    : widthBits_(std::max(widthBits, 0)),
      height_(std::max(height, 0)),
      bytes_(RowBytes(widthBits_) * static_cast<std::size_t>(height_), 0) {}

// 10 bits need 2 bytes, 16 bits also 2, and 0 bits none.
std::size_t BlockImage::RowBytes(int widthBits) {
  return static_cast<std::size_t>(std::max(widthBits, 0) + 7) / 8;
}

BlockImage BlockImage::FromBitRows(int widthBits, std::span<const std::string_view> rows) {
  BlockImage image(widthBits, static_cast<int>(rows.size()));
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const auto out = image.row(static_cast<int>(r));
    const std::size_t n = std::min(rows[r].size(), static_cast<std::size_t>(widthBits));
    for (std::size_t i = 0; i < n; ++i) {
      // Only '1' sets a bit; a row shorter than the width leaves the rest 0, and a longer one is
      // cut at widthBits.
      if (rows[r][i] == '1') out[i / 8] |= static_cast<std::uint8_t>(0x80 >> (i % 8));
    }
  }
  return image;
}

BlockImage BlockImage::FromWords(std::span<const std::uint16_t> words) {
  if (words.size() < 2) Refuse();
  return FromWords(words, words[0]);
}

BlockImage BlockImage::FromWords(std::span<const std::uint16_t> words, int rowBits) {
  if (words.size() < 2) Refuse();
  const int height = words[1];
  // Rows in the store may be laid out wider than the image: width 10 with rowBits 24 gives a
  // stride of 3, of which only the first 2 bytes of each row are copied.
  const std::size_t stride = RowBytes(std::max<int>(rowBits, words[0]));
  // The whole layout, size words included, must fit before any row is read.
  if (words.size() < WordsFor(stride, height)) Refuse();
  BlockImage image(words[0], height);
  const std::size_t n = image.rowBytes();
  for (int r = 0; r < height; ++r) {
    ReadBytes(words, kSizeBytes + static_cast<std::size_t>(r) * stride, image.row(r).data(), n);
  }
  // The store may hold set bits past the width; clearing them keeps spare bits 0 in every image
  // built here.
  image.ClearSpareBits();
  return image;
}

std::size_t BlockImage::WordCount() const {
  return WordsFor(rowBytes(), height_);
}

std::vector<std::uint16_t> BlockImage::ToWords() const {
  std::vector<std::uint16_t> words(WordCount(), 0);
  WriteWords(words);
  return words;
}

void BlockImage::WriteWords(std::span<std::uint16_t> store) const {
  // The store must hold at least WordCount words; extra words are left as they were.
  if (store.size() < WordCount()) Refuse();
  store[0] = static_cast<std::uint16_t>(widthBits_);
  store[1] = static_cast<std::uint16_t>(height_);
  WriteBytes(store, kSizeBytes, bytes_.data(), bytes_.size());
  const std::size_t end = kSizeBytes + bytes_.size();
  // With an odd byte count the padding byte is zeroed: width 8 and height 3 end at byte 7, the
  // high byte of word 3.
  if (end % 2 == 1) SetByteOf(store, end, 0);
}

// Rows lie one after another in bytes_, each rowBytes() long.
std::span<std::uint8_t> BlockImage::row(int r) {
  return std::span(bytes_).subspan(static_cast<std::size_t>(r) * rowBytes(), rowBytes());
}

std::span<const std::uint8_t> BlockImage::row(int r) const {
  return std::span(bytes_).subspan(static_cast<std::size_t>(r) * rowBytes(), rowBytes());
}

BlockImage BlockImage::Crop(int widthBits, int height) const {
  // Only the top-left part is kept; a request larger than the image keeps its size on that side.
  BlockImage out(std::min(widthBits, widthBits_), std::min(height, height_));
  for (int r = 0; r < out.height_; ++r) {
    const auto from = row(r);
    std::copy_n(from.begin(), out.rowBytes(), out.row(r).begin());
  }
  out.ClearSpareBits();
  return out;
}

void BlockImage::ClearSpareBits() {
  const std::size_t n = rowBytes();
  // Width 10 gives 2 bytes and 6 spare bits; the mask 0xFF << 6 keeps only the top 2 bits of the
  // last byte.
  const int spare = static_cast<int>(n * 8) - widthBits_;
  // n is 0 for a width of 0, so no row has a last byte to mask.
  if (n == 0 || spare == 0) return;
  for (int r = 0; r < height_; ++r) {
    std::uint8_t& last = row(r)[n - 1];
    last = static_cast<std::uint8_t>(last & (0xFFu << spare));
  }
}

}  // namespace tess
