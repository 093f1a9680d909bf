// The five orders in which a staged picture is copied into video memory.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace tess {

struct App;

// The effects by the number the user types for them.
enum class Reveal : int {
  kDissolve = 1,
  kTopDown = 2,
  kBottomUp = 3,
  kLeftToRight = 4,
  kRightToLeft = 5,
};
inline constexpr int kRevealEffects = 5;

// Offsets of video memory in the order effect 1-5 copies them: every offset
// once for 1-3, only the 8000 used bytes of each bank for 4 and 5.
std::vector<std::uint16_t> RevealOrder(int effect);
// Copies the 16384 staged bytes into video memory in that order.
void RevealEffect(App& app, int effect, std::span<const std::uint8_t> staged);
// Asks for the effect, stages the file in imageBuffer and reveals it.
void RevealPicture(App& app, std::string_view name);

}  // namespace tess
