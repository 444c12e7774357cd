// The search state's objective, kept incrementally.
//
// The cached total is the sum of one part per resource, group and event. A
// change marks the parts it touches dirty; cost() recomputes just those and
// adds each difference to the total. An undone change marks the same parts
// dirty again, so the caches follow the timetable in both directions.
#include <cassert>

#include "solve/solver.hpp"
#include "solve/state.hpp"
#include "solve/wrapping.hpp"

namespace tt::solve {

void State::refresh(int64_t& part, int64_t value) {
  cachedCost_ = wrapping_add(cachedCost_, wrapping_sub(value, part));
  part = value;
}

int64_t State::cost() {
  const Instance& in = *in_;
  for (int32_t r; (r = dirtyResources_.pop()) >= 0;) {
    refresh(resourceCost_[r], weighted(resource_metrics(in, r, row(r)), in.weights));
  }
  for (int32_t g; (g = dirtyGroups_.pop()) >= 0;) {
    const auto loads = std::span(groupDayLoad_).subspan(static_cast<size_t>(g) * days_, days_);
    refresh(groupCost_[g], wrapping_mul(imbalance(loads, groupDays_), in.weights[Term::groupDayBalance]));
  }
  for (int32_t e; (e = dirtyEvents_.pop()) >= 0;) {
    refresh(eventCost_[e], weighted(event_metrics(in, e, starts_), in.weights));
  }
  int64_t total = wrapping_add(cachedCost_, wrapping_mul(in.weights[Term::unplaced], unplacedPeriods_));
  if (!in.pulls.empty()) total = wrapping_add(total, wrapping_mul(pulloutPenalty, pullout_violations()));
  assert(total == cost_from_scratch());
  return total;
}

#ifndef NDEBUG
// The shadow check of debug builds: the whole objective from the starts alone.
int64_t State::cost_from_scratch() const {
  int64_t total = report(*in_, score_all(*in_, starts_)).total;
  if (!in_->pulls.empty()) total = wrapping_add(total, wrapping_mul(pulloutPenalty, pullout_violations()));
  return total;
}
#endif

}  // namespace tt::solve
