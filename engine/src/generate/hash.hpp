// The generator's one source of pseudo-randomness: a polynomial string hash
// over UTF-16 code units, kept as (hash, power) pairs so that hashes of
// concatenated texts are combined arithmetically, and the MurmurHash3 mixer.
// All arithmetic is modulo 2^32, so any implementation that hashes the same
// UTF-16 units gets the same values.
#pragma once

#include <cstdint>
#include <string_view>

#include "generate/utf8.hpp"

namespace tt::generate {

struct Hash {
  uint32_t value = 0;  // h(s): x = x * 31 + unit over the UTF-16 units of s
  uint32_t power = 1;  // 31^(number of UTF-16 units of s)
};

// Hash of `a` followed by `b`.
constexpr Hash operator+(Hash a, Hash b) { return {a.value * b.power + b.value, a.power * b.power}; }

// Hash of a UTF-8 text (valid UTF-8: texts come from the JSON reader). A
// character outside the basic plane counts as its two surrogate units.
constexpr Hash hash_text(std::string_view utf8) {
  Hash h;
  auto add_unit = [&h](uint32_t unit) { h = h + Hash{unit, 31u}; };
  for (size_t i = 0; i < utf8.size();) {
    uint32_t cp = 0;
    i += decode_at(utf8, i, cp);
    if (cp >= 0x10000) {
      add_unit(0xD800u + ((cp - 0x10000) >> 10));
      add_unit(0xDC00u + ((cp - 0x10000) & 0x3FFu));
    } else {
      add_unit(cp);
    }
  }
  return h;
}

// The 32-bit finaliser of MurmurHash3.
constexpr uint32_t mix(uint32_t x) {
  x ^= x >> 16;
  x *= 0x85ebca6bu;
  x ^= x >> 13;
  x *= 0xc2b2ae35u;
  x ^= x >> 16;
  return x;
}

}  // namespace tt::generate
