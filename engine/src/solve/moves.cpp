// Move candidates for hand editing: for every start a session could take,
// whether it fits as it is, fits after others move out of the way (and
// where they go), or cannot go there and why. Every move tried is undone, so
// each candidate is measured against the same timetable.
#include <algorithm>
#include <cassert>

#include "solve/search.hpp"
#include "solve/tuning.hpp"
#include "solve/wrapping.hpp"

namespace tt::solve {
// Tries each in-day start for occurrence o directly on the shared state_, then rolls it back to
// the mark taken before the try. Conflicts are read before anything moves, so a candidate names
// the sessions standing in the way even when the attempt fails. A start that passes the
// availability and fixed checks goes to move_with_ejection, then to kempe if that fails. The undo
// log written since the mark then shows which sessions moved, and the snapshot shows where they
// came from.
std::vector<Candidate> Search::candidates(int32_t o, int depth) {
  const State::Snapshot before = state_.snapshot();
  const int64_t base_cost = state_.cost();
  const int64_t base_violations = violations();
  const uint32_t length = in_.occ_length[o];
  const int32_t e = in_.occ_event[o];
  const auto day_of = [&](int32_t s) { return in_.day_ids[in_.slot_day[s]]; };
  std::vector<Candidate> out;
  ScratchList conflicts(*this);
  std::vector<int32_t> moved;
  for_each_slot(in_.starts_within_day(length), [&](int s) {
    Candidate& cand = out.emplace_back();
    cand.day = day_of(s);
    cand.period = in_.slot_period[s];
    cand.status = "blocked";
    if (s == state_.start(o)) {
      cand.status = "current";
      return;
    }
    const SlotSet cells = SlotSet::range(s, length);
    for (int32_t r : in_.event_resources(e)) {
      // All the cells must be available: with length 2 and only the first cell usable, the
      // intersection holds one cell, differs from cells, and the resource is listed.
      if ((in_.available[r] & cells) != cells) cand.unavailable_resources.push_back(in_.resource_ids[r]);
    }
    state_.conflicts(o, s, *conflicts);
    bool fixed_in_way = false;
    for (int32_t x : *conflicts) {
      MoveConflict& mc = cand.conflicts.emplace_back();
      mc.day = day_of(state_.start(x));
      mc.event_id = in_.event_ids[in_.occ_event[x]];
      mc.fixed = is_fixed(x);
      mc.period = in_.slot_period[state_.start(x)];
      mc.session = static_cast<uint64_t>(in_.occ_session[x]);
      for (int32_t r : in_.event_resources(e)) {
        for (int32_t c = s; c < s + static_cast<int32_t>(length); ++c) {
          if (state_.occupant(r, c) != x) continue;
          mc.resources.push_back(in_.resource_ids[r]);
          break;
        }
      }
      fixed_in_way = fixed_in_way || mc.fixed;
    }
    // Tested before the fixed check, so a start with both obstacles reports "unavailable"; its
    // conflicts stay listed.
    if (!cand.unavailable_resources.empty()) {
      cand.status = "unavailable";
      return;
    }
    if (fixed_in_way || is_fixed(o)) {
      cand.status = "fixed";
      return;
    }
    const size_t mark = state_.mark();
    int64_t budget = tuning::candidate_budget;
    bool ok = move_with_ejection(o, s, depth, budget);
    if (!ok) {
      state_.undo_to(mark);
      // The failed attempt is undone first, so the Kempe exchange starts from the original
      // timetable. It is tried only for a placed session of one period.
      ok = length == 1 && state_.placed(o) && kempe(o, s, tuning::candidate_kempe_limit);
    }
    // A move that succeeds but raises the violation count stays "blocked".
    if (ok && violations() <= base_violations) {
      cand.status = conflicts->empty() ? "free" : "chain";
      cand.cost_delta = wrapping_sub(state_.cost(), base_cost);
      moved.clear();
      for (size_t i = mark; i < state_.mark(); ++i) {
        const int32_t x = state_.logged_occurrence(i);
        // The log can name a session more than once. Only its final start counts, so one that went
        // from 3 to 7 and back to 3 yields no step.
        if (std::find(moved.begin(), moved.end(), x) != moved.end()) continue;
        moved.push_back(x);
        // Every session the move displaced has been settled again.
        assert(state_.placed(x));
        if (state_.start(x) == before[x] || !state_.placed(x)) continue;
        MoveStep& step = cand.moves.emplace_back();
        step.event_id = in_.event_ids[in_.occ_event[x]];
        // A session that was unplaced before has a negative start, which must not index the slot
        // tables; its from fields keep their defaults.
        if (before[x] >= 0) {
          step.from_day = day_of(before[x]);
          step.from_period = in_.slot_period[before[x]];
        }
        step.session = static_cast<uint64_t>(in_.occ_session[x]);
        step.to_day = day_of(state_.start(x));
        step.to_period = in_.slot_period[state_.start(x)];
      }
    }
    state_.undo_to(mark);
  });
  return out;
}

}  // namespace tt::solve
