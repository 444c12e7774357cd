// The generator's context: the store turned once into dense indices (days,
// slots, classes, teachers, rooms, subjects) and one row per lesson with every
// derived fact, plus the base order. Attempts read it and never change it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "generate/hash.hpp"
#include "generate/store.hpp"

namespace tt::generate {

inline constexpr int32_t none = -1;

// The generator takes on a store only while slots × (classes + teachers +
// rooms + lessons + class-subject pairs) stays within this many: no table of
// the context or of an attempt is larger, so a store that would need
// gigabytes is refused before they are allocated. A school needs well under
// a million.
inline constexpr int64_t max_table_cells = int64_t{1} << 24;

// Hands out 0, 1, 2, … to strings in order of first request.
class Interner {
 public:
  int32_t get(const std::string& key);
  int32_t find(const std::string& key) const;  // none when not handed out
  int32_t size() const { return static_cast<int32_t>(names_.size()); }
  const std::string& name(int32_t index) const { return names_[static_cast<size_t>(index)]; }

 private:
  std::unordered_map<std::string, int32_t> index_;
  std::vector<std::string> names_;
};

struct Slot {
  int32_t day = 0;
  int64_t period = 0;
  int32_t prev = none;  // slot of the same day and period - 1
  int32_t next = none;  // slot of the same day and period + 1
  Hash key;             // hash of "day:period"
};

// One deduplicated assignment. Index lists are deduplicated; the ordering
// keys count the raw lists.
struct Lesson {
  const AssignmentRecord* record = nullptr;
  std::vector<int32_t> classes;
  std::vector<int32_t> class_subjects;  // per class: its (class, subject) pair index
  std::vector<int32_t> teachers;
  int32_t room = 0;
  int32_t subject = 0;
  bool room_known = false;
  bool avoid_same_day = false;
  int64_t weekly_periods = 0;
  double consecutive_limit = 3;
  std::vector<int32_t> fixed_slots;  // list order, repeats kept
  Hash id;                           // hash of the lesson id
  // Ordering keys of the base order, compared in this order, larger first.
  int64_t fixed_count = 0;
  int64_t class_count = 0;
  int64_t avoid_key = 0;
  int64_t heaviest_teacher_load = 0;
  int64_t teacher_count = 0;

  const std::string& name() const { return record->id; }
};

struct Context {
  std::vector<Lesson> lessons;
  std::vector<std::string> duplicate_ids;  // in order of their first dropped record

  Interner classes, teachers, rooms, subjects;
  // The (class, subject) pairs that lessons have: the same-day rule counts
  // per pair and day, so tables need no row for pairs no lesson has.
  int32_t class_subject_count = 0;

  // Days: the seven keys (0 to 6), then other day strings met in fixed slots.
  std::vector<std::string> days;
  std::vector<int32_t> day_first_slot;    // per standard day
  std::vector<int64_t> day_period_count;  // per standard day
  std::vector<int32_t> active_days;       // standard days with periods, in order
  std::vector<std::vector<int32_t>> day_slots;  // per day, slot indices ascending

  // Slots: the R regular ones first (day by day, period by period), then the
  // extra slots that only fixed placements fill.
  std::vector<Slot> slots;
  int32_t regular_slot_count = 0;

  // Per lesson × slot (row-major, lesson first).
  std::vector<uint8_t> teacher_blocked;
  std::vector<uint8_t> fixed;
  // Per lesson × day: rank of the day among the lesson's preferred days, or -1.
  std::vector<int32_t> day_rank;

  // Per teacher index.
  std::vector<int64_t> teacher_weekly_load;
  std::vector<std::vector<int32_t>> teacher_lessons;
  std::vector<double> teacher_daily_average;

  // For each teacher record of the store, in store order: its index or none.
  std::vector<int32_t> store_teachers;

  std::vector<int32_t> base_order;
  bool balance_weekly_load = false;

  // The refusal when the store is beyond max_table_cells; the per-lesson
  // tables and the base order are then left empty.
  std::string too_large;

  int32_t slot_count() const { return static_cast<int32_t>(slots.size()); }
  int32_t day_count() const { return static_cast<int32_t>(days.size()); }
  int32_t lesson_count() const { return static_cast<int32_t>(lessons.size()); }
  size_t at(int32_t lesson, int32_t slot) const {
    return static_cast<size_t>(lesson) * slots.size() + static_cast<size_t>(slot);
  }

  // Orders lessons for the base order: key(b) - key(a) of the first key that
  // differs, so a negative result puts a first.
  int64_t compare_assignments(int32_t a, int32_t b) const;
};

// The store must outlive the context (lessons point at its records).
Context build_context(const StoreRecords& store);
Context build_context(const StoreRecords&& store) = delete;

// Hash constants of the seed texts.
inline constexpr Hash colon_hash = hash_text(":");
inline constexpr Hash direct_pick_hash = hash_text(":direct-pick");
inline constexpr Hash relocate_hash = hash_text(":relocate");

}  // namespace tt::generate
