// Elementary operations of an attempt: changing the tables, the undo log and
// the rules a placement must obey.
#include <algorithm>
#include <cassert>

#include "generate/attempt.hpp"

namespace tt::generate {

// Every placement goes through place(), which refuses a slot where a class,
// teacher or room is busy, and the log undoes in reverse order: so each busy
// counter is 0 or 1, and a cell is freed before another lesson takes it.
void Attempt::apply_delta(int32_t lesson, int32_t slot, int delta) {
  // Callers must pass a real change: +1 only for a cell that is empty, -1 only for one that is
  // placed. Repeating either would throw the counters off.
  assert(0 <= lesson && lesson < ctx_.lesson_count() && 0 <= slot && static_cast<size_t>(slot) < slots_);
  assert((delta == 1 || delta == -1) && is_placed(lesson, slot) == (delta < 0));
  const Lesson& l = ctx_.lessons[static_cast<size_t>(lesson)];
  const auto s = static_cast<size_t>(slot);
  const auto day = static_cast<size_t>(ctx_.slots[s].day);
  // Only the asserts use this, hence maybe_unused for builds that drop them.
  [[maybe_unused]] const auto busy_after = [delta](int32_t count) { return count == (delta > 0 ? 1 : 0); };
  for (size_t i = 0; i < l.classes.size(); ++i) {
    const auto ci = static_cast<size_t>(l.classes[i]);
    // Busy tables have one row per slot, day tables one row per class, teacher or lesson. With 10
    // classes, class 3 in slot 2 is busy cell 23.
    class_busy_[s * classes_ + ci] += delta;
    assert(busy_after(class_busy_[s * classes_ + ci]));
    class_day_[ci * days_ + day] += delta;
    // class_subjects runs parallel to classes, so the same i picks the pair of this class.
    class_subject_day_[static_cast<size_t>(l.class_subjects[i]) * days_ + day] += delta;
  }
  for (int32_t t : l.teachers) {
    teacher_busy_[s * teachers_ + static_cast<size_t>(t)] += delta;
    assert(busy_after(teacher_busy_[s * teachers_ + static_cast<size_t>(t)]));
    teacher_day_[static_cast<size_t>(t) * days_ + day] += delta;
  }
  room_busy_[s * rooms_ + static_cast<size_t>(l.room)] += delta;
  assert(busy_after(room_busy_[s * rooms_ + static_cast<size_t>(l.room)]));
  lesson_day_[static_cast<size_t>(lesson) * days_ + day] += delta;
  placed_count_[static_cast<size_t>(lesson)] += delta;
  placements_ += delta;
  std::vector<int32_t>& here = slot_lessons_[s];
  if (delta > 0) {
    placed_[ctx_.at(lesson, slot)] = 1;
    here.push_back(lesson);
  } else {
    placed_[ctx_.at(lesson, slot)] = 0;
    // The last entry overwrites the removed one, so nothing has to shift but the order is not
    // kept: taking 4 out of 4, 7, 9 leaves 9, 7.
    auto it = std::find(here.begin(), here.end(), lesson);
    assert(it != here.end());
    *it = here.back();
    here.pop_back();
  }
}

// A refusal changes neither the tables nor the log, so the caller has nothing to undo.
bool Attempt::place(int32_t lesson, int32_t slot) {
  if (!can_place(lesson, slot)) return false;
  apply_delta(lesson, slot, +1);
  // The sign tells placing from removing. The added 1 keeps cell 0 distinguishable, as 1 or -1,
  // since zero has no sign.
  log_.push_back(static_cast<int64_t>(ctx_.at(lesson, slot)) + 1);
  return true;
}

void Attempt::remove(int32_t lesson, int32_t slot) {
  if (!is_placed(lesson, slot)) return;
  apply_delta(lesson, slot, -1);
  log_.push_back(-(static_cast<int64_t>(ctx_.at(lesson, slot)) + 1));
}

// The mark is an earlier size of the log. Entries are undone through apply_delta, because place
// and remove would log the undoing itself and the loop would not end.
void Attempt::roll_back(size_t mark) {
  while (log_.size() > mark) {
    const int64_t entry = log_.back();
    log_.pop_back();
    assert(entry != 0);
    const auto cell = static_cast<size_t>((entry > 0 ? entry : -entry) - 1);
    // Reverses the row-major index of Context::at. With 42 slots, entry 88 is cell 87, which is
    // lesson 2, slot 3, and being positive it is removed.
    apply_delta(static_cast<int32_t>(cell / slots_), static_cast<int32_t>(cell % slots_), entry > 0 ? -1 : +1);
  }
}

// The slot itself counts as 1 whether or not it is placed, so before placing this gives the run
// that would result. With periods 1, 2 and 4 held, asking for period 3 gives 4. The prev and next
// links stay within one day.
int64_t Attempt::consecutive_length(int32_t lesson, int32_t slot) const {
  int64_t length = 1;
  const Slot& here = ctx_.slots[static_cast<size_t>(slot)];
  for (int32_t s = here.prev; s != none && is_placed(lesson, s); s = ctx_.slots[static_cast<size_t>(s)].prev) ++length;
  for (int32_t s = here.next; s != none && is_placed(lesson, s); s = ctx_.slots[static_cast<size_t>(s)].next) ++length;
  return length;
}

bool Attempt::passes_own_rules(int32_t lesson, int32_t slot) const {
  const Lesson& l = ctx_.lessons[static_cast<size_t>(lesson)];
  // A lesson whose room is unknown fails here for every slot.
  if (!l.room_known || ctx_.teacher_blocked[ctx_.at(lesson, slot)] != 0) return false;
  if (l.avoid_same_day) {
    const auto day = static_cast<size_t>(ctx_.slots[static_cast<size_t>(slot)].day);
    for (int32_t pair : l.class_subjects) {
      // The count covers every lesson with this class and subject, including this one, so a second
      // period of the same lesson on that day is refused too.
      if (class_subject_day_[static_cast<size_t>(pair) * days_ + day] > 0) return false;
    }
  }
  // The comparison is strict: with a limit of 3, a run of 2 passes and a run of 3 is refused.
  return static_cast<double>(consecutive_length(lesson, slot)) < l.consecutive_limit;
}

bool Attempt::can_place(int32_t lesson, int32_t slot) const {
  // Without this test the lesson could be counted twice in one cell, as a lesson without classes
  // or teachers has only its room to block it.
  if (is_placed(lesson, slot)) return false;
  const Lesson& l = ctx_.lessons[static_cast<size_t>(lesson)];
  const auto s = static_cast<size_t>(slot);
  for (int32_t c : l.classes) {
    if (class_busy_[s * classes_ + static_cast<size_t>(c)] > 0) return false;
  }
  for (int32_t t : l.teachers) {
    if (teacher_busy_[s * teachers_ + static_cast<size_t>(t)] > 0) return false;
  }
  if (room_busy_[s * rooms_ + static_cast<size_t>(l.room)] > 0) return false;
  return passes_own_rules(lesson, slot);
}

}  // namespace tt::generate
