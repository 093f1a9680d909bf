// The point list of the object transforms: every pixel of an object as
// 16-bit words in imageBuffer, from word 9000 downwards, and the arithmetic
// that turns or scales one point.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tess {

inline constexpr int kListTop = 9000;      // first word of the list
inline constexpr int kListEndWord = 9001;  // holds the first free word below the list
inline constexpr int kListBottom = 2;      // the list never runs below this word
inline constexpr int kColourMarker = 800;  // 800 + c: the following pixels have colour c
inline constexpr int kHighestX = 799;      // larger values are colour markers

// A list word as the signed value it holds.
inline int ListWord(std::span<const std::uint16_t> words, int index) {
  return static_cast<std::int16_t>(words[index]);
}
inline void SetListWord(std::span<std::uint16_t> words, int index, int value) {
  words[index] = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
}
// Row marker of pixel row y.
inline int RowMarker(int y) {
  return -y - 1;
}

// Receives the entries of a list in order.
struct ListVisitor {
  virtual ~ListVisitor() = default;
  virtual void Colour(int colour) = 0;
  virtual void Row(int y) = 0;
  virtual void Pixel(int x) = 0;
};
// Walks one chunk: from word 9000 down to the word after the one word 9001 names.
void WalkList(std::span<const std::uint16_t> words, ListVisitor& visitor);

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

// (x, y) turned by the angle with cosine c and sine s about (cx, cy); the
// vertical distances are taken in true proportion through the screen ratio.
Point RotatedPoint(int x, int y, double cx, double cy, double c, double s, double ratio);
// (x, y) made scale times smaller about (cx, cy).
Point ZoomedPoint(int x, int y, double cx, double cy, double scale);
// Scale of zoom copy k of steps: the first copy the full factor, the last the smallest change.
double ZoomScale(int k, int steps, double factor);

// Name of chunk file k: drive + base name + k in hexadecimal + ".rot".
std::string ChunkFileName(std::string_view drive, std::string_view baseName, int chunk);

}  // namespace tess
