// Move candidates for hand editing: for every start a session could take,
// whether it fits as it is, fits after others move out of the way (and
// where they go), or cannot go there and why. Every move tried is undone, so
// each candidate is measured against the same timetable.
#include <algorithm>
#include <cassert>

#include "solve/search.hpp"
#include "solve/wrapping.hpp"

namespace tt::solve {
namespace {

constexpr int64_t candidateBudget = 400;
constexpr int candidateKempeLimit = 64;

}  // namespace

std::vector<Candidate> Search::candidates(int32_t o, int depth) {
  const State::Snapshot before = state_.snapshot();
  const int64_t baseCost = state_.cost();
  const int64_t baseViolations = violations();
  const uint32_t length = in_.occLength[o];
  const int32_t e = in_.occEvent[o];
  const auto day_of = [&](int32_t s) { return in_.dayIds[in_.slotDay[s]]; };
  std::vector<Candidate> out;
  ScratchList conflicts(*this);
  std::vector<int32_t> moved;
  for_each_slot(in_.starts_within_day(length), [&](int s) {
    Candidate& cand = out.emplace_back();
    cand.day = day_of(s);
    cand.period = in_.slotPeriod[s];
    cand.status = "blocked";
    if (s == state_.start(o)) {
      cand.status = "current";
      return;
    }
    const SlotSet cells = SlotSet::range(s, length);
    for (int32_t r : in_.eventResources(e)) {
      if ((in_.available[r] & cells) != cells) cand.unavailableResources.push_back(in_.resourceIds[r]);
    }
    state_.conflicts(o, s, *conflicts);
    bool fixedInWay = false;
    for (int32_t x : *conflicts) {
      MoveConflict& mc = cand.conflicts.emplace_back();
      mc.day = day_of(state_.start(x));
      mc.eventId = in_.eventIds[in_.occEvent[x]];
      mc.fixed = is_fixed(x);
      mc.period = in_.slotPeriod[state_.start(x)];
      mc.session = static_cast<uint64_t>(in_.occSession[x]);
      for (int32_t r : in_.eventResources(e)) {
        for (int32_t c = s; c < s + static_cast<int32_t>(length); ++c) {
          if (state_.occupant(r, c) != x) continue;
          mc.resources.push_back(in_.resourceIds[r]);
          break;
        }
      }
      fixedInWay = fixedInWay || mc.fixed;
    }
    if (!cand.unavailableResources.empty()) {
      cand.status = "unavailable";
      return;
    }
    if (fixedInWay || is_fixed(o)) {
      cand.status = "fixed";
      return;
    }
    const size_t mark = state_.mark();
    int64_t budget = candidateBudget;
    bool ok = move_with_ejection(o, s, depth, budget);
    if (!ok) {
      state_.undo_to(mark);
      ok = length == 1 && state_.placed(o) && kempe(o, s, candidateKempeLimit);
    }
    if (ok && violations() <= baseViolations) {
      cand.status = conflicts->empty() ? "free" : "chain";
      cand.costDelta = wrapping_sub(state_.cost(), baseCost);
      moved.clear();
      for (size_t i = mark; i < state_.mark(); ++i) {
        const int32_t x = state_.logged_occurrence(i);
        if (std::find(moved.begin(), moved.end(), x) != moved.end()) continue;
        moved.push_back(x);
        // Every session the move displaced has been settled again.
        assert(state_.placed(x));
        if (state_.start(x) == before[x] || !state_.placed(x)) continue;
        MoveStep& step = cand.moves.emplace_back();
        step.eventId = in_.eventIds[in_.occEvent[x]];
        if (before[x] >= 0) {
          step.fromDay = day_of(before[x]);
          step.fromPeriod = in_.slotPeriod[before[x]];
        }
        step.session = static_cast<uint64_t>(in_.occSession[x]);
        step.toDay = day_of(state_.start(x));
        step.toPeriod = in_.slotPeriod[state_.start(x)];
      }
    }
    state_.undo_to(mark);
  });
  return out;
}

}  // namespace tt::solve
