// Conversions of block values that come from outside: no value may become
// undefined behaviour.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace tarvik {

// Truncates towards zero; NaN and infinities count as 0, and values beyond the
// int32 range end at its limits.
constexpr std::int32_t truncate_to_int(double x) {
  if (!(x == x) || x == std::numeric_limits<double>::infinity() ||
      x == -std::numeric_limits<double>::infinity()) {
    return 0;
  }
  if (x >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
  if (x <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(x);
}

// Integer steps of int32 records wrap around instead of overflowing.
constexpr std::int32_t wrapping_add(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
constexpr std::int32_t wrapping_mul(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

}  // namespace tarvik
