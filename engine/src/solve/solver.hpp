// The solver's index: every function of engine/src/solve, grouped under the
// file that defines it. The records live in problem.hpp (what is read),
// instance.hpp (the compiled form) and records.hpp (what is answered).
//
// Order of work in every operation: read the text → compile → precheck →
// (search) → check → write. Reading faults and compilation messages are
// answered by the operation itself; nothing is thrown.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "solve/instance.hpp"
#include "solve/problem.hpp"
#include "solve/records.hpp"
#include "solve/slot_set.hpp"

namespace tt::solve {

// ---- Reading the input text in 'read.cpp' ----------------------------------

template <typename T>
struct Read {
  T value;
  std::string fault;  // empty on success; else what is wrong and where
  bool ok() const { return fault.empty(); }
};

Read<Problem> read_problem(std::string_view text);
Read<MoveRequest> read_move_request(std::string_view text);

// ---- Compilation into an Instance in 'compile.cpp' -------------------------

struct Compiled {
  Instance instance;                // meaningful only when ok()
  std::vector<std::string> errors;  // the messages, in the order found
  bool ok() const { return errors.empty(); }
};

Compiled compile(const Problem& problem);

// ---- Contradictions and warnings before the search in 'precheck.cpp' -------

std::vector<Issue> precheck(const Instance& instance);

// ---- Checking placements against the hard rules in 'check.cpp' -------------

struct CheckResult {
  std::vector<Violation> violations;
  int64_t required_periods = 0;
  int64_t placed_periods = 0;    // lengths of the placements that fit and resolve
  int64_t unplaced_periods = 0;  // required − placed, at least 0
};

// Checks `placements` (any list: the problem's own, or a search result)
// against the problem that compiled into `instance`; fixed placements of
// `problem` that the list moved or left out are reported as well.
CheckResult check(const Instance& instance, const Problem& problem, std::span<const Placement> placements);

// ---- The terms of the objective, measured piecewise, in 'metrics.cpp' -----
//
// The objective is a sum of parts that each depend on one resource's cells,
// one group's daily loads or one event's starts, so that a search state can
// recompute only the parts a move touched.

// The sum of squares of the loads above the smallest sum of squares that the
// same total can have when spread over n days; 0 when n is 0.
int64_t imbalance(std::span<const int64_t> loads, int64_t n);
int64_t imbalance_of_sums(int64_t sum, int64_t squares, int64_t n);

// The number of days that have periods: the n of groupDayBalance.
int64_t days_with_periods(const Instance& instance);

// A class's prefer counters over a day or the week, for each adjacency rule
// i (only the prefer rules' entries are used): the blocks of its first-side
// events at i, those of its second-side events at n + i and the pairs of a
// first-side block directly followed by a second-side one at 2n + i, with n
// the rule count. T is int64_t, or const int64_t to read them.
template <typename T>
struct PreferCounts {
  std::span<T> counts;
  size_t n;
  T& first_blocks(int i) const { return counts[i]; }
  T& second_blocks(int i) const { return counts[n + i]; }
  T& pairs(int i) const { return counts[2 * n + i]; }
};

// The length of a class's prefer counters: 3 × the rule count, 0 without
// prefer rules.
inline size_t prefer_counter_count(const Instance& instance) {
  return instance.prefer_rules != 0 ? 3 * static_cast<size_t>(instance.rule_count) : 0;
}

// A resource's terms split by what they depend on, so that a search state
// can recompute just the days a move changed: the day terms of a teacher
// (teacherConsecutive, teacherGap) and of a class (sameDay, classHole,
// adjacentAvoid) from its cells on the day, and the week terms (teacherDayBalance from the daily loads, adjacentPrefer from a
// class's prefer counters summed over the week). Only the terms of the
// resource's kind are non-zero; rooms have none.

// The day terms of a teacher and of a class, and their weighted sums.
struct TeacherDayCounts {
  int64_t consecutive = 0;  // teacherConsecutive
  int64_t gap = 0;          // teacherGap
};
struct ClassDayCounts {
  int64_t same_day = 0;  // sameDay
  int64_t hole = 0;      // classHole
  int64_t avoid = 0;     // adjacentAvoid
};
int64_t weighted(const TeacherDayCounts& counts, const Weights& weights);
int64_t weighted(const ClassDayCounts& counts, const Weights& weights);

// A teacher's day and a class's day from the resource's cells that day (the
// occupying occurrence or −1); a class's day adds its prefer counters to
// `prefer` (prefer_counter_count entries).
TeacherDayCounts teacher_day_metrics(const Instance& instance, std::span<const int32_t> cells);
ClassDayCounts class_day_metrics(const Instance& instance, std::span<const int32_t> cells, std::span<int64_t> prefer);
// teacherDayBalance of teacher r from its loads per day.
int64_t teacher_week_metrics(const Instance& instance, int32_t r, std::span<const int64_t> loads);
// adjacentPrefer of a class from its prefer counters summed over the week.
int64_t class_week_metrics(const Instance& instance, std::span<const int64_t> prefer);

// Counts of the terms of resource r from its row of N cells (the occupying
// occurrence or −1): the day terms of every day and the week terms.
PerTerm resource_metrics(const Instance& instance, int32_t r, std::span<const int32_t> row);

// The sums over an event's placed sessions that its terms are made of. Each
// session adds its own share, so a search state keeps the sums as sessions
// come and go instead of visiting every session of the event after a change.
struct EventUses {
  int64_t first_periods = 0;  // sessions starting in a day's first period
  int64_t last_periods = 0;   // sessions ending in a day's last period
  int64_t across_lunch = 0;
  int64_t moved = 0;  // sessions away from their proposed start
  // Adds (sign 1) or takes away (sign −1) a session's share.
  void add(const EventUses& share, int64_t sign) {
    first_periods += sign * share.first_periods;
    last_periods += sign * share.last_periods;
    across_lunch += sign * share.across_lunch;
    moved += sign * share.moved;
  }
  bool operator==(const EventUses&) const = default;
};

// The share of occurrence o placed at `start` (inline: every change of the
// search state takes it).
inline EventUses session_uses(const Instance& in, int32_t o, int32_t start) {
  const uint64_t period = in.slot_period[start];
  const uint64_t end = period + in.occ_length[o] - 1;
  EventUses share;
  share.first_periods = period == 1;
  share.last_periods = end == in.day_periods[in.slot_day[start]];
  share.across_lunch = in.lunch && period <= *in.lunch && end > *in.lunch;
  share.moved = in.initial_start[o] >= 0 && in.initial_start[o] != start;
  return share;
}

// Counts of the event terms from an event's sums.
PerTerm event_terms(const EventUses& uses);

// Counts of the event terms of e under the given starts (−1: unplaced).
PerTerm event_metrics(const Instance& instance, int32_t e, std::span<const int32_t> starts);

// Σ count × weight over the terms, wrapping around on overflow (wrapping.hpp).
int64_t weighted(const PerTerm& counts, const Weights& weights);

// ---- Scoring a whole timetable in 'score.cpp' ------------------------------

// The counts of a timetable and the daily loads of each teacher group.
struct Tally {
  PerTerm counts;
  std::vector<GroupLoad> groups;  // one per group index, with its excess
};

// From scratch. Where two occurrences claim one cell, the later one in
// occurrence order is recorded there.
Tally score_all(const Instance& instance, std::span<const int32_t> starts);

// Items weighted with the instance's weights; adjacentAvoid and
// adjacentPrefer are written only when the problem has adjacency rules.
ScoreReport report(const Instance& instance, Tally tally);

// ---- Writing the answers in 'write.cpp' ------------------------------------

// Guarded: a result with a string that is not valid UTF-8 gives the error
// envelope "結果を書き出せません: " with the reason.
std::string write_solve_result(const SolveResult& result);
std::string write_score_result(const ScoreResult& result);
std::string write_precheck_result(const std::vector<Issue>& issues);
std::string write_move_result(const MoveResult& result);
// {"errors": messages, "ok": false}: a problem that does not compile, in the
// score, precheck and move answers.
std::string write_compile_errors(const std::vector<std::string>& errors);
// The move answer refused because of fatal issues: {"ok": false, "precheck": …}.
std::string write_move_precheck_refusal(const std::vector<Issue>& issues);
// The move answer refused because the present placements break hard rules.
std::string write_move_check_refusal(const std::vector<Violation>& violations);

// ---- Operations in 'operations.cpp' ----------------------------------------

std::string precheck_operation(std::string_view input);
std::string score_operation(std::string_view input);

}  // namespace tt::solve
