// The terms of the objective, each measured on the one thing it depends on:
// a resource's cells on one day, its daily loads or prefer counters over the
// week, a group's daily loads or an event's starts.
//
// The day walks allocate nothing: a day has at most 128 periods, so the
// lessons met on one day fit fixed arrays on the stack.
#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <vector>

#include "solve/solver.hpp"
#include "solve/wrapping.hpp"

namespace tt::solve {
namespace {

template <typename F>
void for_each_rule(RuleSet rules, F&& f) {
  for (; rules != 0; rules &= rules - 1) f(std::countr_zero(rules));
}

// adjacentAvoid and the prefer counters at the start of a block of event e
// at day index i of a class; `before` is the event taught in the period
// before (−1 when free or at the day's start).
void block_start(const Instance& in, int32_t e, int32_t before, int32_t i, ClassDayCounts& out,
                 std::span<int64_t> prefer) {
  const bool lunch_boundary = in.lunch && static_cast<uint32_t>(i) == *in.lunch;
  const PreferCounts<int64_t> counts{prefer, static_cast<size_t>(in.rule_count)};
  if (before >= 0 && !lunch_boundary) {
    const RuleSet x = (in.first_rules[e] & in.unordered_rules & in.second_rules[before]) |
                      (in.second_rules[e] & in.first_rules[before]);
    out.avoid += std::popcount(x & in.avoid_rules);
    for_each_rule(x & in.prefer_rules, [&](int k) { ++counts.pairs(k); });
  }
  for_each_rule(in.first_rules[e] & in.prefer_rules, [&](int k) { ++counts.first_blocks(k); });
  for_each_rule(in.second_rules[e] & in.prefer_rules, [&](int k) { ++counts.second_blocks(k); });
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

// The day walks take no branch that depends on a cell: a day is a mix of
// free periods and single and double lessons that no branch predictor
// follows, so each cell is counted with arithmetic on its taught bit (0 or
// 1), and a class's day visits only the cells where a session begins.

TeacherDayCounts teacher_day_metrics(const Instance& in, std::span<const int32_t> cells) {
  TeacherDayCounts out;
  const int64_t limit = in.max_consecutive;
  int64_t load = 0, run = 0, first = -1, last = -1;
  for (int64_t i = 0; i < static_cast<int64_t>(cells.size()); ++i) {
    const int64_t taught = cells[i] >= 0;
    load += taught;
    first += (first < 0) * taught * (i - first);
    last += taught * (i - last);
    // Each period past the limit within one run adds 1: a run of k
    // periods adds max(0, k − maxConsecutive) in total.
    run = (run + 1) * taught;
    out.consecutive += run > limit;
  }
  if (load > 0) out.gap = last - first + 1 - load;
  return out;
}

ClassDayCounts class_day_metrics(const Instance& in, std::span<const int32_t> cells, std::span<int64_t> prefer) {
  ClassDayCounts out;
  const bool rules = in.rule_count > 0;
  // Subjects of the day's lessons without allowSameDay, and a 64-bit filter
  // of them (bit subject mod 64) that answers "not seen" for most lessons
  // without a search of the list.
  std::array<int32_t, max_slots> subjects;
  int32_t subject_count = 0;
  uint64_t filter = 0;
  const auto session_begins = [&](int32_t i) {
    const int32_t o = cells[i];
    // sameDay counts a session the first time it is met on the day, when a
    // lesson of the same subject came before. A session's cells are
    // consecutive, so it can begin twice only where a scored timetable lets
    // two sessions claim one cell: the earlier cells are searched for it
    // only when its subject has been seen.
    const int32_t subject = in.occ_same_day_subject[o];
    if (subject >= 0) {
      const uint64_t bit = uint64_t{1} << (subject & 63);
      const auto seen = std::span(subjects).first(subject_count);
      if ((filter & bit) == 0 || std::find(seen.begin(), seen.end(), subject) == seen.end()) {
        filter |= bit;
        subjects[subject_count++] = subject;
      } else if (std::find(cells.begin(), cells.begin() + i, o) == cells.begin() + i) {
        ++out.same_day;
      }
    }
    if (!rules) return;
    // A block of one event starts where the event differs from the one
    // taught in the period before (−1: none).
    const int32_t e = in.occ_event[o];
    const int32_t before = i > 0 && cells[i - 1] >= 0 ? in.occ_event[cells[i - 1]] : -1;
    if (e != before) block_start(in, e, before, i, out, prefer);
  };
  const int64_t n = static_cast<int64_t>(cells.size());
  int64_t taught = 0, last = -1;
  int32_t before = -1;
  for (int64_t base = 0; base < n; base += 64) {
    uint64_t begins = 0;  // bit k: a session begins at cell base + k
    for (int64_t i = base; i < std::min(n, base + 64); ++i) {
      const int32_t o = cells[i];
      const int64_t on = o >= 0;
      taught += on;
      last += on * (i - last);
      begins |= uint64_t{o >= 0 && o != before} << (i - base);
      before = o;
    }
    for (; begins != 0; begins &= begins - 1) session_begins(static_cast<int32_t>(base + std::countr_zero(begins)));
  }
  if (taught > 0) out.hole = last + 1 - taught;
  return out;
}

int64_t weighted(const TeacherDayCounts& counts, const Weights& weights) {
  return wrapping_add(wrapping_mul(counts.consecutive, weights[Term::teacher_consecutive]),
                      wrapping_mul(counts.gap, weights[Term::teacher_gap]));
}

int64_t weighted(const ClassDayCounts& counts, const Weights& weights) {
  return wrapping_add(wrapping_add(wrapping_mul(counts.same_day, weights[Term::same_day]),
                                   wrapping_mul(counts.hole, weights[Term::class_hole])),
                      wrapping_mul(counts.avoid, weights[Term::adjacent_avoid]));
}

int64_t teacher_week_metrics(const Instance& in, int32_t r, std::span<const int64_t> loads) {
  return imbalance(loads, in.available_days[r]);
}

int64_t class_week_metrics(const Instance& in, std::span<const int64_t> prefer) {
  if (prefer.empty()) return 0;
  const PreferCounts<const int64_t> counts{prefer, static_cast<size_t>(in.rule_count)};
  int64_t out = 0;
  for_each_rule(in.prefer_rules, [&](int i) {
    out += std::max<int64_t>(0, std::min(counts.first_blocks(i), counts.second_blocks(i)) - counts.pairs(i));
  });
  return out;
}

PerTerm resource_metrics(const Instance& in, int32_t r, std::span<const int32_t> row) {
  assert(row.size() == static_cast<size_t>(in.slot_count));
  PerTerm out;
  const auto day_cells = [&](int32_t d) { return row.subspan(in.day_start[d], in.day_periods[d]); };
  switch (in.resource_kind[r]) {
    case Kind::teacher: {
      std::vector<int64_t> loads(in.day_count(), 0);
      for (int32_t d = 0; d < in.day_count(); ++d) {
        const std::span<const int32_t> cells = day_cells(d);
        loads[d] = std::count_if(cells.begin(), cells.end(), [](int32_t o) { return o >= 0; });
        const TeacherDayCounts day = teacher_day_metrics(in, cells);
        out[Term::teacher_consecutive] += day.consecutive;
        out[Term::teacher_gap] += day.gap;
      }
      out[Term::teacher_day_balance] = teacher_week_metrics(in, r, loads);
      break;
    }
    case Kind::school_class: {
      std::vector<int64_t> prefer(prefer_counter_count(in), 0);
      for (int32_t d = 0; d < in.day_count(); ++d) {
        const ClassDayCounts day = class_day_metrics(in, day_cells(d), prefer);
        out[Term::same_day] += day.same_day;
        out[Term::class_hole] += day.hole;
        out[Term::adjacent_avoid] += day.avoid;
      }
      out[Term::adjacent_prefer] = class_week_metrics(in, prefer);
      break;
    }
    case Kind::room:
      break;
  }
  return out;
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
