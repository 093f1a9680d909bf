// Points, lines and boxes on the graphics screen.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/display.h"
#include "platform/raster_surface.h"

namespace tess {

namespace raster {

namespace {

// Range of steps i (0..len) for which start + dir * i stays within 0..limit.
bool StepRange(long long start, int dir, long long len, long long limit, long long& lo,
               long long& hi) {
  if (dir >= 0) {
    lo = std::max(0LL, -start);
    hi = std::min(len, limit - start);
  } else {
    lo = std::max(0LL, start - limit);
    hi = std::min(len, start);
  }
  return lo <= hi;
}

int Sign(long long v) {
  return v < 0 ? -1 : 1;
}

}  // namespace

// Walks only the on-screen steps of the major axis, so a line with far-off ends
// costs no more than one across the screen. The minor coordinate at step i is
// start + round-half-up(i * |dMinor| / |dMajor|), kept with an exact remainder.
void DrawClippedLine(const Surface& s, int x1, int y1, int x2, int y2, int colour) {
  const long long dx = static_cast<long long>(x2) - x1;
  const long long dy = static_cast<long long>(y2) - y1;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const long long m0 = xMajor ? x1 : y1;
  const long long n0 = xMajor ? y1 : x1;
  const long long len = std::llabs(xMajor ? dx : dy);
  const long long rise = std::llabs(xMajor ? dy : dx);
  const int mDir = Sign(xMajor ? dx : dy);
  const int nDir = Sign(xMajor ? dy : dx);
  const long long mLimit = (xMajor ? s.width : kScreenRows) - 1;
  const long long nLimit = (xMajor ? kScreenRows : s.width) - 1;
  long long lo = 0;
  long long hi = 0;
  if (!StepRange(m0, mDir, len, mLimit, lo, hi)) return;
  const long long twoLen = 2 * std::max(len, 1LL);
  const __int128 num = static_cast<__int128>(2 * rise) * lo + std::max(len, 1LL);
  long long offset = static_cast<long long>(num / twoLen);
  long long rem = static_cast<long long>(num % twoLen);
  for (long long i = lo; i <= hi; ++i) {
    const long long m = m0 + mDir * i;
    const long long n = n0 + nDir * offset;
    if (n >= 0 && n <= nLimit) {
      if (xMajor) {
        s.Put(static_cast<int>(m), static_cast<int>(n), colour);
      } else {
        s.Put(static_cast<int>(n), static_cast<int>(m), colour);
      }
    }
    rem += 2 * rise;
    if (rem >= twoLen) {
      rem -= twoLen;
      ++offset;
    }
  }
}

}  // namespace raster

namespace {

using raster::Surface;

// Clamps a pair of coordinates to the screen range; false when both lie on one side.
bool ClampRange(int a, int b, int limit, int& lo, int& hi) {
  lo = std::min(a, b);
  hi = std::max(a, b);
  if (hi < 0 || lo > limit) return false;
  lo = std::max(lo, 0);
  hi = std::min(hi, limit);
  return true;
}

void FillBox(const Surface& s, int x1, int y1, int x2, int y2, int colour) {
  int xa, xb, ya, yb;
  if (!ClampRange(x1, x2, s.width - 1, xa, xb)) return;
  if (!ClampRange(y1, y2, raster::kScreenRows - 1, ya, yb)) return;
  const std::uint8_t pattern = s.Solid(colour);
  for (int y = ya; y <= yb; ++y) s.FillSpan(y, xa, xb, pattern);
}

void OutlineBox(const Surface& s, int x1, int y1, int x2, int y2, int colour) {
  FillBox(s, x1, y1, x2, y1, colour);
  FillBox(s, x1, y2, x2, y2, colour);
  FillBox(s, x1, y1, x1, y2, colour);
  FillBox(s, x2, y1, x2, y2, colour);
}

}  // namespace

void Display::PlotPoint(int x, int y, int colour) {
  const Surface s = raster::SurfaceOf(mem_, mode_);
  lastX_ = x;
  lastY_ = y;
  if (!s.Contains(x, y)) return;
  s.Put(x, y, raster::Ink(s, colour));
  mem_.Touch();
}

int Display::ReadPoint(int x, int y) const {
  raster::RequireGraphics(mode_);
  if (x < 0 || x >= width() || y < 0 || y >= raster::kScreenRows) return -1;
  return mem_.GetPixel(mode_, x, y);
}

void Display::DrawLine(int x1, int y1, int x2, int y2, int colour, BoxForm form) {
  const Surface s = raster::SurfaceOf(mem_, mode_);
  const int ink = raster::Ink(s, colour);
  switch (form) {
    case BoxForm::kLine:
      raster::DrawClippedLine(s, x1, y1, x2, y2, ink);
      break;
    case BoxForm::kBox:
      OutlineBox(s, x1, y1, x2, y2, ink);
      break;
    case BoxForm::kFilledBox:
      FillBox(s, x1, y1, x2, y2, ink);
      break;
  }
  lastX_ = x2;
  lastY_ = y2;
  mem_.Touch();
}

void Display::DrawLineFromLast(int x2, int y2, int colour, BoxForm form) {
  DrawLine(lastX_, lastY_, x2, y2, colour, form);
}

}  // namespace tess
