// Improvement: late-acceptance hill climbing over the weighted objective.
//
// Each step draws one movable session and makes one compound move with it; the
// move is kept when its cost is no worse than the present cost or than the
// cost L steps ago (the history), which lets the search cross small ridges
// without a temperature schedule. The best timetable seen is restored at the
// end. Moves never break hard rules and never add pull-out violations.
//
// Move mix for a placed session, from one draw w: single periods take a
// Kempe swap with probability 0.6, otherwise (and for longer sessions) an
// ejection move of depth 0 (0.3 / 0.9) or depth 1 (0.1). The probabilities,
// budgets and history bounds are in tuning.hpp.
#include <algorithm>
#include <cassert>

#include "solve/search.hpp"
#include "solve/tuning.hpp"

namespace tt::solve {

uint64_t history_length(uint64_t steps, uint64_t requested) {
  if (requested != 0) return requested;
  return std::clamp<uint64_t>(steps / tuning::history_steps_per_entry, tuning::history_min_length,
                              tuning::history_max_length);
}

bool Search::improvement_move(int32_t o) {
  if (has_pulls() && !state_.placed(o) && is_pullout(o)) {
    const SlotSet sites = state_.site_starts(o);
    return !sites.empty() && place_pullout(o, rng_.element(sites), tuning::improve_move_budget, 1);
  }
  if (state_.placed(o)) {
    const uint64_t w = rng_.output();
    if (w <= tuning::improve_kempe_below && in_.occ_length[o] == 1) {
      return kempe(o, static_cast<int32_t>(rng_.below(static_cast<uint64_t>(in_.slot_count))),
                   tuning::improve_kempe_limit);
    }
    SlotSet starts = state_.static_starts(o);
    starts.reset(state_.start(o));
    if (starts.empty()) return false;
    int64_t budget = tuning::improve_move_budget;
    return move_with_ejection(o, rng_.element(starts), w > tuning::improve_deep_above ? 1 : 0, budget);
  }
  const SlotSet starts = state_.static_starts(o);
  if (starts.empty()) return false;
  const SlotSet free = state_.feasible_starts(o);
  const int32_t s = rng_.element(free.empty() ? starts : free);
  ScratchList displaced(*this);
  state_.conflicts(o, s, *displaced);
  remove_all(*displaced);
  state_.place(o, s);
  // Each displaced session gets its own budget; one that finds no place stays
  // out, and the step's cost decides whether that is worth it.
  visited_[o] = 1;
  for (int32_t x : *displaced) {
    int64_t budget = tuning::improve_move_budget;
    settle(x, 1, budget);
  }
  visited_[o] = 0;
  return true;
}

void Search::improve(uint64_t steps, uint64_t requested_history) {
  ImproveStats& st = stats_.improve;
  std::vector<int32_t> movable;
  for (int32_t o = 0; o < in_.occurrence_count(); ++o) {
    if (!is_fixed(o)) movable.push_back(o);
  }
  st.start_cost = state_.cost();
  st.end_cost = st.start_cost;
  if (steps == 0 || movable.empty() || in_.slot_count < 2) return;

  const uint64_t length = history_length(steps, requested_history);
  st.history_length = length;
  // Each step reads one entry and then writes it, so entries past the step
  // count are never read: a longer history changes nothing but the memory it
  // would take (a requested length of 10^12 would not fit at all).
  std::vector<int64_t> history(std::min(length, steps), st.start_cost);
  size_t k = 0;
  int64_t current = st.start_cost, best = st.start_cost;
  State::Snapshot snapshot = state_.snapshot();
  int64_t v = violations();
  for (uint64_t step = 0; step < steps; ++step) {
    const size_t mark = state_.mark();
    rng_.advance();
    const int32_t o = movable[rng_.scaled(movable.size())];
    rng_.advance();
    bool accept = improvement_move(o);
    const int64_t after = accept ? violations() : 0;
    if (accept && after > v) accept = false;
    if (accept) {
      ++st.feasible_moves;
      const int64_t c = state_.cost();
      accept = c <= current || c <= history[k];
      if (accept) {
        state_.commit();
        ++st.accepted;
        if (c < best) {
          best = c;
          snapshot = state_.snapshot();
          ++st.improved;
        }
        current = c;
        v = after;
      }
    }
    if (!accept) state_.undo_to(mark);
    history[k] = current;
    k = (k + 1) % history.size();
  }
  st.steps = steps;
  if (current != best) state_.restore(snapshot);
  st.end_cost = state_.cost();
}

}  // namespace tt::solve
