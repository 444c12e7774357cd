// One attempt of the generator: a complete seeded construction of the
// timetable from an empty state (fixed lessons, round-robin filling with a
// two-level repair, then optional load balancing).
//
// State layout: every table is a flat array of small counters indexed by
// dense ids (slot × class, slot × teacher, slot × room, teacher × day,
// class × day, lesson × day, (class, subject) pair × day, lesson × slot), so the
// inner loops never touch strings or allocate. Every change goes through
// apply_delta and is recorded in an undo log of signed entries
// ±(lesson × S + slot + 1), so a failed repair rolls back exactly.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "generate/context.hpp"

namespace tt::generate {

struct AttemptResult {
  std::vector<uint8_t> placed;  // per lesson × slot
  std::vector<std::string> warnings;
  int64_t placements = 0;
  int64_t unplaced = 0;  // sum over lessons of max(0, weekly periods - placed)
};

class Attempt {
 public:
  Attempt(const Context& ctx, uint32_t number);
  AttemptResult run();

 private:
  struct RepairCandidate {
    int32_t slot;
    int32_t blockers[2];
    int32_t blocker_count;
  };

  // attempt.cpp: the phases of run
  std::vector<int32_t> lesson_order() const;
  void place_fixed_lessons(const std::vector<int32_t>& order);
  void fill_lessons(const std::vector<int32_t>& order);
  int64_t unplaced_count() const;

  // placement.cpp: elementary operations and rules
  void apply_delta(int32_t lesson, int32_t slot, int delta);
  bool place(int32_t lesson, int32_t slot);
  void remove(int32_t lesson, int32_t slot);
  void roll_back(size_t mark);
  bool can_place(int32_t lesson, int32_t slot) const;
  bool passes_own_rules(int32_t lesson, int32_t slot) const;
  int64_t consecutive_length(int32_t lesson, int32_t slot) const;
  bool is_placed(int32_t lesson, int32_t slot) const { return placed_[ctx_.at(lesson, slot)] != 0; }

  // ranking.cpp: ordering candidate slots for a lesson
  void prepare_rank(int32_t lesson, int32_t slot, uint32_t seed);
  int compare_ranked(int32_t lesson, int32_t s1, int32_t s2) const;
  void rank_scratch(int32_t lesson, size_t n, uint32_t seed);
  uint32_t lesson_seed(Hash prefix, int32_t lesson, Hash suffix) const;

  // repair.cpp: placing one more period, moving at most two blockers
  bool try_place_lesson(int32_t lesson, int depth);
  void collect_repair_candidates(int32_t lesson, int depth);
  bool clashes(int32_t lesson, int32_t other) const;
  bool relocate_blockers(int32_t lesson, const RepairCandidate& c, int depth);

  // balance.cpp: evening out each teacher's daily load
  void balance();
  bool balance_teacher(uint32_t sweep, int32_t teacher, const std::string& teacher_id);
  bool move_to_lightest_day(int32_t lesson, int32_t slot, int32_t light_day, Hash seed_text);

  const Context& ctx_;
  const uint32_t number_;
  const size_t slots_;  // S, regular and extra
  const size_t days_;
  const size_t classes_, teachers_, rooms_;

  std::vector<int32_t> class_busy_, teacher_busy_, room_busy_;  // slot × class / teacher / room
  std::vector<int32_t> teacher_day_, class_day_, lesson_day_;   // teacher / class / lesson × day
  std::vector<int32_t> class_subject_day_;                      // (class, subject) pair × day
  std::vector<std::vector<int32_t>> slot_lessons_;              // lessons placed in each slot
  std::vector<uint8_t> placed_;                                 // lesson × slot
  std::vector<int64_t> placed_count_;                           // per lesson
  std::vector<int32_t> relocating_;                             // per lesson: in-relocation counter
  std::vector<int64_t> log_;                                    // undo log
  int64_t placements_ = 0;

  Hash prefix_;                     // "a:"
  std::array<Hash, 3> direct_{};    // "a:direct:d:"
  std::array<Hash, 3> repair_{};    // "a:quorvel:d:"
  std::array<Hash, 3> pick_{};      // "a:d:"

  std::vector<int32_t> candidates_;  // scratch: up to R slots
  std::vector<double> score_;        // scratch per slot
  std::vector<uint32_t> tie_;        // scratch per slot
  std::array<std::vector<RepairCandidate>, 2> repair_candidates_;  // per depth 0 and 1
  std::vector<RepairCandidate> repair_twos_;                       // scratch while collecting

  std::vector<std::string> warnings_;
};

}  // namespace tt::generate
