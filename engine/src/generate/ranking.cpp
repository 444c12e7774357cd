// Ordering candidate slots for a lesson: a load score first, then the
// lesson's preferred days, then a seeded tie value, then the period.
#include <algorithm>

#include "generate/attempt.hpp"

namespace tt::generate {

uint32_t Attempt::lesson_seed(Hash prefix, int32_t lesson, Hash suffix) const {
  return (prefix + ctx_.lessons[static_cast<size_t>(lesson)].id + suffix).value;
}

// The score is evaluated term by term, left to right, in double precision:
// the built-in copy of the generator computes the same sums in the same order.
void Attempt::prepare_rank(int32_t lesson, int32_t slot, uint32_t seed) {
  const Lesson& l = ctx_.lessons[static_cast<size_t>(lesson)];
  const Slot& here = ctx_.slots[static_cast<size_t>(slot)];
  const auto day = static_cast<size_t>(here.day);
  const double run = static_cast<double>(consecutive_length(lesson, slot));
  double class_load = 0;
  for (int32_t c : l.classes) class_load += class_day_[static_cast<size_t>(c) * days_ + day];
  const double count = static_cast<double>(slot_lessons_[static_cast<size_t>(slot)].size());
  double score = 0;
  if (ctx_.balance_weekly_load) {
    double excess = 0;
    for (int32_t t : l.teachers) {
      const double e = teacher_day_[static_cast<size_t>(t) * days_ + day] - ctx_.teacher_daily_average[static_cast<size_t>(t)];
      if (e > 0) excess += 60 * (e * e);
    }
    score = lesson_day_[static_cast<size_t>(lesson) * days_ + day] * 200.0 + excess;
  }
  score = score + run * 20 + class_load * 15 + count;
  score_[static_cast<size_t>(slot)] = score;
  tie_[static_cast<size_t>(slot)] = mix(seed * here.key.power + here.key.value);
}

int Attempt::compare_ranked(int32_t lesson, int32_t s1, int32_t s2) const {
  const auto a = static_cast<size_t>(s1), b = static_cast<size_t>(s2);
  if (score_[a] != score_[b]) return score_[a] < score_[b] ? -1 : 1;
  const size_t row = static_cast<size_t>(lesson) * days_;
  const int32_t rank_a = ctx_.day_rank[row + static_cast<size_t>(ctx_.slots[a].day)];
  const int32_t rank_b = ctx_.day_rank[row + static_cast<size_t>(ctx_.slots[b].day)];
  if (rank_a != rank_b) return rank_a < rank_b ? -1 : 1;
  if (tie_[a] != tie_[b]) return tie_[a] < tie_[b] ? -1 : 1;
  if (ctx_.slots[a].period != ctx_.slots[b].period) return ctx_.slots[a].period < ctx_.slots[b].period ? -1 : 1;
  return 0;
}

// Candidates are distinct regular slots, which compare_ranked orders totally
// (two slots of one day differ in period, two active days in rank), so any
// sort gives the order of a stable insertion sort, without allocating.
void Attempt::rank_scratch(int32_t lesson, size_t n, uint32_t seed) {
  for (size_t i = 0; i < n; ++i) prepare_rank(lesson, candidates_[i], seed);
  std::sort(candidates_.begin(), candidates_.begin() + static_cast<std::ptrdiff_t>(n),
                   [&](int32_t a, int32_t b) { return compare_ranked(lesson, a, b) < 0; });
}

}  // namespace tt::generate
