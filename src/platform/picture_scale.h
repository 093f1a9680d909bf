// The 640 x 200 picture brought to the shape of the monitor it was made for.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/cga_render.h"

namespace tess {

// The shape the picture is shown at: the 4:3 tube, or square pixels of the
// four-colour mode (an 8:5 picture, each 640-mode dot one pixel wide and two high).
enum class PictureShape { kMonitor, kSquarePixels };

struct PictureRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Where the picture lands in an area of the given size, centred. At the monitor
// shape it fills the area as far as 4:3 allows; with square pixels it takes the
// largest whole multiple of 640 x 400 that fits (filling at 8:5 below 1x).
PictureRect FitPicture(int areaWidth, int areaHeight, PictureShape shape);

// Size of the first window: the largest whole multiple of the shape's step
// (320 x 240, or 640 x 400 for square pixels) under 80% of the desktop.
PictureRect FirstWindowSize(int desktopWidth, int desktopHeight, PictureShape shape);

// Sharp bilinear scaling on one axis: destination pixel i shows source pixel
// from[i], mixed with weight[i] / 256 of the next one where it straddles a
// boundary. At whole multiples every weight is 0 (plain nearest neighbour).
struct AxisMap {
  std::vector<std::uint16_t> from;
  std::vector<std::uint8_t> weight;
};
AxisMap MakeAxisMap(int sourceSize, int destSize);

// Scales the picture into a 32-bit XRGB buffer, remembering what it last drew so
// a frame that changes a few rows rewrites only those.
class PictureScaler {
 public:
  struct Rows {
    int first = 0;  // destination rows [first, end) were written
    int end = 0;
  };

  // Forgets the last picture: the next Scale writes every row.
  void SetSize(int width, int height);
  // Forgets the last picture only (the destination was drawn over).
  void Invalidate() { last_.clear(); }
  Rows Scale(const RgbImage& picture, std::uint32_t* dest, int pitchPixels);
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  void BuildRow(const RgbImage& picture, int sourceRow);
  const std::uint32_t* CachedRow(int sourceRow) const;

  int width_ = 0;
  int height_ = 0;
  AxisMap columns_;
  AxisMap rows_;
  std::vector<std::uint32_t> cache_;  // each source row scaled across
  std::vector<std::uint32_t> last_;   // the picture last scaled
};

// The picture at 640 x 480 for PNG files: whole picture rows of 2 or 3 pixel rows,
// so every colour stays one of the adapter's.
RgbImage PictureAtMonitorShape(const RgbImage& picture);

}  // namespace tess
