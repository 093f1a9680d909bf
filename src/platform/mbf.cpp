#include "platform/mbf.h"

#include <cmath>

namespace tess {

namespace {

constexpr int kExponentBias = 128;  // exponent byte of 0.5 x 2^(e - 128), the byte is e
constexpr int kMantissaBits = 24;

// The largest value the format holds, for values it cannot reach.
std::array<std::uint8_t, 4> Largest(bool negative) {
  return {0xFF, 0xFF, static_cast<std::uint8_t>(negative ? 0xFF : 0x7F), 0xFF};
}

}  // namespace

std::array<std::uint8_t, 4> ToMbf(float v) {
  if (std::isnan(v) || v == 0.0f) return {0, 0, 0, 0};
  const bool negative = std::signbit(v);
  if (std::isinf(v)) return Largest(negative);
  int exponent = 0;
  const double fraction = std::frexp(std::fabs(static_cast<double>(v)), &exponent);  // [0.5, 1)
  const int biased = exponent + kExponentBias;
  if (biased <= 0) return {0, 0, 0, 0};
  if (biased > 0xFF) return Largest(negative);
  // A float has at most 24 significant bits, so the scaled fraction is exact.
  const auto mantissa = static_cast<std::uint32_t>(std::ldexp(fraction, kMantissaBits));
  return {static_cast<std::uint8_t>(mantissa & 0xFF),
          static_cast<std::uint8_t>((mantissa >> 8) & 0xFF),
          static_cast<std::uint8_t>(((mantissa >> 16) & 0x7F) | (negative ? 0x80 : 0)),
          static_cast<std::uint8_t>(biased)};
}

float FromMbf(std::span<const std::uint8_t, 4> bytes) {
  if (bytes[3] == 0) return 0.0f;
  const std::uint32_t mantissa = static_cast<std::uint32_t>(bytes[0]) |
                                 (static_cast<std::uint32_t>(bytes[1]) << 8) |
                                 (static_cast<std::uint32_t>((bytes[2] & 0x7F) | 0x80) << 16);
  const double magnitude =
      std::ldexp(static_cast<double>(mantissa), bytes[3] - kExponentBias - kMantissaBits);
  return static_cast<float>((bytes[2] & 0x80) ? -magnitude : magnitude);
}

}  // namespace tess
