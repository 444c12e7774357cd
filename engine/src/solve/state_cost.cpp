// The search state's objective, kept incrementally.
//
// The cached total is the sum of one part per resource, group and event. A
// change marks the parts it touches dirty; cost() recomputes just those and
// adds each difference to the total. An undone change marks the same parts
// dirty again, so the caches follow the timetable in both directions; undone
// back to a mark where cost() ran, the logged values are put back instead.
#include <cassert>

#include "solve/solver.hpp"
#include "solve/state.hpp"
#include "solve/wrapping.hpp"

namespace tt::solve {

void State::set_part(int64_t& part, int64_t value) {
  cachedCost_ = wrapping_add(cachedCost_, wrapping_sub(value, part));
  part = value;
}

void State::refresh(Parts parts, int32_t i, int64_t value) {
  int64_t& part = (this->*parts)[i];
  if (part == value) return;
  if (!cleanMarks_.empty()) partLog_.push_back({parts, i, part});
  set_part(part, value);
}

void State::restore_parts(const CleanMark& clean) {
  while (partLog_.size() > clean.partChanges) {
    const PartChange change = partLog_.back();
    partLog_.pop_back();
    set_part((this->*change.parts)[change.index], change.before);
  }
  dirtyResources_.clear();
  dirtyGroups_.clear();
  dirtyEvents_.clear();
}

void State::forget_parts() {
  partLog_.clear();
  cleanMarks_.clear();
  if (dirtyResources_.list.empty() && dirtyGroups_.list.empty() && dirtyEvents_.list.empty()) {
    cleanMarks_.push_back({log_.size(), 0});
  }
}

int64_t State::cost() {
  const Instance& in = *in_;
  for (int32_t r; (r = dirtyResources_.pop()) >= 0;) {
    refresh(&State::resourceCost_, r, weighted(resource_metrics(in, r, row(r)), in.weights));
  }
  for (int32_t g; (g = dirtyGroups_.pop()) >= 0;) {
    const auto loads = std::span(groupDayLoad_).subspan(static_cast<size_t>(g) * days_, days_);
    refresh(&State::groupCost_, g, wrapping_mul(imbalance(loads, groupDays_), in.weights[Term::groupDayBalance]));
  }
  for (int32_t e; (e = dirtyEvents_.pop()) >= 0;) {
    refresh(&State::eventCost_, e, weighted(event_metrics(in, e, starts_), in.weights));
  }
  if (cleanMarks_.empty() || cleanMarks_.back().mark != log_.size()) cleanMarks_.push_back({log_.size(), partLog_.size()});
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
