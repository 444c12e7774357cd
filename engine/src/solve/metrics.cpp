// The terms of the objective, each measured on the one thing it depends on:
// a resource's row of cells, a group's daily loads or an event's starts.
//
// The row walks allocate nothing: a day has at most 128 periods, so the
// lessons met on one day fit fixed arrays on the stack.
#include <algorithm>
#include <array>
#include <bit>
#include <cassert>

#include "solve/solver.hpp"
#include "solve/wrapping.hpp"

namespace tt::solve {
namespace {

template <typename F>
void for_each_rule(RuleSet rules, F&& f) {
  for (; rules != 0; rules &= rules - 1) f(std::countr_zero(rules));
}

void teacher_terms(const Instance& in, int32_t r, std::span<const int32_t> row, PerTerm& out) {
  int64_t sum = 0, squares = 0;
  for (int32_t d = 0; d < in.day_count(); ++d) {
    const std::span<const int32_t> day = row.subspan(in.day_start[d], in.day_periods[d]);
    int64_t load = 0, run = 0, first = -1, last = -1;
    for (int64_t i = 0; i < static_cast<int64_t>(day.size()); ++i) {
      if (day[i] < 0) {
        run = 0;
        continue;
      }
      if (first < 0) first = i;
      last = i;
      ++load;
      // Each period past the limit within one run adds 1: a run of k
      // periods adds max(0, k − maxConsecutive) in total.
      if (++run > static_cast<int64_t>(in.max_consecutive)) ++out[Term::teacher_consecutive];
    }
    if (load > 0) out[Term::teacher_gap] += last - first + 1 - load;
    sum += load;
    squares += load * load;
  }
  out[Term::teacher_day_balance] = imbalance_of_sums(sum, squares, in.available_days[r]);
}

// One class's week: the per-day walk of its row, and the prefer counters,
// which add up over the whole week before they count.
class ClassWeek {
 public:
  ClassWeek(const Instance& in, PerTerm& out) : in_(in), out_(out) {}

  void day(std::span<const int32_t> cells) {
    met_count_ = 0;
    subject_count_ = 0;
    int32_t previous = -1, previous_event = -1;
    int64_t taught = 0, last = -1;
    for (int32_t i = 0; i < static_cast<int32_t>(cells.size()); ++i) {
      const int32_t o = cells[i];
      if (o < 0) {
        previous = previous_event = -1;
        continue;
      }
      const int32_t e = in_.occ_event[o];
      ++taught;
      last = i;
      if (o != previous) meet(o, e);
      if (in_.rule_count > 0 && e != previous_event) block_start(e, previous_event, i);
      previous = o;
      previous_event = e;
    }
    if (taught > 0) out_[Term::class_hole] += last + 1 - taught;
  }

  void finish() {
    for_each_rule(in_.prefer_rules, [&](int i) {
      out_[Term::adjacent_prefer] += std::max(0, std::min(first_blocks_[i], second_blocks_[i]) - pairs_[i]);
    });
  }

 private:
  // sameDay: the first time an occurrence is met on the day.
  void meet(int32_t o, int32_t e) {
    const auto met = std::span(met_).first(met_count_);
    if (std::find(met.begin(), met.end(), o) != met.end()) return;
    met_[met_count_++] = o;
    if (in_.allow_same_day[e] != 0) return;
    const int32_t subject = in_.event_subject[e];
    const auto subjects = std::span(subjects_).first(subject_count_);
    if (std::find(subjects.begin(), subjects.end(), subject) != subjects.end()) {
      ++out_[Term::same_day];
    } else {
      subjects_[subject_count_++] = subject;
    }
  }

