// Sets of slots and of adjacency rules, the solver's basic currency.
//
// A week has at most 128 slots, so any set of slots fits two machine words.
// The set is a plain value of two uint64_t (not a native 128-bit integer) so
// that the WebAssembly build needs no support routines: every operation below
// is a handful of word instructions, and sets are passed and stored by value.
#pragma once

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdint>

namespace tt::solve {

inline constexpr int max_slots = 128;
inline constexpr int max_rules = 64;

// Adjacency rule i is bit i.
using RuleSet = uint64_t;

struct SlotSet {
  uint64_t lo = 0;  // slots 0 … 63
  uint64_t hi = 0;  // slots 64 … 127

  // Slots 0 … n − 1 (all slots when n ≥ 128).
  static constexpr SlotSet below(int n) {
    if (n <= 0) return {};
    if (n >= max_slots) return {~uint64_t{0}, ~uint64_t{0}};
    if (n >= 64) return {~uint64_t{0}, n == 64 ? 0 : (uint64_t{1} << (n - 64)) - 1};
    return {(uint64_t{1} << n) - 1, 0};
  }
  // Slots first … first + count − 1, cut at the end of the week.
  static constexpr SlotSet range(int first, uint64_t count) {
    assert(0 <= first && first <= max_slots);
    const uint64_t end = std::min<uint64_t>(static_cast<uint64_t>(first) + count, max_slots);
    return below(static_cast<int>(end)).without(below(first));
  }

  constexpr bool test(int s) const {
    assert(0 <= s && s < max_slots);
    return ((s < 64 ? lo >> s : hi >> (s - 64)) & 1) != 0;
  }
  constexpr void set(int s) {
    assert(0 <= s && s < max_slots);
    (s < 64 ? lo : hi) |= uint64_t{1} << (s & 63);
  }
  constexpr void reset(int s) {
    assert(0 <= s && s < max_slots);
    (s < 64 ? lo : hi) &= ~(uint64_t{1} << (s & 63));
  }

  constexpr bool empty() const { return (lo | hi) == 0; }
  constexpr int count() const { return std::popcount(lo) + std::popcount(hi); }
  // The smallest slot, or −1 for the empty set.
  constexpr int lowest() const {
    if (lo != 0) return std::countr_zero(lo);
    if (hi != 0) return 64 + std::countr_zero(hi);
    return -1;
  }

  // Bit s of the result is bit s + k of this set.
  constexpr SlotSet shifted_down(int k) const {
    assert(0 <= k);
    if (k == 0) return *this;
    if (k >= max_slots) return {};
    if (k >= 64) return {hi >> (k - 64), 0};
    return {(lo >> k) | (hi << (64 - k)), hi >> k};
  }

  constexpr SlotSet operator&(SlotSet o) const { return {lo & o.lo, hi & o.hi}; }
  constexpr SlotSet operator|(SlotSet o) const { return {lo | o.lo, hi | o.hi}; }
  constexpr SlotSet without(SlotSet o) const { return {lo & ~o.lo, hi & ~o.hi}; }
  constexpr SlotSet& operator&=(SlotSet o) { return *this = *this & o; }
  constexpr SlotSet& operator|=(SlotSet o) { return *this = *this | o; }
  constexpr bool operator==(const SlotSet&) const = default;
};
static_assert(sizeof(SlotSet) == 16, "a slot set is two words");

// run(m, length): the slots s such that s … s + length − 1 all lie in m. A
// length beyond the week gives the empty set; callers intersect with the
// starts that stay within one day.
constexpr SlotSet run(SlotSet m, uint64_t length) {
  assert(length >= 1);
  if (length > static_cast<uint64_t>(max_slots)) return {};
  SlotSet out = m;
  for (int k = 1; k < static_cast<int>(length) && !out.empty(); ++k) out &= m.shifted_down(k);
  return out;
}

}  // namespace tt::solve
