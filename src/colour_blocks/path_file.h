// The path file: a header line "count,unit scale,ratio", one line per point
// index 0 ... count (x and y in two print zones), then an empty line.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tess {

inline constexpr int kPathSlots = 201;  // indices 0-200
inline constexpr int kMostPathCount = 200;

struct PathFile {
  int count = 0;
  double unitScale = 1;
  double ratio = 1;
  std::array<int, kPathSlots> x{};
  std::array<int, kPathSlots> y{};

  std::string Encode() const;
  // Nothing when the count is negative or above 200, a scale is not above 0, a
  // drawn point is negative or beyond a stored word, or the file ends before the
  // count's last point.
  static std::optional<PathFile> Decode(std::string_view text);
};

}  // namespace tess
