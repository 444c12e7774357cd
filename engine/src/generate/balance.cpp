// Load balancing: sweeps over the store's teachers that move one period of a
// teacher from their heaviest active day to their lightest, until a sweep
// moves nothing (at most 300 sweeps).
#include <cassert>

#include "generate/attempt.hpp"

namespace tt::generate {
namespace {
constexpr uint32_t max_sweeps = 300;
}  // namespace

void Attempt::balance() {
  for (uint32_t sweep = 0; sweep < max_sweeps; ++sweep) {
    bool moved = false;
    for (size_t i = 0; i < ctx_.store_teachers.size(); ++i) {
      const int32_t t = ctx_.store_teachers[i];
      if (t == none) continue;  // teaches no lesson
      if (balance_teacher(sweep, t, ctx_.teachers.name(t))) moved = true;
      log_.clear();
    }
    if (!moved) return;
  }
}

bool Attempt::balance_teacher(uint32_t sweep, int32_t teacher, const std::string& teacher_id) {
  const int32_t* load = &teacher_day_[static_cast<size_t>(teacher) * days_];
  int32_t heavy = ctx_.active_days.front(), light = heavy;
  for (int32_t d : ctx_.active_days) {
    if (load[d] > load[heavy]) heavy = d;
    if (load[d] < load[light]) light = d;
  }
  if (load[heavy] - load[light] <= 1) return false;
  const Hash seed_text = hash_text(std::to_string(number_) + ":balance:" + std::to_string(sweep) + ":" + teacher_id + ":");
  for (int32_t s : ctx_.day_slots[static_cast<size_t>(heavy)]) {
    for (int32_t l : ctx_.teacher_lessons[static_cast<size_t>(teacher)]) {
      if (!is_placed(l, s) || ctx_.fixed[ctx_.at(l, s)] != 0) continue;
      if (move_to_lightest_day(l, s, light, seed_text)) return true;
    }
  }
  return false;
}

// Moves the lesson from `slot` to the best regular slot of `light_day` that
// takes it; rolls back when there is none.
bool Attempt::move_to_lightest_day(int32_t lesson, int32_t slot, int32_t light_day, Hash seed_text) {
  const size_t mark = log_.size();
  remove(lesson, slot);
  const int32_t first = ctx_.day_first_slot[static_cast<size_t>(light_day)];
  const auto count = static_cast<int32_t>(ctx_.day_period_count[static_cast<size_t>(light_day)]);
  assert(0 <= first && first + count <= ctx_.regular_slot_count);
  const uint32_t seed = lesson_seed(seed_text, lesson, colon_hash);
  int32_t best = none;
  for (int32_t s = first; s < first + count; ++s) {
    if (!can_place(lesson, s)) continue;
    prepare_rank(lesson, s, seed);
    if (best == none || compare_ranked(lesson, s, best) < 0) best = s;
  }
  if (best != none && place(lesson, best)) return true;
  roll_back(mark);
  return false;
}

}  // namespace tt::generate