  // A block of event e starts at day index i; `before` is the event taught
  // in the period before (−1 when free or at the day's start).
  void block_start(int32_t e, int32_t before, int32_t i) {
    const bool lunch_boundary = in_.lunch && static_cast<uint32_t>(i) == *in_.lunch;
    if (before >= 0 && !lunch_boundary) {
      const RuleSet x = (in_.first_rules[e] & in_.unordered_rules & in_.second_rules[before]) |
                        (in_.second_rules[e] & in_.first_rules[before]);
      out_[Term::adjacent_avoid] += std::popcount(x & in_.avoid_rules);
      for_each_rule(x & in_.prefer_rules, [&](int k) { ++pairs_[k]; });
    }
    for_each_rule(in_.first_rules[e] & in_.prefer_rules, [&](int k) { ++first_blocks_[k]; });
    for_each_rule(in_.second_rules[e] & in_.prefer_rules, [&](int k) { ++second_blocks_[k]; });
  }

  const Instance& in_;
  PerTerm& out_;
  std::array<int32_t, max_slots> met_;       // occurrences met today
  std::array<int32_t, max_slots> subjects_;  // subjects of today's lessons without allowSameDay
  int32_t met_count_ = 0, subject_count_ = 0;
  std::array<int32_t, max_rules> pairs_{}, first_blocks_{}, second_blocks_{};
};

void class_terms(const Instance& in, std::span<const int32_t> row, PerTerm& out) {
  ClassWeek week(in, out);
  for (int32_t d = 0; d < in.day_count(); ++d) week.day(row.subspan(in.day_start[d], in.day_periods[d]));
  week.finish();
}

}  // namespace

int64_t imbalance_of_sums(int64_t sum, int64_t squares, int64_t n) {
  if (n <= 0) return 0;
  const int64_t q = sum / n, r = sum % n;
  return squares - (r * (q + 1) * (q + 1) + (n - r) * q * q);
}

int64_t imbalance(std::span<const int64_t> loads, int64_t n) {
  int64_t sum = 0, squares = 0;
  for (int64_t load : loads) {
    sum += load;
    squares += load * load;
  }
  return imbalance_of_sums(sum, squares, n);
}

int64_t days_with_periods(const Instance& in) {
  return std::count_if(in.day_periods.begin(), in.day_periods.end(), [](uint32_t p) { return p > 0; });
}

PerTerm resource_metrics(const Instance& in, int32_t r, std::span<const int32_t> row) {
  assert(row.size() == static_cast<size_t>(in.slot_count));
  PerTerm out;
  switch (in.resource_kind[r]) {
    case Kind::teacher:
      teacher_terms(in, r, row, out);
      break;
    case Kind::school_class:
      class_terms(in, row, out);
      break;
    case Kind::room:
      break;
  }
  return out;
}

void EventUses::add(const EventUses& share, int64_t sign) {
  first_periods += sign * share.first_periods;
  last_periods += sign * share.last_periods;
  across_lunch += sign * share.across_lunch;
  moved += sign * share.moved;
}

EventUses session_uses(const Instance& in, int32_t o, int32_t start) {
  const uint64_t period = in.slot_period[start];
  const uint64_t end = period + in.occ_length[o] - 1;
  EventUses share;
  share.first_periods = period == 1;
  share.last_periods = end == in.day_periods[in.slot_day[start]];
  share.across_lunch = in.lunch && period <= *in.lunch && end > *in.lunch;
  share.moved = in.initial_start[o] >= 0 && in.initial_start[o] != start;
  return share;
}

PerTerm event_terms(const EventUses& uses) {
  PerTerm out;
  out[Term::edge_period] = std::max<int64_t>(0, uses.first_periods - 1) + std::max<int64_t>(0, uses.last_periods - 1);
  out[Term::across_lunch] = uses.across_lunch;
  out[Term::moved] = uses.moved;
  return out;
}

PerTerm event_metrics(const Instance& in, int32_t e, std::span<const int32_t> starts) {
  EventUses uses;
  for (int32_t o : in.event_occurrences(e)) {
    if (starts[o] >= 0) uses.add(session_uses(in, o, starts[o]), 1);
  }
  return event_terms(uses);
}

int64_t weighted(const PerTerm& counts, const Weights& weights) {
  int64_t sum = 0;
  for (size_t i = 0; i < term_count; ++i) sum = wrapping_add(sum, wrapping_mul(counts.value[i], weights.value[i]));
  return sum;
}

}  // namespace tt::solve
