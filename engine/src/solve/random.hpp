// The search's one source of chance: xorshift64* seeded by SplitMix64.
//
// Every random choice of a run comes from this generator, so a problem and a
// seed give the same timetable on every build (native and WebAssembly).
#pragma once

#include <cassert>
#include <cstdint>

#include "solve/slot_set.hpp"

namespace tt::solve {

class Random {
 public:
  // The xorshift state must never be 0; SplitMix64 maps exactly one seed to 0.
  static constexpr uint64_t zero_replacement = 0x2545F4914F6CDD1D;

  explicit constexpr Random(uint64_t seed) {
    uint64_t z = seed + 0x9E3779B97F4A7C15;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    state_ = z ^ (z >> 31);
    if (state_ == 0) state_ = zero_replacement;
  }

  constexpr void advance() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
  }
  constexpr uint64_t output() const { return state_ * 0x2545F4914F6CDD1D; }
  constexpr uint64_t state() const { return state_; }

  // A number in 0 … n − 1 from the high half of the next output.
  constexpr uint64_t below(uint64_t n) {
    advance();
    return scaled(n);
  }
  // The same from the present output, without advancing.
  constexpr uint64_t scaled(uint64_t n) const {
    assert(n <= (uint64_t{1} << 32));
    return ((output() >> 32) * n) >> 32;
  }

  // The slot at a uniformly drawn position of a non-empty set.
  int element(SlotSet set) {
    assert(!set.empty());
    int r = static_cast<int>(below(static_cast<uint64_t>(set.count())));
    for (int s = set.lowest();; s = set.lowest()) {
      if (r-- == 0) return s;
      set.reset(s);
    }
  }

  // Keeping one of several equal candidates uniformly: the first is kept, the
  // k-th (k ≥ 2) replaces the kept one when below(k) draws 0.
  bool take_tie(uint64_t k) { return k < 2 || below(k) == 0; }

 private:
  uint64_t state_ = zero_replacement;
};

// Calls f(s) for every slot s of the set in ascending order.
template <typename F>
void for_each_slot(SlotSet set, F&& f) {
  for (int s = set.lowest(); s >= 0; s = set.lowest()) {
    set.reset(s);
    f(s);
  }
}

}  // namespace tt::solve
