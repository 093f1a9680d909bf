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

// One block row laid into a screen row at bit offset `at`: byte k of the row
// (from the first byte touched) takes source byte k shifted right by the offset.
struct RowSpan {
  int first;  // first and last screen byte touched
  int last;
  int shift;  // 0-7
  int srcBytes;

  RowSpan(int at, int bits)
      : first(at / 8),
        last((at + bits - 1) / 8),
        shift(at % 8),
        srcBytes(static_cast<int>(BlockImage::RowBytes(bits))) {}

  std::uint8_t Source(const std::uint8_t* src, int k) const {
    const unsigned before = k > 0 ? src[k - 1] : 0;
    const unsigned here = k < srcBytes ? src[k] : 0;
    return static_cast<std::uint8_t>(((before << 8) | here) >> shift);
  }
};

// Writes `bits` bits of src into the screen row starting at bit offset `at`;
// op combines a screen byte with a source byte. The bytes between the two ends
// are whole, and their source bytes all lie inside the block row.
template <typename Op>
void BlitRowWith(std::uint8_t* row, int at, const std::uint8_t* src, int bits, Op op) {
  const RowSpan span(at, bits);
  const auto put = [&](int i, unsigned mask) {
    const std::uint8_t value = op(row[i], span.Source(src, i - span.first));
    row[i] = static_cast<std::uint8_t>((row[i] & ~mask) | (value & mask));
  };
  const unsigned firstMask = 0xFFu >> span.shift;
  const unsigned lastMask = 0xFFu & (0xFFu << (7 - (at + bits - 1) % 8));
  if (span.first == span.last) {
    put(span.first, firstMask & lastMask);
    return;
  }
  put(span.first, firstMask);
  std::uint8_t* out = row + span.first;
  const int inner = span.last - span.first;
  if (span.shift == 0) {
    for (int k = 1; k < inner; ++k) out[k] = op(out[k], src[k]);
  } else {
    const int s = span.shift;
    for (int k = 1; k < inner; ++k) {
      out[k] = op(out[k], static_cast<std::uint8_t>((src[k - 1] << (8 - s)) | (src[k] >> s)));
    }
  }
  put(span.last, lastMask);
}

void BlitRow(std::uint8_t* row, int at, const std::uint8_t* src, int bits, PlaceMode mode) {
  using B = std::uint8_t;
  switch (mode) {
    case PlaceMode::kReplace:
      return BlitRowWith(row, at, src, bits, [](B, B s) { return s; });
    case PlaceMode::kInverse:
      return BlitRowWith(row, at, src, bits, [](B, B s) { return static_cast<B>(~s); });
    case PlaceMode::kOr:
      return BlitRowWith(row, at, src, bits, [](B o, B s) { return static_cast<B>(o | s); });
    case PlaceMode::kAnd:
      return BlitRowWith(row, at, src, bits, [](B o, B s) { return static_cast<B>(o & s); });
    case PlaceMode::kXor:
      break;
  }
  BlitRowWith(row, at, src, bits, [](B o, B s) { return static_cast<B>(o ^ s); });
}

// Packs `bits` bits of the screen row from bit offset `at` into dst, zero-padded.
// The block lies on the screen, so every byte read is within the row.
void PackRow(const std::uint8_t* row, int at, int bits, std::uint8_t* dst) {
  const std::size_t n = BlockImage::RowBytes(bits);
  const std::uint8_t* from = row + at / 8;
  const int shift = at % 8;
  if (shift == 0) {
    std::copy(from, from + n, dst);
  } else {
    const int rowEnd = kBytesPerRow - at / 8;  // bytes left in the row from `from`
    for (std::size_t j = 0; j < n; ++j) {
      const unsigned next = static_cast<int>(j) + 1 < rowEnd ? from[j + 1] : 0;
      dst[j] = static_cast<std::uint8_t>((from[j] << shift) | (next >> (8 - shift)));
    }
  }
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
