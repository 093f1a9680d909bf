// The adapter's screen modes. A graphics mode's number is also its width
// factor: text columns, pixels and bytes of a row scale with it.
#pragma once

namespace tess {

inline constexpr int kTextMode = 0;
inline constexpr int kFourColourMode = 1;  // 320x200, two bits a pixel
inline constexpr int kTwoColourMode = 2;   // 640x200, one bit a pixel

}  // namespace tess
