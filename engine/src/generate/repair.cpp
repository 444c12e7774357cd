// Placing one more period of a lesson: directly when some slot is free for
// it, otherwise by moving one or two blocking lessons elsewhere. Depth 0 may
// relocate into depth 1, depth 1 into depth 2, and depth 2 only places
// directly, which bounds the work per placement.
#include <algorithm>
#include <cassert>

#include "generate/attempt.hpp"

namespace tt::generate {
namespace {
constexpr size_t max_repair_candidates = 12;
constexpr size_t direct_pick_width = 6;
constexpr int max_depth = 2;
}  // namespace

bool Attempt::try_place_lesson(int32_t lesson, int depth) {
  assert(0 <= depth && depth <= max_depth);
  const auto d = static_cast<size_t>(depth);
  candidates_.clear();
  for (int32_t s = 0; s < ctx_.regular_slot_count; ++s) {
    if (can_place(lesson, s)) candidates_.push_back(s);
  }
  if (!candidates_.empty()) {
    // A seeded pick among the six best slots.
    rank_scratch(lesson, candidates_.size(), lesson_seed(direct_[d], lesson, colon_hash));
    const uint32_t width = static_cast<uint32_t>(std::min(candidates_.size(), direct_pick_width));
    return place(lesson, candidates_[lesson_seed(pick_[d], lesson, direct_pick_hash) % width]);
  }
  if (depth == max_depth) return false;

  collect_repair_candidates(lesson, depth);
  for (const RepairCandidate& c : repair_candidates_[d]) {
    if (relocate_blockers(lesson, c, depth)) return true;
  }
  return false;
}

bool Attempt::clashes(int32_t lesson, int32_t other) const {
  const Lesson& a = ctx_.lessons[static_cast<size_t>(lesson)];
  const Lesson& b = ctx_.lessons[static_cast<size_t>(other)];
  auto shares = [](const std::vector<int32_t>& x, const std::vector<int32_t>& y) {
    return std::any_of(x.begin(), x.end(), [&y](int32_t v) { return std::find(y.begin(), y.end(), v) != y.end(); });
  };
  return a.room == b.room || shares(a.classes, b.classes) || shares(a.teachers, b.teachers);
}

// The slots (in ranked order) where the lesson's own rules hold and exactly
// one, then exactly two, placed lessons stand in its way; at most 12.
void Attempt::collect_repair_candidates(int32_t lesson, int depth) {
  candidates_.clear();
  for (int32_t s = 0; s < ctx_.regular_slot_count; ++s) {
    if (!is_placed(lesson, s)) candidates_.push_back(s);
  }
  rank_scratch(lesson, candidates_.size(), lesson_seed(repair_[static_cast<size_t>(depth)], lesson, colon_hash));
  std::vector<RepairCandidate>& ones = repair_candidates_[static_cast<size_t>(depth)];
  std::vector<RepairCandidate>& twos = repair_twos_;
  ones.clear();
  twos.clear();
  for (int32_t s : candidates_) {
    if (ones.size() == max_repair_candidates) break;
    if (!passes_own_rules(lesson, s)) continue;
    RepairCandidate c{s, {none, none}, 0};
    for (int32_t other : slot_lessons_[static_cast<size_t>(s)]) {
      if (!clashes(lesson, other)) continue;
      if (c.blocker_count < 2) c.blockers[c.blocker_count] = other;
      if (++c.blocker_count == 3) break;
    }
    if (c.blocker_count == 2 && c.blockers[1] < c.blockers[0]) std::swap(c.blockers[0], c.blockers[1]);
    assert(c.blocker_count > 2 || std::all_of(c.blockers, c.blockers + c.blocker_count,
                                              [&](int32_t b) { return b != lesson && is_placed(b, s); }));
    if (c.blocker_count == 1) ones.push_back(c);
    if (c.blocker_count == 2 && twos.size() < max_repair_candidates) twos.push_back(c);
  }
  for (size_t i = 0; i < twos.size() && ones.size() < max_repair_candidates; ++i) ones.push_back(twos[i]);
}

bool Attempt::relocate_blockers(int32_t lesson, const RepairCandidate& c, int depth) {
  const int32_t* blockers = c.blockers;
  const int32_t count = c.blocker_count;
  assert((count == 1 || count == 2) && (count == 1 || blockers[0] != blockers[1]));
  for (int32_t i = 0; i < count; ++i) {
    const int32_t b = blockers[i];
    if (ctx_.fixed[ctx_.at(b, c.slot)] != 0 || relocating_[static_cast<size_t>(b)] > 0) return false;
  }
  const size_t mark = log_.size();
  for (int32_t i = 0; i < count; ++i) remove(blockers[i], c.slot);
  if (!place(lesson, c.slot)) {
    roll_back(mark);
    return false;
  }
  int32_t order[2] = {blockers[0], blockers[1]};
  if (count == 2) {
    const uint32_t h0 = lesson_seed(pick_[static_cast<size_t>(depth)], order[0], relocate_hash);
    const uint32_t h1 = lesson_seed(pick_[static_cast<size_t>(depth)], order[1], relocate_hash);
    if (h1 < h0) std::swap(order[0], order[1]);  // equal values: the smaller lesson index (already first)
  }
  assert(is_placed(lesson, c.slot));
  for (int32_t i = 0; i < count; ++i) {
    const int32_t b = order[i];
    ++relocating_[static_cast<size_t>(lesson)];
    ++relocating_[static_cast<size_t>(b)];
    const bool moved = try_place_lesson(b, depth + 1);
    --relocating_[static_cast<size_t>(lesson)];
    --relocating_[static_cast<size_t>(b)];
    if (!moved) {
      roll_back(mark);
      return false;
    }
  }
  return true;
}

}  // namespace tt::generate
