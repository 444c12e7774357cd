// The search state's changes: the primitive apply, the logged changes, the
// undo log, snapshots, and the state a search starts from.
#include <algorithm>
#include <bit>
#include <cassert>

#include "solve/state.hpp"
#include "solve/solver.hpp"

namespace tt::solve {

// Members are initialised in declaration order, so slots_, days_ and day_shift_ must stay declared
// before the vectors sized from them. With 5 days, bit_width(4) gives a shift of 3: each resource
// gets 8 day entries, and resource 2 on day 1 has index 17. The max with 1 keeps zero days from
// wrapping to a huge unsigned number.
State::State(const Instance& in)
    : in_(&in),
      slots_(static_cast<size_t>(in.slot_count)),
      days_(in.day_count()),
      day_shift_(std::bit_width(static_cast<uint32_t>(std::max(days_, 1) - 1))),
      group_days_(days_with_periods(in)),
      starts_(in.occurrence_count(), -1),
      cells_(static_cast<size_t>(in.resource_count()) * slots_, -1),
      free_(in.available),
      static_free_(in.available),
      group_day_load_(static_cast<size_t>(in.group_count()) * days_, 0),
      day_load_(static_cast<size_t>(in.resource_count()) << day_shift_, 0),
      unplaced_periods_(in.required_periods),
      event_uses_(in.event_count()),
      day_cost_(static_cast<size_t>(in.resource_count()) << day_shift_, 0),
      resource_cost_(in.resource_count(), 0),
      group_cost_(in.group_count(), 0),
      event_cost_(in.event_count(), 0),
      prefer_stride_(prefer_counter_count(in)),
      prefer_((static_cast<size_t>(in.resource_count()) << day_shift_) * prefer_stride_, 0),
      dirty_days_(static_cast<size_t>(in.resource_count()) << day_shift_),
      dirty_resources_(in.resource_count()),
      dirty_groups_(in.group_count()),
      dirty_events_(in.event_count()),
      noted_{std::vector<uint32_t>(static_cast<size_t>(in.occurrence_count()) + 1, 0), {}} {
  log_.reserve(64);
  // Every event's classes, then its teachers, in one list.
  for (int32_t e = 0; e < in.event_count(); ++e) {
    // Classes must come before teachers: scored_classes(e) reads range 2e and scored_teachers(e)
    // range 2e + 1.
    for (Kind kind : {Kind::school_class, Kind::teacher}) {
      scored_begin_.push_back(static_cast<int32_t>(scored_list_.size()));
      for (int32_t r : in.event_resources(e)) {
        if (in.resource_kind[r] == kind) scored_list_.push_back(r);
      }
    }
  }
  // A closing bound, because scored() finds the end of a range in the next entry, and the last
  // event's teachers need one too.
  scored_begin_.push_back(static_cast<int32_t>(scored_list_.size()));
  size_t most_cells = 0;
  for (int32_t o = 0; o < in.occurrence_count(); ++o) {
    // A session of length 2 with 3 resources covers 6 cells, and conflicts() can meet at most that
    // many occupants.
    most_cells = std::max(most_cells, in.event_resources(in.occ_event[o]).size() * in.occ_length[o]);
  }
  noted_.list.resize(most_cells);
}

// Adding and removing are exact inverses for the same start, which is what undo_to() relies on.
// Nothing is logged here: callers either log the change themselves or leave the log empty
// afterwards.
void State::apply(int32_t o, int32_t start, bool add, bool mark_dirty) {
  const Instance& in = *in_;
  const int32_t e = in.occ_event[o];
  const uint32_t length = in.occ_length[o];
  assert(add ? starts_[o] < 0 : starts_[o] == start);
  assert(start >= 0 && static_cast<size_t>(start) + length <= slots_);
  // The cells and free sets of every resource first, then the dirty marks
  // of the classes and the loads and marks of the teachers.
  const SlotSet covered = SlotSet::range(start, length);
  const int32_t occupant = add ? o : -1;
  for (int32_t r : in.event_resources(e)) {
    int32_t* const taken = cells_.data() + index(r, start);
    // Taken cells were free and available; freed cells were o's.
    assert(add ? (free_[r] & covered) == covered
               : std::all_of(taken, taken + length, [o](int32_t x) { return x == o; }));
    for (uint32_t k = 0; k < length; ++k) taken[k] = occupant;
    // The mask with available keeps free_ a subset of the slots the resource has at all.
    free_[r] = add ? free_[r].without(covered) : free_[r] | (covered & in.available[r]);
  }
  // The cast comes before the minus sign, since negating the unsigned length 2 would give
  // 4294967294.
  const int64_t load = add ? length : -static_cast<int64_t>(length);
  const int32_t days = days_, day = in.slot_day[start];
  if (mark_dirty) {
    for (int32_t r : scored_classes(e)) {
      dirty_days_.add(resource_day(r, day));
      // A class's week part depends only on its prefer counters, so without prefer rules it cannot
      // go stale.
      if (prefer_stride_ > 0) dirty_resources_.add(r);
    }
  }
  for (int32_t r : scored_teachers(e)) {
    const int32_t r_day = resource_day(r, day);
    day_load_[r_day] += load;
    const int32_t g = in.resource_group[r];
    if (g >= 0) {
      // Each teacher adds its own share: two teachers of one group in a 2-period session add 4 to
      // the group's day.
      group_day_load_[g * days + day] += load;
      assert(group_day_load_[g * days + day] >= 0);
    }
    if (!mark_dirty) continue;
    dirty_days_.add(r_day);
    dirty_resources_.add(r);
    if (g >= 0) dirty_groups_.add(g);
  }
  starts_[o] = add ? start : -1;
  // The sign of load does the work: placing 2 periods lowers the count by 2, removing them raises
  // it by 2.
  unplaced_periods_ -= load;
  assert(0 <= unplaced_periods_ && unplaced_periods_ <= in.required_periods);
  event_uses_[e].add(session_uses(in, o, start), add ? 1 : -1);
  if (mark_dirty) dirty_events_.add(e);
}

void State::place(int32_t o, int32_t start) {
  apply(o, start, true);
  log_.push_back({o, start, true});
}

// The start is read first because apply() resets it to −1, and the log record needs it to put the
// occurrence back.
void State::remove(int32_t o) {
  const int32_t start = starts_[o];
  assert(start >= 0);
  apply(o, start, false);
  log_.push_back({o, start, false});
}

void State::undo_to(size_t mark) {
  assert(mark <= log_.size());
  while (!clean_marks_.empty() && clean_marks_.back().mark > mark) clean_marks_.pop_back();
  // Back to a mark where cost() ran, the cached values of that mark come
  // back whole, so the changes taken back need not mark anything dirty.
  const bool clean = !clean_marks_.empty() && clean_marks_.back().mark == mark;
  // Newest first, so that each change is reversed in the timetable it produced. After removing A
  // from slot 3 and placing B there, B has to leave before A's cells are free again.
  while (log_.size() > mark) {
    const Change change = log_.back();
    log_.pop_back();
    apply(change.occurrence, change.start, !change.added, !clean);
  }
  // Without a clean mark the logged values have nothing to return to. If only older clean marks
  // remain, the part log is kept for them, and the parts marked dirty above are recomputed by the
  // next cost().
  if (clean_marks_.empty()) {
    part_log_.clear();
  } else if (clean) {
    restore_parts(clean_marks_.back());
  }
}

// The timetable itself stays as it is. Marks taken earlier lose their meaning, as the log starts
// again from 0.
void State::commit() {
  log_.clear();
  forget_parts();
}

void State::restore(const Snapshot& snapshot) {
  assert(snapshot.size() == starts_.size());
  // Everything that moves is taken out before anything is put back. If A and B swap slots 0 and 1,
  // placing A first would hit B's cells. Occurrences already at their snapshot start are not
  // touched, so their parts are not marked dirty.
  for (size_t o = 0; o < starts_.size(); ++o) {
    if (starts_[o] >= 0 && starts_[o] != snapshot[o]) apply(static_cast<int32_t>(o), starts_[o], false);
  }
  for (size_t o = 0; o < starts_.size(); ++o) {
    if (starts_[o] < 0 && snapshot[o] >= 0) apply(static_cast<int32_t>(o), snapshot[o], true);
  }
  log_.clear();
  forget_parts();
  assert(starts_ == snapshot);
}

InitialState initial_state(const Instance& in, bool keep_placements) {
  InitialState out{State(in)};
  State& state = out.state;
  for (int32_t o = 0; o < in.occurrence_count(); ++o) {
    const int32_t start = in.fixed_start[o];
    // A fixed occurrence needs only free cells within one day; the pull-out rules are not asked.
    // One that does not fit stays unplaced, without being counted as dropped.
    if (start >= 0 && state.starts_on(o, state.common(o, state.free_)).test(start)) state.apply(o, start, true);
  }
  // Fixed occurrences never move, so the cells they hold now are the ones
  // they hold for the whole search.
  for (int32_t o = 0; o < in.occurrence_count(); ++o) {
    // A fixed occurrence that was left out holds no cells, so it must not narrow static_free_.
    if (in.fixed_start[o] < 0 || !state.placed(o)) continue;
    const SlotSet covered = SlotSet::range(state.start(o), in.occ_length[o]);
    for (int32_t r : in.event_resources(in.occ_event[o]))
      state.static_free_[r] = state.static_free_[r].without(covered);
  }
  if (keep_placements) {
    // Pull-out lessons come last: whether they are covered depends on the
    // lessons kept before them.
    const bool pulls = !in.pulls.empty();
    for (bool pullout_pass : {false, true}) {
      // Without pull-outs the first pass takes every occurrence. A second one would find each kept
      // session blocked by its own cells and count it as dropped.
      if (pullout_pass && !pulls) break;
      for (int32_t o = 0; o < in.occurrence_count(); ++o) {
        const int32_t start = in.initial_start[o];
        if (start < 0 || (pulls && (in.pull_of_event[in.occ_event[o]] >= 0) != pullout_pass)) continue;
        // Tested against the timetable built so far, so of two colliding placements in one pass
        // the earlier occurrence stays and the later is counted.
        if (state.feasible_starts(o).test(start)) {
          state.apply(o, start, true);
        } else {
          ++out.dropped_placements;
        }
      }
    }
  }
  // The placements made here were never logged, so no undo_to() can go back behind them.
  state.log_.clear();
  return out;
}

}  // namespace tt::solve
