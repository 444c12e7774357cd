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
    const std::span<const int32_t> day = row.subspan(in.dayStart[d], in.dayPeriods[d]);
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
      if (++run > static_cast<int64_t>(in.maxConsecutive)) ++out[Term::teacherConsecutive];
    }
    if (load > 0) out[Term::teacherGap] += last - first + 1 - load;
    sum += load;
    squares += load * load;
  }
  out[Term::teacherDayBalance] = imbalance_of_sums(sum, squares, in.availableDays[r]);
}

// One class's week: the per-day walk of its row, and the prefer counters,
// which add up over the whole week before they count.
class ClassWeek {
 public:
  ClassWeek(const Instance& in, PerTerm& out) : in_(in), out_(out) {}

  void day(std::span<const int32_t> cells) {
    metCount_ = 0;
    subjectCount_ = 0;
    int32_t previous = -1, previousEvent = -1;
    int64_t taught = 0, last = -1;
    for (int32_t i = 0; i < static_cast<int32_t>(cells.size()); ++i) {
      const int32_t o = cells[i];
      if (o < 0) {
        previous = previousEvent = -1;
        continue;
      }
      const int32_t e = in_.occEvent[o];
      ++taught;
      last = i;
      if (o != previous) meet(o, e);
      if (in_.ruleCount > 0 && e != previousEvent) block_start(e, previousEvent, i);
      previous = o;
      previousEvent = e;
    }
    if (taught > 0) out_[Term::classHole] += last + 1 - taught;
  }

  void finish() {
    for_each_rule(in_.preferRules, [&](int i) {
      out_[Term::adjacentPrefer] += std::max(0, std::min(firstBlocks_[i], secondBlocks_[i]) - pairs_[i]);
    });
  }

 private:
  // sameDay: the first time an occurrence is met on the day.
  void meet(int32_t o, int32_t e) {
    const auto met = std::span(met_).first(metCount_);
    if (std::find(met.begin(), met.end(), o) != met.end()) return;
    met_[metCount_++] = o;
    if (in_.allowSameDay[e] != 0) return;
    const int32_t subject = in_.eventSubject[e];
    const auto subjects = std::span(subjects_).first(subjectCount_);
    if (std::find(subjects.begin(), subjects.end(), subject) != subjects.end()) {
      ++out_[Term::sameDay];
    } else {
      subjects_[subjectCount_++] = subject;
    }
  }

  // A block of event e starts at day index i; `before` is the event taught
  // in the period before (−1 when free or at the day's start).
  void block_start(int32_t e, int32_t before, int32_t i) {
    const bool lunchBoundary = in_.lunch && static_cast<uint32_t>(i) == *in_.lunch;
    if (before >= 0 && !lunchBoundary) {
      const RuleSet x = (in_.firstRules[e] & in_.unorderedRules & in_.secondRules[before]) |
                        (in_.secondRules[e] & in_.firstRules[before]);
      out_[Term::adjacentAvoid] += std::popcount(x & in_.avoidRules);
      for_each_rule(x & in_.preferRules, [&](int k) { ++pairs_[k]; });
    }
    for_each_rule(in_.firstRules[e] & in_.preferRules, [&](int k) { ++firstBlocks_[k]; });
    for_each_rule(in_.secondRules[e] & in_.preferRules, [&](int k) { ++secondBlocks_[k]; });
  }

  const Instance& in_;
  PerTerm& out_;
  std::array<int32_t, maxSlots> met_;       // occurrences met today
  std::array<int32_t, maxSlots> subjects_;  // subjects of today's lessons without allowSameDay
  int32_t metCount_ = 0, subjectCount_ = 0;
  std::array<int32_t, maxRules> pairs_{}, firstBlocks_{}, secondBlocks_{};
};

void class_terms(const Instance& in, std::span<const int32_t> row, PerTerm& out) {
  ClassWeek week(in, out);
  for (int32_t d = 0; d < in.day_count(); ++d) week.day(row.subspan(in.dayStart[d], in.dayPeriods[d]));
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
  return std::count_if(in.dayPeriods.begin(), in.dayPeriods.end(), [](uint32_t p) { return p > 0; });
}

PerTerm resource_metrics(const Instance& in, int32_t r, std::span<const int32_t> row) {
  assert(row.size() == static_cast<size_t>(in.slotCount));
  PerTerm out;
  switch (in.resourceKind[r]) {
    case Kind::Teacher: teacher_terms(in, r, row, out); break;
    case Kind::Class: class_terms(in, row, out); break;
    case Kind::Room: break;
  }
  return out;
}

PerTerm event_metrics(const Instance& in, int32_t e, std::span<const int32_t> starts) {
  PerTerm out;
  int64_t firstUses = 0, lastUses = 0;
  for (int32_t o : in.eventOccurrences(e)) {
    const int32_t s = starts[o];
    if (s < 0) continue;
    const uint64_t period = in.slotPeriod[s];
    const uint64_t end = period + in.occLength[o] - 1;
    if (period == 1) ++firstUses;
    if (end == in.dayPeriods[in.slotDay[s]]) ++lastUses;
    if (in.lunch && period <= *in.lunch && end > *in.lunch) ++out[Term::acrossLunch];
    if (in.initialStart[o] >= 0 && in.initialStart[o] != s) ++out[Term::moved];
  }
  out[Term::edgePeriod] = std::max<int64_t>(0, firstUses - 1) + std::max<int64_t>(0, lastUses - 1);
  return out;
}

int64_t weighted(const PerTerm& counts, const Weights& weights) {
  int64_t sum = 0;
  for (size_t i = 0; i < termCount; ++i) sum = wrapping_add(sum, wrapping_mul(counts.value[i], weights.value[i]));
  return sum;
}

}  // namespace tt::solve
