// Where an occurrence may start, and what stands in the way of a start.
#include <algorithm>
#include <cassert>

#include "solve/state.hpp"

namespace tt::solve {

// Starts from all slots and intersects, so one resource without a cell rules it out, and an event
// without resources keeps every slot.
SlotSet State::common(int32_t o, const std::vector<SlotSet>& sets) const {
  SlotSet cells = SlotSet::below(static_cast<int>(slots_));
  for (int32_t r : in_->event_resources(in_->occ_event[o])) cells &= sets[r];
  return cells;
}

// Slots are numbered through the week, so a run of free cells may reach from the end of one day
// into the next; the second set removes such starts.
SlotSet State::starts_on(int32_t o, SlotSet cells) const {
  const uint32_t length = in_->occ_length[o];
  return run(cells, length) & in_->starts_within_day(length);
}

SlotSet State::feasible_starts(int32_t o) const {
  SlotSet cells = common(o, free_);
  if (!in_->pulls.empty()) cells &= pull_ok_cells(o, false);
  return starts_on(o, cells);
}

// Differs from feasible_starts in ignoring what movable sessions occupy. For a pull-out lesson the
// answer still changes with the timetable, because coverage is read from the present cells.
SlotSet State::static_starts(int32_t o) const {
  SlotSet cells = common(o, static_free_);
  if (!in_->pulls.empty()) cells &= pull_ok_cells(o, true);
  return starts_on(o, cells);
}

// Leaves the pull-out conditions out altogether, so a start may be uncovered or blocked by a
// pull-out.
SlotSet State::site_starts(int32_t o) const { return starts_on(o, common(o, static_free_)); }

// Lists each occurrence once, in the order met. Source cells that fail to cover o, when o is a
// pull-out, are not reported.
void State::conflicts(int32_t o, int32_t start, std::vector<int32_t>& out) const {
  const Instance& in = *in_;
  const int32_t e = in.occ_event[o];
  const uint32_t length = in.occ_length[o];
  assert(start >= 0 && static_cast<size_t>(start) + length <= slots_);
  out.clear();
  const auto note = [&out](int32_t x) {
    if (std::find(out.begin(), out.end(), x) == out.end()) out.push_back(x);
  };
  for (int32_t r : in.event_resources(e)) {
    for (int32_t s = start; s < start + static_cast<int32_t>(length); ++s) {
      const int32_t x = cells_[index(r, s)];
      if (x >= 0 && x != o) note(x);
    }
  }
  if (in.pulls.empty()) return;
  const SlotSet span = SlotSet::range(start, length);
  for (int32_t p : in.blocking_pulls(e)) {
    for (int32_t q : in.event_occurrences(in.pulls[p].event)) {
      // Fixed pull-outs are passed over here; static_starts already excludes their cells.
      if (q == o || starts_[q] < 0 || in.fixed_start[q] >= 0) continue;
      if (!(SlotSet::range(starts_[q], in.occ_length[q]) & span).empty()) note(q);
    }
  }
}

}  // namespace tt::solve
