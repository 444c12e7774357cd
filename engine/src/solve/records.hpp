// The records the solver answers with. Writers live in write.cpp: the solve
// result keeps the member order listed here; the score, precheck and move
// results (and everything inside them) come out sorted by member name.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "solve/problem.hpp"

namespace tt::solve {

// A precheck finding.
struct Issue {
  std::string kind;
  bool fatal = false;
  std::optional<std::string> event_id;
  std::optional<uint64_t> session;
  std::optional<std::string> resource_id;
  std::optional<int64_t> need;
  std::optional<int64_t> have;
  std::optional<std::string> day;
  std::optional<uint32_t> period;
  std::string message;
};

// A placement-check finding; day and period are those of the placement (or of
// the period concerned).
struct Violation {
  std::string kind;
  std::string event_id;
  uint64_t session = 0;
  std::optional<std::string> resource_id;
  std::string day;
  uint32_t period = 0;
  std::string message;
};

struct ScoreItem {
  int64_t count = 0;
  int64_t weight = 0;
  int64_t cost = 0;
};

struct GroupLoad {
  std::string group;
  std::vector<int64_t> loads;  // per day
  int64_t excess = 0;
};

struct ScoreReport {
  int64_t total = 0;
  std::array<ScoreItem, term_count> items;  // indexed by Term
  bool has_adjacency = false;               // adjacentAvoid and adjacentPrefer are written
  std::vector<GroupLoad> groups;
};

struct ResourceRoom {
  std::string resource_id;
  uint32_t free = 0;
};

struct Unplaced {
  std::string event_id;
  uint64_t session = 0;
  uint64_t length = 0;
  uint32_t static_starts = 0;
  std::string reason;
  std::vector<ResourceRoom> tightest;
  std::string message;
};

struct ConstructStats {
  uint64_t steps = 0;
  uint64_t evictions = 0;
  uint64_t pushed = 0;
  uint64_t pullouts_placed = 0;
};

struct ImproveStats {
  uint64_t steps = 0;
  uint64_t feasible_moves = 0;
  uint64_t accepted = 0;
  uint64_t improved = 0;
  int64_t start_cost = 0;
  int64_t end_cost = 0;
  uint64_t history_length = 0;
};

struct SolveStats {
  ConstructStats construct;
  ImproveStats improve;
  uint64_t dropped_placements = 0;
};

// Answer of tt_solve. score and stats are written only when the search ran;
// errors only when not empty.
struct SolveResult {
  bool ok = false;
  std::vector<std::string> errors;
  std::vector<Issue> precheck;
  std::vector<Placement> placements;
  std::vector<Unplaced> unplaced;
  int64_t required_periods = 0;
  int64_t placed_periods = 0;
  int64_t unplaced_periods = 0;
  std::optional<ScoreReport> score;
  std::vector<Violation> violations;
  std::optional<SolveStats> stats;
};

// Answer of tt_solve_score when the problem compiled.
struct ScoreResult {
  int64_t placed_periods = 0;
  int64_t required_periods = 0;
  ScoreReport score;
  int64_t unplaced_periods = 0;
  std::vector<Violation> violations;
};

// A session in the way of a move candidate.
struct MoveConflict {
  std::string day;  // its present start
  std::string event_id;
  bool fixed = false;
  uint32_t period = 0;
  std::vector<std::string> resources;  // the moved event's resources it occupies there
  uint64_t session = 0;
};

struct MoveStep {
  std::string event_id;
  std::optional<std::string> from_day;  // absent (null) when the session had no position
  std::optional<uint32_t> from_period;
  uint64_t session = 0;
  std::string to_day;
  uint32_t to_period = 0;
};

struct Candidate {
  std::vector<MoveConflict> conflicts;
  std::optional<int64_t> cost_delta;  // only for "free" and "chain"
  std::string day;
  std::vector<MoveStep> moves;
  uint32_t period = 0;
  std::string status;
  std::vector<std::string> unavailable_resources;
};

// Answer of tt_solve_moves when candidates could be listed.
struct MoveResult {
  std::vector<Candidate> candidates;
  std::string event_id;
  uint32_t length = 0;
  uint64_t session = 0;
};

}  // namespace tt::solve
