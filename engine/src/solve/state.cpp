// The search state's changes: the primitive apply, the logged changes, the
// undo log, snapshots, and the state a search starts from.
#include <algorithm>
#include <cassert>

#include "solve/state.hpp"
#include "solve/solver.hpp"

namespace tt::solve {

State::State(const Instance& in)
    : in_(&in),
      slots_(static_cast<size_t>(in.slotCount)),
      days_(in.day_count()),
      groupDays_(days_with_periods(in)),
      starts_(in.occurrence_count(), -1),
      cells_(static_cast<size_t>(in.resource_count()) * slots_, -1),
      free_(in.available),
      staticFree_(in.available),
      groupDayLoad_(static_cast<size_t>(in.group_count()) * days_, 0),
      unplacedPeriods_(in.requiredPeriods),
      resourceCost_(in.resource_count(), 0),
      groupCost_(in.group_count(), 0),
      eventCost_(in.event_count(), 0),
      dirtyResources_(in.resource_count()),
      dirtyGroups_(in.group_count()),
      dirtyEvents_(in.event_count()) {
  log_.reserve(64);
}

void State::apply(int32_t o, int32_t start, bool add) {
  const Instance& in = *in_;
  const int32_t e = in.occEvent[o];
  const uint32_t length = in.occLength[o];
  const SlotSet covered = SlotSet::range(start, length);
  const int64_t load = add ? length : -static_cast<int64_t>(length);
  assert(add ? starts_[o] < 0 : starts_[o] == start);
  assert(start >= 0 && static_cast<size_t>(start) + length <= slots_);
  for (int32_t r : in.eventResources(e)) {
    std::fill_n(cells_.begin() + static_cast<ptrdiff_t>(index(r, start)), length, add ? o : -1);
    free_[r] = add ? free_[r].without(covered) : free_[r] | (covered & in.available[r]);
    dirtyResources_.add(r);
    const int32_t g = in.resourceGroup[r];
    if (g < 0) continue;
    groupDayLoad_[g * days_ + in.slotDay[start]] += load;
    dirtyGroups_.add(g);
  }
  starts_[o] = add ? start : -1;
  unplacedPeriods_ -= load;
  dirtyEvents_.add(e);
}

void State::place(int32_t o, int32_t start) {
  apply(o, start, true);
  log_.push_back({o, start, true});
}

void State::remove(int32_t o) {
  const int32_t start = starts_[o];
  apply(o, start, false);
  log_.push_back({o, start, false});
}

void State::undo_to(size_t mark) {
  assert(mark <= log_.size());
  while (log_.size() > mark) {
    const Change change = log_.back();
    log_.pop_back();
    apply(change.occurrence, change.start, !change.added);
  }
  while (!cleanMarks_.empty() && cleanMarks_.back().mark > mark) cleanMarks_.pop_back();
  if (cleanMarks_.empty()) {
    partLog_.clear();
  } else if (cleanMarks_.back().mark == mark) {
    restore_parts(cleanMarks_.back());
  }
}

void State::commit() {
  log_.clear();
  forget_parts();
}

void State::restore(const Snapshot& snapshot) {
  assert(snapshot.size() == starts_.size());
  for (size_t o = 0; o < starts_.size(); ++o) {
    if (starts_[o] >= 0 && starts_[o] != snapshot[o]) apply(static_cast<int32_t>(o), starts_[o], false);
  }
  for (size_t o = 0; o < starts_.size(); ++o) {
    if (starts_[o] < 0 && snapshot[o] >= 0) apply(static_cast<int32_t>(o), snapshot[o], true);
  }
  log_.clear();
  forget_parts();
}

InitialState initial_state(const Instance& in, bool keepPlacements) {
  InitialState out{State(in)};
  State& state = out.state;
  for (int32_t o = 0; o < in.occurrence_count(); ++o) {
    const int32_t start = in.fixedStart[o];
    if (start >= 0 && state.starts_on(o, state.common(o, state.free_)).test(start)) state.apply(o, start, true);
  }
  // Fixed occurrences never move, so the cells they hold now are the ones
  // they hold for the whole search.
  for (int32_t o = 0; o < in.occurrence_count(); ++o) {
    if (in.fixedStart[o] < 0 || !state.placed(o)) continue;
    const SlotSet covered = SlotSet::range(state.start(o), in.occLength[o]);
    for (int32_t r : in.eventResources(in.occEvent[o])) state.staticFree_[r] = state.staticFree_[r].without(covered);
  }
  if (keepPlacements) {
    // Pull-out lessons come last: whether they are covered depends on the
    // lessons kept before them.
    const bool pulls = !in.pulls.empty();
    for (bool pulloutPass : {false, true}) {
      if (pulloutPass && !pulls) break;
      for (int32_t o = 0; o < in.occurrence_count(); ++o) {
        const int32_t start = in.initialStart[o];
        if (start < 0 || (pulls && (in.pullOfEvent[in.occEvent[o]] >= 0) != pulloutPass)) continue;
        if (state.feasible_starts(o).test(start)) {
          state.apply(o, start, true);
        } else {
          ++out.droppedPlacements;
        }
      }
    }
  }
  state.log_.clear();
  return out;
}

}  // namespace tt::solve
