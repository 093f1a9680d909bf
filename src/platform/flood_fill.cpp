// Flood fills: a scanline fill with an explicit stack of seeds.
#include <cstdint>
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
      : s_(s), border_(border), visited_(static_cast<std::size_t>(s.width) * raster::kScreenRows) {}

  template <class PaintRun>
  void Run(int x, int y, PaintRun paint) {
    if (!s_.Contains(x, y) || !Open(x, y)) return;
    stack_.push_back({x, y});
    while (!stack_.empty()) {
      const Seed seed = stack_.back();
      stack_.pop_back();
      if (!Open(seed.x, seed.y)) continue;
      int x1 = seed.x;
      int x2 = seed.x;
      while (x1 > 0 && Open(x1 - 1, seed.y)) --x1;
      while (x2 < s_.width - 1 && Open(x2 + 1, seed.y)) ++x2;
      Mark(seed.y, x1, x2);
      paint(seed.y, x1, x2);
      if (seed.y > 0) PushRuns(seed.y - 1, x1, x2);
      if (seed.y < raster::kScreenRows - 1) PushRuns(seed.y + 1, x1, x2);
    }
  }

 private:
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * s_.width + x; }
  bool Open(int x, int y) const { return !visited_[Index(x, y)] && s_.Get(x, y) != border_; }

  void Mark(int y, int x1, int x2) {
    for (int x = x1; x <= x2; ++x) visited_[Index(x, y)] = 1;
  }

  // One seed for every open run of row y that touches x1..x2.
  void PushRuns(int y, int x1, int x2) {
    bool inRun = false;
    for (int x = x1; x <= x2; ++x) {
      const bool open = Open(x, y);
      if (open && !inRun) stack_.push_back({x, y});
      inRun = open;
    }
  }

  const Surface& s_;
  int border_;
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
