// Objective arithmetic that wraps around instead of overflowing.
//
// Weights are arbitrary i64 values from the input, so count × weight and the
// sums of such products can leave the i64 range. Signed overflow would be
// undefined; two's-complement wrapping is defined, identical on every build,
// and keeps an incrementally maintained total exactly equal to one computed
// from scratch (addition modulo 2^64 does not depend on the order of terms).
#pragma once

#include <cstdint>

namespace tt::solve {

constexpr int64_t wrapping_add(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}
constexpr int64_t wrapping_sub(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
}
constexpr int64_t wrapping_mul(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}

}  // namespace tt::solve
