/*
 * Maps the 640 x 200 picture onto windows and files. FitPicture and FirstWindowSize choose where
 * and how large the picture is drawn. MakeAxisMap gives each destination column or row a source
 * pixel and a blend weight. PictureScaler scales each changed source row across into a cache, then
 * builds destination rows from one or two cached rows, comparing against the last picture so an
 * unchanged row's output is not rewritten. PictureAtMonitorShape stretches rows without blending
 * for PNG files.
 */
#include "platform/picture_scale.h"

#include <algorithm>
#include <cstring>

namespace tess {

namespace {

constexpr int kSourceWidth = 640;
constexpr int kSourceHeight = 200;
// The window may take up to 80% of the desktop on each axis.
constexpr double kComfortableShare = 0.8;

PictureRect Centred(int areaWidth, int areaHeight, int width, int height) {
  return {(areaWidth - width) / 2, (areaHeight - height) / 2, width, height};
}

// The largest width x height of the shape aspectW : aspectH inside the area.
PictureRect FillAtShape(int areaWidth, int areaHeight, int aspectW, int aspectH) {
  // For a 1000 x 700 area at 4:3: width 1000 gives height 750, too tall, so height 700 and width
  // 933, centred at x 33.
  int width = areaWidth;
  int height = width * aspectH / aspectW;
  if (height > areaHeight) {
    height = areaHeight;
    width = height * aspectW / aspectH;
  }
  return Centred(areaWidth, areaHeight, std::max(width, 1), std::max(height, 1));
}

// Mixes a and b, weight / 256 of b, on the red-blue and green lanes at once.
std::uint32_t Mix(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
  const std::uint32_t keep = 256 - weight;
  // Red and blue are scaled together and green on its own; with keep + weight = 256, no channel's
  // product can carry into the next. The top byte is dropped.
  const std::uint32_t rb = ((a & 0xFF00FF) * keep + (b & 0xFF00FF) * weight) >> 8;
  const std::uint32_t g = ((a & 0x00FF00) * keep + (b & 0x00FF00) * weight) >> 8;
  return (rb & 0xFF00FF) | (g & 0x00FF00);
}

}  // namespace

PictureRect FitPicture(int areaWidth, int areaHeight, PictureShape shape) {
  if (shape == PictureShape::kMonitor) return FillAtShape(areaWidth, areaHeight, 4, 3);
  // Example: 1920 x 1080 gives min(3, 2) = 2, so 1280 x 800 at (320, 140).
  const int k = std::min(areaWidth / kSourceWidth, areaHeight / (2 * kSourceHeight));
  if (k == 0) return FillAtShape(areaWidth, areaHeight, 8, 5);
  return Centred(areaWidth, areaHeight, kSourceWidth * k, 2 * kSourceHeight * k);
}

PictureRect FirstWindowSize(int desktopWidth, int desktopHeight, PictureShape shape) {
  const int stepW = shape == PictureShape::kMonitor ? 320 : 640;
  const int stepH = shape == PictureShape::kMonitor ? 240 : 400;
  const double roomW = desktopWidth * kComfortableShare;
  const double roomH = desktopHeight * kComfortableShare;
  // Example: a 1920 x 1080 desktop at the monitor shape has 1536 x 864 of room; 960 x 720 fits and
  // 1280 x 960 does not, so k is 3.
  int k = 1;
  while (stepW * (k + 1) <= roomW && stepH * (k + 1) <= roomH) ++k;
  return {0, 0, stepW * k, stepH * k};
}

AxisMap MakeAxisMap(int sourceSize, int destSize) {
  AxisMap map;
  map.from.resize(static_cast<std::size_t>(destSize));
  map.weight.resize(static_cast<std::size_t>(destSize));
  const long long s = sourceSize;
  const long long d = destSize;
  for (long long i = 0; i < d; ++i) {
    const long long from = i * s / d;
    const long long next = from + 1;
    int weight = 0;
    // The part of pixel i past the boundary of source pixel `from`.
    if ((i + 1) * s > next * d && next < s) {
      weight = static_cast<int>(((i + 1) * s - next * d) * 256 / s);
    }
    map.from[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(from);
    map.weight[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(std::min(weight, 255));
  }
  return map;
}

void PictureScaler::SetSize(int width, int height) {
  width_ = width;
  height_ = height;
  columns_ = MakeAxisMap(kSourceWidth, width);
  rows_ = MakeAxisMap(kSourceHeight, height);
  cache_.assign(static_cast<std::size_t>(width) * kSourceHeight, 0);
  // An empty last_ makes the next Scale rebuild every row.
  last_.clear();
}

const std::uint32_t* PictureScaler::CachedRow(int sourceRow) const {
  return &cache_[static_cast<std::size_t>(sourceRow) * static_cast<std::size_t>(width_)];
}

void PictureScaler::BuildRow(const RgbImage& picture, int sourceRow) {
  const std::uint32_t* in = &picture.pixels[static_cast<std::size_t>(sourceRow) * kSourceWidth];
  std::uint32_t* out = &cache_[static_cast<std::size_t>(sourceRow) * width_];
  for (int x = 0; x < width_; ++x) {
    const std::uint32_t a = in[columns_.from[x]];
    const std::uint8_t w = columns_.weight[x];
    out[x] = w == 0 ? a : Mix(a, in[columns_.from[x] + 1], w);
  }
}

PictureScaler::Rows PictureScaler::Scale(const RgbImage& picture, std::uint32_t* dest,
                                         int pitchPixels) {
  // On the first call after SetSize or Invalidate, last_ is empty, so all rows are treated as
  // changed.
  const bool all = last_.size() != picture.pixels.size();
  int firstChanged = kSourceHeight;
  int lastChanged = -1;
  for (int r = 0; r < kSourceHeight; ++r) {
    const std::size_t at = static_cast<std::size_t>(r) * kSourceWidth;
    if (!all && std::memcmp(&picture.pixels[at], &last_[at], kSourceWidth * 4) == 0) continue;
    BuildRow(picture, r);
    firstChanged = std::min(firstChanged, r);
    lastChanged = r;
  }
  last_ = picture.pixels;
  Rows written{height_, 0};
  for (int y = 0; y < height_; ++y) {
    const int from = rows_.from[y];
    const std::uint8_t w = rows_.weight[y];
    const int reach = w == 0 ? from : from + 1;
    // A destination row is skipped when both of its source rows lie outside the changed span;
    // unchanged rows inside that span are rewritten.
    if (reach < firstChanged || from > lastChanged) continue;
    std::uint32_t* out = dest + static_cast<std::ptrdiff_t>(y) * pitchPixels;
    const std::uint32_t* a = CachedRow(from);
    if (w == 0) {
      std::memcpy(out, a, static_cast<std::size_t>(width_) * 4);
    } else {
      const std::uint32_t* b = CachedRow(from + 1);
      for (int x = 0; x < width_; ++x) out[x] = a[x] == b[x] ? a[x] : Mix(a[x], b[x], w);
    }
    written.first = std::min(written.first, y);
    written.end = y + 1;
  }
  // When nothing was written, the result is [0, 0).
  if (written.end == 0) written.first = 0;
  return written;
}

RgbImage PictureAtMonitorShape(const RgbImage& picture) {
  constexpr int kHeight = 480;
  RgbImage out;
  out.width = picture.width;
  out.height = kHeight;
  out.pixels.resize(static_cast<std::size_t>(out.width) * kHeight);
  const std::size_t rowPixels = static_cast<std::size_t>(picture.width);
  for (int y = 0; y < kHeight; ++y) {
    // The source row under the centre of pixel row y.
    const int from = std::min((2 * y + 1) * picture.height / (2 * kHeight), picture.height - 1);
    std::memcpy(&out.pixels[y * rowPixels], &picture.pixels[from * rowPixels], rowPixels * 4);
  }
  return out;
}

}  // namespace tess
