// The search state's objective, kept incrementally.
//
// The cached total is the sum of one part per resource and day, per resource
// (its week terms), per group and per event. A change marks the parts it
// touches dirty; cost() recomputes just those and adds each difference to the
// total. An undone change marks the same parts dirty again, so the caches
// follow the timetable in both directions; undone back to a mark where cost()
// ran, the logged values and the total of that mark are put back instead.
#include <algorithm>
#include <array>
#include <cassert>

#include "solve/solver.hpp"
#include "solve/state.hpp"
#include "solve/wrapping.hpp"

namespace tt::solve {

void State::log_part(Parts parts, int32_t i) {
  if (!clean_marks_.empty()) part_log_.push_back({parts, i, (this->*parts)[i]});
}

void State::refresh(Parts parts, int32_t i, int64_t value) {
  int64_t& part = (this->*parts)[i];
  if (part == value) return;
  log_part(parts, i);
  cached_cost_ = wrapping_add(cached_cost_, wrapping_sub(value, part));
  part = value;
}

void State::keep(Parts values, int32_t i, int64_t value) {
  if ((this->*values)[i] == value) return;
  log_part(values, i);
  (this->*values)[i] = value;
}

void State::restore_parts(const CleanMark& clean) {
  while (part_log_.size() > clean.part_changes) {
    const PartChange change = part_log_.back();
    part_log_.pop_back();
    (this->*change.parts)[change.index] = change.before;
  }
  cached_cost_ = clean.cost;
  dirty_days_.clear();
  dirty_resources_.clear();
  dirty_groups_.clear();
  dirty_events_.clear();
}

void State::forget_parts() {
  part_log_.clear();
  clean_marks_.clear();
  if (dirty_days_.empty() && dirty_resources_.empty() && dirty_groups_.empty() && dirty_events_.empty()) {
    clean_marks_.push_back({log_.size(), 0, cached_cost_});
  }
}

int64_t State::day_part(int32_t i, DayMemo& memo) const {
  const Instance& in = *in_;
  const int32_t r = i >> day_shift_, d = i & ((1 << day_shift_) - 1);
  const std::span<const int32_t> cells = row(r).subspan(in.day_start[d], in.day_periods[d]);
  if (in.resource_kind[r] == Kind::teacher) return weighted(teacher_day_metrics(in, cells), in.weights);
  assert(in.resource_kind[r] == Kind::school_class);
  // A class day whose cells equal those of the class day measured before it
  // has its values: the groups of one class often share a whole day. (The
  // cells are compared whole, without a branch per cell.)
  bool same = memo.cells.size() == cells.size() && !cells.empty();
  if (same) {
    int32_t differ = 0;
    for (size_t k = 0; k < cells.size(); ++k) differ |= cells[k] ^ memo.cells[k];
    same = differ == 0;
  }
  if (!same) {
    const std::span<int64_t> prefer = std::span(memo.prefer).first(prefer_stride_);
    std::fill(prefer.begin(), prefer.end(), 0);
    memo.part = weighted(class_day_metrics(in, cells, prefer), in.weights);
    memo.cells = cells;
  }
  return memo.part;
}

void State::refresh_day(int32_t i, DayMemo& memo) {
  refresh(&State::day_cost_, i, day_part(i, memo));
  if (prefer_stride_ == 0 || in_->resource_kind[i >> day_shift_] != Kind::school_class) return;
  for (size_t k = 0; k < prefer_stride_; ++k) {
    keep(&State::prefer_, static_cast<int32_t>(i * prefer_stride_ + k), memo.prefer[k]);
  }
}

int64_t State::week_part(int32_t r) const {
  const Instance& in = *in_;
  if (in.resource_kind[r] == Kind::teacher) {
    const auto loads = std::span(day_load_).subspan(resource_day(r, 0), days_);
    return wrapping_mul(teacher_week_metrics(in, r, loads), in.weights[Term::teacher_day_balance]);
  }
  assert(in.resource_kind[r] == Kind::school_class && prefer_stride_ > 0);
  std::array<int64_t, 3 * max_rules> counters{};
  const std::span<int64_t> week = std::span(counters).first(prefer_stride_);
  const auto days = std::span(prefer_).subspan(resource_day(r, 0) * prefer_stride_,
                                               static_cast<size_t>(days_) * prefer_stride_);
  for (size_t k = 0; k < days.size(); ++k) week[k % prefer_stride_] += days[k];
  return wrapping_mul(class_week_metrics(in, week), in.weights[Term::adjacent_prefer]);
}

int64_t State::group_part(int32_t g) const {
  const auto loads = std::span(group_day_load_).subspan(static_cast<size_t>(g) * days_, days_);
  return wrapping_mul(imbalance(loads, group_days_), in_->weights[Term::group_day_balance]);
}

int64_t State::event_part(const EventUses& uses) const { return weighted(event_terms(uses), in_->weights); }

int64_t State::objective(int64_t parts) const {
  const Instance& in = *in_;
  int64_t total = wrapping_add(parts, wrapping_mul(in.weights[Term::unplaced], unplaced_periods_));
  if (!in.pulls.empty()) total = wrapping_add(total, wrapping_mul(pullout_penalty, pullout_violations()));
  return total;
}

int64_t State::cost() {
  DayMemo memo;
  for (int32_t i; (i = dirty_days_.pop()) >= 0;) refresh_day(i, memo);
  for (int32_t r; (r = dirty_resources_.pop()) >= 0;) refresh(&State::resource_cost_, r, week_part(r));
  for (int32_t g; (g = dirty_groups_.pop()) >= 0;) refresh(&State::group_cost_, g, group_part(g));
  for (int32_t e; (e = dirty_events_.pop()) >= 0;) refresh(&State::event_cost_, e, event_part(event_uses_[e]));
  if (clean_marks_.empty() || clean_marks_.back().mark != log_.size())
    clean_marks_.push_back({log_.size(), part_log_.size(), cached_cost_});
  const int64_t total = objective(cached_cost_);
  assert(total == cost_from_scratch());
  return total;
}

int64_t State::cost_if_placed(int32_t o, int32_t start) {
  assert(!placed(o) && dirty_days_.empty() && dirty_resources_.empty() && dirty_groups_.empty() &&
         dirty_events_.empty());
  // A class's week part would need the prefer counters of the tried day
  // stored: with prefer rules the try goes through the log.
  if (prefer_stride_ > 0) return cost_through_log(o, start);
  const Instance& in = *in_;
  const int32_t e = in.occ_event[o];
  const int64_t length = in.occ_length[o];
  const int32_t day = in.slot_day[start];
  // o goes into its cells and starts, and the teachers' loads take its
  // length, just for the parts it changes to be measured; then everything
  // is put back. The free sets are left alone: no part reads them.
  const auto occupy = [&](int32_t occupant, int64_t load) {
    for (int32_t r : in.event_resources(e)) std::fill_n(&cells_[index(r, start)], length, occupant);
    for (int32_t r : scored_teachers(e)) {
      day_load_[resource_day(r, day)] += load;
      const int32_t g = in.resource_group[r];
      if (g >= 0) group_day_load_[g * days_ + day] += load;
    }
    starts_[o] = occupant >= 0 ? start : -1;
    unplaced_periods_ -= load;
  };
  int64_t parts = cached_cost_;
  const auto change = [&parts](int64_t fresh, int64_t cached) { parts = wrapping_add(parts, wrapping_sub(fresh, cached)); };
  DayMemo memo;
  if (in.rule_count == 0) {
    for (int32_t r : scored_classes(e)) parts = wrapping_add(parts, class_day_insertion(r, o, start));
    occupy(o, length);
  } else {
    occupy(o, length);
    for (int32_t r : scored_classes(e)) {
      const int32_t i = resource_day(r, day);
      change(day_part(i, memo), day_cost_[i]);
    }
  }
  for (int32_t r : scored_teachers(e)) {
    const int32_t i = resource_day(r, day);
    change(day_part(i, memo), day_cost_[i]);
    change(week_part(r), resource_cost_[r]);
    // The dirty group list, empty before and after, serves to take each
    // group once.
    if (in.resource_group[r] >= 0) dirty_groups_.add(in.resource_group[r]);
  }
  for (int32_t g; (g = dirty_groups_.pop()) >= 0;) change(group_part(g), group_cost_[g]);
  EventUses uses = event_uses_[e];
  uses.add(session_uses(in, o, start), 1);
  change(event_part(uses), event_cost_[e]);
  const int64_t total = objective(parts);
  occupy(-1, -length);
  assert(total == cost_through_log(o, start));
  return total;
}

int64_t State::class_day_insertion(int32_t r, int32_t o, int32_t start) const {
  const Instance& in = *in_;
  const int32_t day = in.slot_day[start], first = in.day_start[day];
  const std::span<const int32_t> cells = row(r).subspan(first, in.day_periods[day]);
  // The cells a class occupies are available ones, so its taught periods
  // are the available ones that are not free.
  const SlotSet taught = in.available[r].without(free_[r]) & SlotSet::range(first, cells.size());
  const int64_t count = taught.count(), length = in.occ_length[o];
  const int64_t last = count > 0 ? taught.highest() - first : -1;
  const int64_t hole_before = count > 0 ? last + 1 - count : 0;
  const int64_t hole_after = std::max<int64_t>(last, start - first + length - 1) + 1 - (count + length);
  // Each session of the day met once, in one run of cells: o adds 1 to
  // sameDay exactly when a session of its subject is taught already.
  int64_t same = 0;
  const int32_t subject = in.occ_same_day_subject[o];
  if (subject >= 0) {
    // Without a branch per cell: a free cell reads the entry of session 0
    // and is then left out.
    for (int32_t x : cells) same |= (x >= 0) & (in.occ_same_day_subject[std::max(x, 0)] == subject);
  }
  return wrapping_add(wrapping_mul(same, in.weights[Term::same_day]),
                      wrapping_mul(hole_after - hole_before, in.weights[Term::class_hole]));
}

int64_t State::cost_through_log(int32_t o, int32_t start) {
  const size_t before = mark();
  place(o, start);
  const int64_t total = cost();
  undo_to(before);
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
