// Ejection chains: put a session where others are in the way and re-place
// every session it displaces, recursively up to a depth.
//
// Depth counts levels of displacement: settling into a free start displaces
// nothing, depth 0 allows only that, depth 1 lets each displaced session
// displace one more level, and so on. Sessions on the path of the chain are
// marked visited and are never displaced again, so a chain cannot undo its
// own steps. The budget counts settle calls across the whole recursion and
// bounds the size of one search.
#include <algorithm>
#include <array>
#include <cassert>

#include "solve/search.hpp"
#include "solve/tuning.hpp"

namespace tt::solve {
namespace {

struct Alternative {
  int64_t weight;  // total length of the sessions it displaces
  int32_t start;
};

}  // namespace

bool Search::move_with_ejection(int32_t o, int32_t s, int depth, int64_t& budget) {
  assert(0 <= o && o < in_.occurrence_count() && 0 <= s && s < in_.slot_count && depth >= 0);
  if (is_fixed(o) || !state_.static_starts(o).test(s)) return false;
  if (state_.placed(o)) state_.remove(o);
  ScratchList displaced(*this);
  state_.conflicts(o, s, *displaced);
  // Static starts keep clear of fixed sessions, so nothing in the way is fixed.
  assert(std::none_of(displaced->begin(), displaced->end(), [&](int32_t x) { return x == o || is_fixed(x); }));
  remove_all(*displaced);
  state_.place(o, s);
  assert(!visited_[o]);
  visited_[o] = 1;
  const bool settled = settle_all(*displaced, depth, budget);
  visited_[o] = 0;
  return settled;
}

bool Search::settle(int32_t c, int depth, int64_t& budget) {
  assert(!state_.placed(c) && !is_fixed(c) && depth >= 0 && budget >= 0);
  if (budget <= 0) return false;
  --budget;
  const SlotSet free = state_.feasible_starts(c);
  if (!free.empty()) {
    const int32_t s = free.count() == 1 ? free.lowest() : cheapest_start(c, free, false);
    state_.place(c, s);
    return true;
  }
  if (depth == 0) return false;
  const SlotSet starts = state_.static_starts(c);
  if (starts.empty()) return false;

  std::array<Alternative, max_slots> found;
  size_t count = 0;
  ScratchList displaced(*this);
  for_each_slot(starts, [&](int s) {
    state_.conflicts(c, s, *displaced);
    int64_t weight = 0;
    for (int32_t x : *displaced) {
      if (visited_[x]) return;
      weight += in_.occ_length[x];
    }
    found[count++] = {weight, s};
  });
  if (count == 0) return false;
  const size_t kept = std::min(count, tuning::ejection_alternatives_per_level);
  std::partial_sort(found.begin(), found.begin() + kept, found.begin() + count,
                    [](const Alternative& a, const Alternative& b) {
                      return a.weight != b.weight ? a.weight < b.weight : a.start < b.start;
                    });

  for (size_t i = 0; i < kept; ++i) {
    const size_t mark = state_.mark();
    state_.conflicts(c, found[i].start, *displaced);
    // Each try starts from the same timetable as the scan, so the chain's own
    // sessions are still out of reach: it cannot undo its own steps.
    assert(
        std::none_of(displaced->begin(), displaced->end(), [&](int32_t x) { return visited_[x] != 0 || is_fixed(x); }));
    remove_all(*displaced);
    state_.place(c, found[i].start);
    visited_[c] = 1;
    const bool settled = settle_all(*displaced, depth - 1, budget);
    visited_[c] = 0;
    if (settled) return true;
    state_.undo_to(mark);
    assert(!state_.placed(c));
  }
  return false;
}

}  // namespace tt::solve
