// Flood fills: a scanline fill with an explicit stack of seeds.
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/display.h"
#include "platform/raster_surface.h"

namespace tess {

namespace {

using raster::Surface;

struct Seed {
  int x;
  int y;
};

// Visits the 4-connected region of pixels that are not of the border colour,
// each pixel once, and hands every run of it to paint(y, x1, x2). The visited
// marks, not the colours, end the walk, so painting with the border colour
// (as a tile may) cannot make it loop.
class RegionWalk {
 public:
  RegionWalk(const Surface& s, int border)
      : s_(s),
        border_(border),
        perByte_(8 / s.bits),
        visited_(static_cast<std::size_t>(s.width) * raster::kScreenRows) {
    for (int b = 0; b < 256; ++b) borderFree_[b] = NoBorderPixel(b);
  }

  template <class PaintRun>
  void Run(int x, int y, PaintRun paint) {
    if (!s_.Contains(x, y) || !Open(x, y)) return;
    stack_.push_back({x, y});
    while (!stack_.empty()) {
      const Seed seed = stack_.back();
      stack_.pop_back();
      if (!Open(seed.x, seed.y)) continue;
      const int x1 = RunStart(seed.x, seed.y);
      const int x2 = RunEnd(seed.x, seed.y);
      Mark(seed.y, x1, x2);
      paint(seed.y, x1, x2);
      if (seed.y > 0) PushRuns(seed.y - 1, x1, x2);
      if (seed.y < raster::kScreenRows - 1) PushRuns(seed.y + 1, x1, x2);
    }
  }

 private:
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * s_.width + x; }
  bool Open(int x, int y) const { return !visited_[Index(x, y)] && s_.Get(x, y) != border_; }

  bool NoBorderPixel(int byte) const {
    for (int shift = 0; shift < 8; shift += s_.bits) {
      if (((byte >> shift) & s_.mask) == border_) return false;
    }
    return true;
  }

  // The pixels of a whole video byte, from x (a multiple of perByte_), are tested at
  // once: all open, or all visited. Either answer gives what the pixels one by one give.
  bool ByteOpen(int x, int y) const {
    const std::uint8_t byte = s_.bytes[RowOffset(y) + x / perByte_];
    return borderFree_[byte] && AllMarks(x, y, 0);
  }
  bool ByteVisited(int x, int y) const { return AllMarks(x, y, 1); }
  bool AllMarks(int x, int y, std::uint8_t mark) const {
    const std::uint8_t* m = &visited_[Index(x, y)];
    for (int i = 0; i < perByte_; ++i) {
      if (m[i] != mark) return false;
    }
    return true;
  }
  bool WholeByteAt(int x) const { return x % perByte_ == 0 && x + perByte_ <= s_.width; }

  int RunStart(int x, int y) const {
    while (x > 0) {
      if (x % perByte_ == 0 && x >= perByte_ && ByteOpen(x - perByte_, y)) {
        x -= perByte_;
      } else if (Open(x - 1, y)) {
        --x;
      } else {
        break;
      }
    }
    return x;
  }

  int RunEnd(int x, int y) const {
    while (x < s_.width - 1) {
      if (WholeByteAt(x + 1) && ByteOpen(x + 1, y)) {
        x += perByte_;
      } else if (Open(x + 1, y)) {
        ++x;
      } else {
        break;
      }
    }
    return x;
  }

  void Mark(int y, int x1, int x2) {
    std::memset(&visited_[Index(x1, y)], 1, static_cast<std::size_t>(x2 - x1 + 1));
  }

  // One seed for every open run of row y that touches x1..x2. A whole byte that only
  // continues the state (open within a run, visited outside one) is passed at once.
  void PushRuns(int y, int x1, int x2) {
    bool inRun = false;
    for (int x = x1; x <= x2;) {
      if (WholeByteAt(x) && x + perByte_ - 1 <= x2 &&
          (inRun ? ByteOpen(x, y) : ByteVisited(x, y))) {
        x += perByte_;
        continue;
      }
      const bool open = Open(x, y);
      if (open && !inRun) stack_.push_back({x, y});
      inRun = open;
      ++x;
    }
  }

  const Surface& s_;
  int border_;
  int perByte_;  // pixels a video byte
  std::array<bool, 256> borderFree_{};
  std::vector<std::uint8_t> visited_;
  std::vector<Seed> stack_;
};

}  // namespace

void Display::FloodFill(int x, int y, int paint, int border) {
  const Surface s = raster::SurfaceOf(mem_, mode_);
  const int ink = raster::Ink(s, paint);
  const int stop = border < 0 ? ink : raster::Ink(s, border);
  const std::uint8_t pattern = s.Solid(ink);
  RegionWalk(s, stop).Run(x, y, [&](int row, int x1, int x2) { s.FillSpan(row, x1, x2, pattern); });
  mem_.Touch();
}

// The tile's bytes are laid over video memory as they stand, so the pattern is
// anchored to the screen's byte columns and to its rows (row y takes byte y mod n).
void Display::FloodFillTile(int x, int y, std::string_view tile, int border) {
  const Surface s = raster::SurfaceOf(mem_, mode_);
  if (tile.empty()) throw DosError(ErrorKind::kInvalidCall);
  const int stop = raster::Ink(s, border);
  const auto rows = tile.size();
  RegionWalk(s, stop).Run(x, y, [&](int row, int x1, int x2) {
    s.FillSpan(row, x1, x2, static_cast<std::uint8_t>(tile[static_cast<std::size_t>(row) % rows]));
  });
  mem_.Touch();
}

}  // namespace tess
