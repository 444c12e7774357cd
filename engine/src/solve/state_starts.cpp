// Where an occurrence may start, and what stands in the way of a start.
#include <algorithm>
#include <cassert>

#include "solve/state.hpp"

namespace tt::solve {

SlotSet State::common(int32_t o, const std::vector<SlotSet>& sets) const {
  SlotSet cells = SlotSet::below(static_cast<int>(slots_));
  for (int32_t r : in_->event_resources(in_->occ_event[o])) cells &= sets[r];
  return cells;
}

SlotSet State::starts_on(int32_t o, SlotSet cells) const {
  const uint32_t length = in_->occ_length[o];
  return run(cells, length) & in_->starts_within_day(length);
}

SlotSet State::feasible_starts(int32_t o) const {
  SlotSet cells = common(o, free_);
  if (!in_->pulls.empty()) cells &= pull_ok_cells(o, false);
  return starts_on(o, cells);
}

SlotSet State::static_starts(int32_t o) const {
  SlotSet cells = common(o, static_free_);
  if (!in_->pulls.empty()) cells &= pull_ok_cells(o, true);
  return starts_on(o, cells);
}

SlotSet State::site_starts(int32_t o) const { return starts_on(o, common(o, static_free_)); }

void State::conflicts(int32_t o, int32_t start, std::vector<int32_t>& out) const {
  const Instance& in = *in_;
  const int32_t e = in.occ_event[o];
  const uint32_t length = in.occ_length[o];
  assert(start >= 0 && static_cast<size_t>(start) + length <= slots_);
  // A lesson of many resources meets the same occupants in many rows: each
  // is listed once, told apart by the call's stamp rather than by a search
  // of the list. The cells are read without a branch per cell (free cells,
  // o's own and occupants already listed are all common): every occupant is
  // written to the scratch list, which grows by one only for a new one.
  if (++noted_.call == 0) {
    std::fill(noted_.stamp.begin(), noted_.stamp.end(), 0);
    noted_.call = 1;
  }
  const uint32_t call = noted_.call;
  uint32_t* const stamp = noted_.stamp.data() + 1;  // stamp[-1] takes the free cells
  int32_t* const list = noted_.list.data();
  size_t count = 0;
  for (int32_t r : in.event_resources(e)) {
    const int32_t* const row = &cells_[index(r, start)];
    for (uint32_t k = 0; k < length; ++k) {
      const int32_t x = row[k];
      list[count] = x;
      count += static_cast<size_t>((x >= 0) & (x != o) & (stamp[x] != call));
      stamp[x] = call;
    }
  }
  out.assign(list, list + count);
  if (in.pulls.empty()) return;
  const SlotSet span = SlotSet::range(start, length);
  for (int32_t p : in.blocking_pulls(e)) {
    for (int32_t q : in.event_occurrences(in.pulls[p].event)) {
      if (q == o || starts_[q] < 0 || in.fixed_start[q] >= 0 || stamp[q] == call) continue;
      if (!(SlotSet::range(starts_[q], in.occ_length[q]) & span).empty()) {
        stamp[q] = call;
        out.push_back(q);
      }
    }
  }
}

}  // namespace tt::solve
