// Capture and placement of block images: rows of raw pixel bits, copied with a
// bit shift so a block may sit at any pixel column.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

#include "platform/display.h"
#include "platform/raster_surface.h"

namespace tess {

namespace {

using raster::Surface;

[[noreturn]] void Refuse() {
  throw DosError(ErrorKind::kInvalidCall);
}

// The 8 bits of a bit stream that start at bit position pos (may be negative).
std::uint8_t BitsAt(const std::uint8_t* stream, long stop, long pos) {
  auto byteAt = [&](long i) -> unsigned { return i >= 0 && i < stop ? stream[i] : 0; };
  const long index = pos >= 0 ? pos / 8 : (pos - 7) / 8;
  const int shift = static_cast<int>(pos - index * 8);
  const unsigned pair = (byteAt(index) << 8) | byteAt(index + 1);
  return static_cast<std::uint8_t>(pair >> (8 - shift));
}

std::uint8_t Combine(std::uint8_t old, std::uint8_t src, PlaceMode mode) {
  switch (mode) {
    case PlaceMode::kReplace:
      return src;
    case PlaceMode::kInverse:
      return static_cast<std::uint8_t>(~src);
    case PlaceMode::kOr:
      return old | src;
    case PlaceMode::kAnd:
      return old & src;
    case PlaceMode::kXor:
      break;
  }
  return old ^ src;
}

// Writes `bits` bits of src into the screen row starting at bit offset `at`.
void BlitRow(std::uint8_t* row, int at, const std::uint8_t* src, int bits, PlaceMode mode) {
  const int first = at / 8;
  const int last = (at + bits - 1) / 8;
  const long srcBytes = static_cast<long>(BlockImage::RowBytes(bits));
  for (int i = first; i <= last; ++i) {
    const int lo = std::max(at, i * 8) - i * 8;             // first bit of byte i written
    const int hi = std::min(at + bits, i * 8 + 8) - i * 8;  // one past the last
    const auto mask = static_cast<std::uint8_t>((0xFFu >> lo) & (0xFFu << (8 - hi)));
    const std::uint8_t value = Combine(row[i], BitsAt(src, srcBytes, i * 8L - at), mode);
    row[i] = static_cast<std::uint8_t>((row[i] & ~mask) | (value & mask));
  }
}

// Packs `bits` bits of the screen row from bit offset `at` into dst, zero-padded.
void PackRow(const std::uint8_t* row, int at, int bits, std::uint8_t* dst) {
  const std::size_t n = BlockImage::RowBytes(bits);
  for (std::size_t j = 0; j < n; ++j) dst[j] = BitsAt(row, kBytesPerRow, at + 8 * long(j));
  const int spare = static_cast<int>(n * 8) - bits;
  dst[n - 1] = static_cast<std::uint8_t>(dst[n - 1] & (0xFFu << spare));
}

}  // namespace

BlockImage Display::CaptureBlock(int x1, int y1, int x2, int y2) {
  const Surface s = raster::SurfaceOf(mem_, mode_);
  if (!s.Contains(x1, y1) || !s.Contains(x2, y2)) Refuse();
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  BlockImage image((x2 - x1 + 1) * s.bits, y2 - y1 + 1);
  for (int y = y1; y <= y2; ++y) {
    PackRow(s.bytes + RowOffset(y), x1 * s.bits, image.widthBits(), image.row(y - y1).data());
  }
  return image;
}

void Display::PlaceBlock(int x, int y, const BlockImage& image, PlaceMode mode) {
  const Surface s = raster::SurfaceOf(mem_, mode_);
  const int pixels = image.widthBits() / s.bits;
  if (x < 0 || y < 0 || x + pixels > s.width || y + image.height() > raster::kScreenRows) Refuse();
  const int placedBits = pixels * s.bits;
  if (placedBits == 0) return;
  for (int r = 0; r < image.height(); ++r) {
    BlitRow(s.bytes + RowOffset(y + r), x * s.bits, image.row(r).data(), placedBits, mode);
  }
  mem_.Touch();
}

}  // namespace tess
