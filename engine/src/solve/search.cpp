// What the phases and moves of the search share: the scratch lists, removing
// and settling lists of occurrences, and choosing the cheapest free start.
#include <cassert>

#include "solve/search.hpp"

namespace tt::solve {

Search::Search(State& state, uint64_t seed)
    : state_(state),
      in_(state.instance()),
      rng_(seed),
      visited_(in_.occurrence_count(), 0),
      kempe_visited_(in_.occurrence_count(), 0) {}

Search::ScratchList::ScratchList(Search& search)
    : search_(search), list_([&search]() -> std::vector<int32_t>& {
        if (search.scratch_top_ == search.scratch_.size()) {
          search.scratch_.push_back(std::make_unique<std::vector<int32_t>>());
        }
        return *search.scratch_[search.scratch_top_++];
      }()) {
  list_.clear();
}

void Search::remove_all(const std::vector<int32_t>& list) {
  for (int32_t x : list) state_.remove(x);
}

bool Search::settle_all(const std::vector<int32_t>& list, int depth, int64_t& budget) {
  for (int32_t x : list) {
    if (!settle(x, depth, budget)) return false;
  }
  return true;
}

int32_t Search::cheapest_start(int32_t o, SlotSet starts, bool draw_ties) {
  assert(!starts.empty() && !state_.placed(o));
  int32_t best = -1;
  int64_t best_cost = 0;
  uint64_t ties = 0;
  // Measured once before the tries, each undone try puts the cached cost
  // parts back rather than leaving them for the next try to recompute.
  state_.cost();
  for_each_slot(starts, [&](int s) {
    const size_t mark = state_.mark();
    state_.place(o, s);
    const int64_t c = state_.cost();
    state_.undo_to(mark);
    if (best < 0 || c < best_cost) {
      best = s;
      best_cost = c;
      ties = 1;
    } else if (c == best_cost && draw_ties && rng_.take_tie(++ties)) {
      best = s;
    }
  });
  return best;
}

}  // namespace tt::solve
