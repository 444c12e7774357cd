// Pull-out lessons: a pull-out lesson may only be held where every source
// class is having a lesson its students may miss. The routines here make a
// cell covered by moving an allowed lesson of the class into it, place a
// pull-out lesson after covering its periods, and run the two pull-out
// phases of a solve: repair of placed (fixed) pull-outs, then placement of
// the others, cheapest sites first.
#include <algorithm>
#include <cassert>
#include <tuple>

#include "solve/search.hpp"
#include "solve/tuning.hpp"

namespace tt::solve {
// Covers pull-out periods and places pull-out lessons by trial moves on the shared state_, each
// judged by counts taken before it. place_pullout calls cover_cell for the uncovered cells of a
// site, then puts the lesson there; the repair phase calls cover_cell directly for lessons already
// placed. Both helpers undo their failed tries and leave a success uncommitted, so the phase
// functions decide when to commit. goal_value supplies the number a cover must lower: the
// uncovered count of one site, or the violations of the whole timetable when the goal names no
// pull-out.
int64_t Search::goal_value(const CoverGoal& goal) const {
  if (goal.pull < 0) return state_.pullout_violations();
  return state_.pull_uncovered_at(goal.pull, goal.start, goal.length);
}

// Covering the cell is not enough. The goal must strictly fall, so a cover that opens an equal gap
// elsewhere in the goal is refused, and neither violations nor unplaced periods may rise.
bool Search::cover_goal_met(const CoverGoal& goal, int32_t p, int32_t k, int32_t c, int64_t objective_before,
                            int64_t violations_before, int64_t unplaced_before) const {
  return state_.pull_covered(p, k, c) && goal_value(goal) < objective_before &&
         state_.pullout_violations() <= violations_before && state_.unplaced_periods() <= unplaced_before;
}

// Returns at the first allowed, unfixed session whose move meets the goal, trying a Kempe exchange
// before ejection moves. On true the changes remain in the log for the caller to commit or undo.
bool Search::cover_cell(int32_t p, int32_t k, int32_t c, CoverGoal goal, int64_t budget, int depth) {
  assert(0 <= p && static_cast<size_t>(p) < in_.pulls.size());
  assert(0 <= k && static_cast<size_t>(k) < in_.pulls[p].sources.size() && 0 <= c && c < in_.slot_count);
  const PullSource& source = in_.pulls[p].sources[k];
  assert(source.allowed.size() == static_cast<size_t>(in_.event_count()));
  // A failed cover leaves the timetable as it found it: the repair phase
  // commits whatever is left, so a half-made cover would stay.
  [[maybe_unused]] const size_t entry = state_.mark();
  const int64_t objective_before = goal_value(goal);
  const int64_t violations_before = state_.pullout_violations();
  const int64_t unplaced_before = state_.unplaced_periods();
  const auto met = [&] { return cover_goal_met(goal, p, k, c, objective_before, violations_before, unplaced_before); };
  for (int32_t e = 0; e < in_.event_count(); ++e) {
    if (source.allowed[e] == 0 || !in_.uses(e, source.resource)) continue;
    for (int32_t x : in_.event_occurrences(e)) {
      if (is_fixed(x)) continue;
      const size_t mark = state_.mark();
      const int32_t length = static_cast<int32_t>(in_.occ_length[x]);
      if (length == 1 && state_.placed(x)) {
        if (kempe(x, c, tuning::pullout_cover_kempe_limit) && met()) return true;
        state_.undo_to(mark);
      }
      const SlotSet starts = state_.static_starts(x);
      // These are the starts from which x would span c: length 2 and c = 5 gives 4 and 5. The
      // lower bound keeps the start from going negative near slot 0.
      for (int32_t t = std::max(0, c - length + 1); t <= c; ++t) {
        if (t == state_.start(x) || !starts.test(t)) continue;
        // Each try spends its own copy, so a costly failed move does not shorten the search for
        // the next start.
        int64_t copy = budget;
        if (move_with_ejection(x, t, depth, copy) && met()) return true;
        state_.undo_to(mark);
      }
    }
  }
  assert(state_.mark() == entry);
  return false;
}

bool Search::place_pullout(int32_t o, int32_t s, int64_t budget, int depth) {
  const int32_t p = in_.pull_of_event[in_.occ_event[o]];
  // Takes only an unplaced, unfixed pull-out lesson and a start among its site starts; anything
  // else is refused before the timetable is touched.
  if (p < 0 || state_.placed(o) || is_fixed(o) || !state_.site_starts(o).test(s)) return false;
  const size_t mark = state_.mark();
  const int64_t violations_before = state_.pullout_violations();
  const int64_t unplaced_before = state_.unplaced_periods();
  const uint32_t length = in_.occ_length[o];
  const int32_t sources = static_cast<int32_t>(in_.pulls[p].sources.size());
  assert(length >= 1 && static_cast<size_t>(s) + length <= static_cast<size_t>(in_.slot_count));
  const CoverGoal goal{p, s, length};
  const auto fail = [&] {
    state_.undo_to(mark);
    assert(!state_.placed(o));
    return false;
  };
  for (int32_t c = s; c < s + static_cast<int32_t>(length); ++c) {
    for (int32_t k = 0; k < sources; ++k) {
      if (!state_.pull_covered(p, k, c) && !cover_cell(p, k, c, goal, budget, depth)) return fail();
    }
  }
  // Covering a later cell may uncover an earlier one while still lowering the total, so the whole
  // site is counted again before the lesson goes in.
  if (state_.pull_uncovered_at(p, s, length) > 0) return fail();
  if (state_.feasible_starts(o).test(s)) {
    state_.place(o, s);
  } else {
    int64_t copy = budget;
    if (!move_with_ejection(o, s, tuning::pullout_place_depth, copy)) return fail();
  }
  // Ejection can disturb the covers or leave another session out, so the result is checked again.
  // With 6 periods unplaced and a length of 2, at most 4 may remain; placing this lesson at the
  // expense of another fails.
  if (state_.start(o) != s || state_.pullout_violations() > violations_before ||
      state_.unplaced_periods() > unplaced_before - static_cast<int64_t>(length)) {
    return fail();
  }
  return true;
}

void Search::repair_fixed_pullouts() {
  for (int32_t p = 0; p < static_cast<int32_t>(in_.pulls.size()); ++p) {
    const int32_t sources = static_cast<int32_t>(in_.pulls[p].sources.size());
    for (int32_t o : in_.event_occurrences(in_.pulls[p].event)) {
      const int32_t start = state_.start(o);
      if (start < 0) continue;
      for (int32_t c = start; c < start + static_cast<int32_t>(in_.occ_length[o]); ++c) {
        for (int32_t k = 0; k < sources; ++k) {
          if (state_.pull_covered(p, k, c)) continue;
          // The empty goal measures violations over the whole timetable, so mending one lesson
          // cannot break another unnoticed. Each success is committed at once, and a failed cell
          // is passed over.
          if (cover_cell(p, k, c, CoverGoal{}, tuning::pullout_phase_budget, tuning::pullout_phase_depth))
            state_.commit();
        }
      }
    }
  }
}

void Search::place_pullouts() {
  struct Site {
    int64_t uncovered;
    size_t displaced;
    int32_t start;
  };
  std::vector<Site> sites;
  ScratchList displaced(*this);
  for (int32_t p = 0; p < static_cast<int32_t>(in_.pulls.size()); ++p) {
    for (int32_t o : in_.event_occurrences(in_.pulls[p].event)) {
      if (state_.placed(o) || is_fixed(o)) continue;
      sites.clear();
      for_each_slot(state_.site_starts(o), [&](int s) {
        state_.conflicts(o, s, *displaced);
        sites.push_back({state_.pull_uncovered_at(p, s, in_.occ_length[o]), displaced->size(), s});
      });
      // Fewest uncovered cells come first, then fewest displaced sessions: a site with 0 uncovered
      // and 3 displaced precedes one with 1 and 0. The start breaks ties, which keeps the order
      // deterministic.
      std::sort(sites.begin(), sites.end(), [](const Site& a, const Site& b) {
        return std::tie(a.uncovered, a.displaced, a.start) < std::tie(b.uncovered, b.displaced, b.start);
      });
      // The first site that works is committed and ends the search. If all fail, each has been
      // undone and the lesson stays unplaced.
      for (const Site& site : sites) {
        if (place_pullout(o, site.start, tuning::pullout_phase_budget, tuning::pullout_phase_depth)) {
          state_.commit();
          ++stats_.construct.pullouts_placed;
          break;
        }
      }
    }
  }
}

void Search::drop_uncovered_pullouts() {
  state_.drop_uncovered_pullouts();
  state_.commit();
  // What stays uncovered now is fixed: those lessons never move.
  assert(std::all_of(in_.pulls.begin(), in_.pulls.end(), [&](const Pull& pull) {
    const int32_t p = in_.pull_of_event[pull.event];
    return std::ranges::all_of(in_.event_occurrences(pull.event), [&](int32_t o) {
      return !state_.placed(o) || is_fixed(o) || state_.pull_uncovered_at(p, state_.start(o), in_.occ_length[o]) == 0;
    });
  }));
}

}  // namespace tt::solve
