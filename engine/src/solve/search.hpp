// The search that tt_solve and tt_solve_moves run on a State: its phases and
// compound moves, one file each, all members of one class so that they share
// the state, the generator, the visited flags and the scratch lists.
//
// Order of a solve ('solve.cpp'): initial state → drop uncovered pull-outs →
// construct → insert → repair and place pull-outs → improve → drop uncovered
// pull-outs → result. Every phase leaves an empty undo log behind. Effort is
// counted in steps and settle calls, never in time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "solve/problem.hpp"
#include "solve/random.hpp"
#include "solve/records.hpp"
#include "solve/state.hpp"

namespace tt::solve {

// The whole solve of a problem: the answer of tt_solve before writing
// ('solve.cpp').
SolveResult solve(const Problem& problem);

// One entry per unplaced occurrence, with its reason ('unplaced.cpp').
std::vector<Unplaced> explain_unplaced(const State& state);

// The late-acceptance history length: the requested one, or one entry per
// tuning::history_steps_per_entry steps within the tuning bounds ('improve.cpp').
uint64_t history_length(uint64_t steps, uint64_t requested);

// Operations in 'search_operations.cpp'.
std::string solve_operation(std::string_view input);
std::string moves_operation(std::string_view input);

class Search {
 public:
  Search(State& state, uint64_t seed);

  State& state() { return state_; }
  const SolveStats& stats() const { return stats_; }

  // ---- Construction, most constrained first, in 'construct.cpp' ------------
  void construct(uint64_t max_steps);

  // ---- Insertion of the remaining sessions in 'insert.cpp' -----------------
  void insert_remaining();

  // ---- Late-acceptance hill climbing in 'improve.cpp' ----------------------
  void improve(uint64_t steps, uint64_t history_length);

  // ---- Ejection chains in 'eject.cpp' --------------------------------------
  //
  // Logged changes only; on failure partial changes stay and the caller
  // undoes to its own mark. budget counts settle calls over the whole search.

  // Puts non-fixed o at static start s and re-places what was in the way.
  bool move_with_ejection(int32_t o, int32_t s, int depth, int64_t& budget);
  // Re-places unplaced c: on a free start, else (depth > 0) by displacing
  // others, lightest displacement first.
  bool settle(int32_t c, int depth, int64_t& budget);

  // ---- Kempe swaps in 'kempe.cpp' ------------------------------------------

  // Exchanges o's period with slot t for the chain of single-period sessions
  // linked to o through shared resources; on failure nothing is changed.
  bool kempe(int32_t o, int32_t t, int limit);

  // ---- Pull-out lessons in 'pullout.cpp' -----------------------------------

  // What cover_cell must strictly decrease: the uncovered count of one
  // pull-out lesson at a start, or (pull < 0) the pull-out violations.
  struct CoverGoal {
    int32_t pull = -1;
    int32_t start = 0;
    uint32_t length = 0;
  };
  bool cover_cell(int32_t p, int32_t k, int32_t c, CoverGoal goal, int64_t budget, int depth);
  bool place_pullout(int32_t o, int32_t s, int64_t budget, int depth);
  // Covers the cells of placed (mostly fixed) pull-out lessons.
  void repair_fixed_pullouts();
  // Places every unplaced non-fixed pull-out lesson that can be covered.
  void place_pullouts();
  // Takes out every placed non-fixed pull-out lesson not fully covered; commits.
  void drop_uncovered_pullouts();

  // ---- Move candidates for hand editing in 'moves.cpp' ---------------------

  // Every start of o's length, in slot order, with what moving o there takes.
  std::vector<Candidate> candidates(int32_t o, int depth);

  // ---- Shared helpers in 'search.cpp' --------------------------------------

  bool has_pulls() const { return !in_.pulls.empty(); }
  bool is_pullout(int32_t o) const { return in_.pull_of_event[in_.occ_event[o]] >= 0; }
  bool is_fixed(int32_t o) const { return in_.fixed_start[o] >= 0; }
  int64_t violations() const { return has_pulls() ? state_.pullout_violations() : 0; }
  // The start of `starts` (non-empty) with the lowest objective, each tried by
  // place, cost() and undo; equal costs: the first one, or a tie choice.
  int32_t cheapest_start(int32_t o, SlotSet starts, bool draw_ties);

 private:
  // Lists borrowed for the length of one call; a call deeper in the recursion
  // gets its own list, and the lists are kept, so nothing is allocated once
  // the deepest chain has been reached.
  class ScratchList {
   public:
    explicit ScratchList(Search& search);
    ~ScratchList() { --search_.scratch_top_; }
    ScratchList(const ScratchList&) = delete;
    ScratchList& operator=(const ScratchList&) = delete;
    std::vector<int32_t>& operator*() { return list_; }
    std::vector<int32_t>* operator->() { return &list_; }

   private:
    Search& search_;
    std::vector<int32_t>& list_;
  };

  // Removes (logged) every occurrence of the list, in order.
  void remove_all(const std::vector<int32_t>& list);
  // Settles each member of the list in order; false at the first failure.
  bool settle_all(const std::vector<int32_t>& list, int depth, int64_t& budget);
  // The improvement move of one drawn occurrence ('improve.cpp').
  bool improvement_move(int32_t o);
  bool cover_goal_met(const CoverGoal& goal, int32_t p, int32_t k, int32_t c, int64_t objective_before,
                      int64_t violations_before, int64_t unplaced_before) const;
  int64_t goal_value(const CoverGoal& goal) const;

  State& state_;
  const Instance& in_;
  Random rng_;
  SolveStats stats_;
  std::vector<uint8_t> visited_;       // per occurrence: on the path of an ejection chain
  std::vector<uint8_t> kempe_visited_;                    // per occurrence: in the Kempe chain being built
  std::vector<std::pair<int32_t, int32_t>> kempe_chain_;  // (occurrence, target slot)
  std::vector<std::unique_ptr<std::vector<int32_t>>> scratch_;
  size_t scratch_top_ = 0;
};

}  // namespace tt::solve
