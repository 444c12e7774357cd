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
  cached_cost_ = wrapping_add(cached_cost_, wrapping_sub(value, part));
  part = value;
}

void State::refresh(Parts parts, int32_t i, int64_t value) {
  int64_t& part = (this->*parts)[i];
  if (part == value) return;
  if (!clean_marks_.empty()) part_log_.push_back({parts, i, part});
  set_part(part, value);
}

void State::restore_parts(const CleanMark& clean) {
  while (part_log_.size() > clean.part_changes) {
    const PartChange change = part_log_.back();
    part_log_.pop_back();
    set_part((this->*change.parts)[change.index], change.before);
  }
  dirty_resources_.clear();
  dirty_groups_.clear();
  dirty_events_.clear();
}

void State::forget_parts() {
  part_log_.clear();
  clean_marks_.clear();
  if (dirty_resources_.list.empty() && dirty_groups_.list.empty() && dirty_events_.list.empty()) {
    clean_marks_.push_back({log_.size(), 0});
  }
}

int64_t State::cost() {
  const Instance& in = *in_;
  for (int32_t r; (r = dirty_resources_.pop()) >= 0;) {
    refresh(&State::resource_cost_, r, weighted(resource_metrics(in, r, row(r)), in.weights));
  }
  for (int32_t g; (g = dirty_groups_.pop()) >= 0;) {
    const auto loads = std::span(group_day_load_).subspan(static_cast<size_t>(g) * days_, days_);
    refresh(&State::group_cost_, g, wrapping_mul(imbalance(loads, group_days_), in.weights[Term::group_day_balance]));
  }
  for (int32_t e; (e = dirty_events_.pop()) >= 0;) {
    refresh(&State::event_cost_, e, weighted(event_terms(event_uses_[e]), in.weights));
  }
  if (clean_marks_.empty() || clean_marks_.back().mark != log_.size())
    clean_marks_.push_back({log_.size(), part_log_.size()});
  int64_t total = wrapping_add(cached_cost_, wrapping_mul(in.weights[Term::unplaced], unplaced_periods_));
  if (!in.pulls.empty()) total = wrapping_add(total, wrapping_mul(pullout_penalty, pullout_violations()));
  assert(total == cost_from_scratch());
  return total;
}

#ifndef NDEBUG
// The shadow check of debug builds: the whole objective from the starts alone.
int64_t State::cost_from_scratch() const {
  int64_t total = report(*in_, score_all(*in_, starts_)).total;
  if (!in_->pulls.empty()) total = wrapping_add(total, wrapping_mul(pullout_penalty, pullout_violations()));
  return total;
}
#endif

}  // namespace tt::solve
