// The Problem as it is read from JSON: strings and plain numbers, exactly what
// the document says. Compilation (instance.hpp) turns it into dense indices.
//
// Members the solver never reads (format, version, name, notes, an event's
// label and members) are checked for their type when reading but not kept.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tt::solve {

// The objective terms, in report order, with the name each has in JSON and its
// default weight. The one table feeds reading (`weights` members), scoring and
// the report.
#define TT_SOLVE_TERMS(X)                          \
  X(unplaced, "unplaced", 100000)                  \
  X(same_day, "sameDay", 200)                      \
  X(class_hole, "classHole", 300)                  \
  X(teacher_day_balance, "teacherDayBalance", 4)   \
  X(teacher_consecutive, "teacherConsecutive", 30) \
  X(teacher_gap, "teacherGap", 0)                  \
  X(group_day_balance, "groupDayBalance", 2)       \
  X(edge_period, "edgePeriod", 5)                  \
  X(across_lunch, "acrossLunch", 50)               \
  X(moved, "moved", 0)                             \
  X(adjacent_avoid, "adjacentAvoid", 200)          \
  X(adjacent_prefer, "adjacentPrefer", 30)

enum class Term : uint8_t {
#define TT_TERM_ENUM(name, json_name, weight) name,
  TT_SOLVE_TERMS(TT_TERM_ENUM)
#undef TT_TERM_ENUM
};

inline constexpr size_t term_count = 12;
static_assert(static_cast<size_t>(Term::adjacent_prefer) + 1 == term_count);

struct TermInfo {
  const char* name;
  int64_t default_weight;
};

inline constexpr std::array<TermInfo, term_count> terms = {{
#define TT_TERM_INFO(name, json_name, weight) {json_name, weight},
    TT_SOLVE_TERMS(TT_TERM_INFO)
#undef TT_TERM_INFO
}};

// One i64 per term: the weights of a problem, the counts of a timetable.
struct PerTerm {
  std::array<int64_t, term_count> value{};
  int64_t& operator[](Term t) { return value[static_cast<size_t>(t)]; }
  int64_t operator[](Term t) const { return value[static_cast<size_t>(t)]; }
};

using Weights = PerTerm;

inline Weights default_weights() {
  Weights w;
  for (size_t i = 0; i < term_count; ++i) w.value[i] = terms[i].default_weight;
  return w;
}

struct Day {
  std::string id;
  uint32_t periods = 0;
};

struct Slot {
  std::string day;
  uint32_t period = 0;
};

struct Resource {
  std::string id;
  std::string kind;  // "teacher", "class" or "room"; checked by compilation
  std::optional<std::string> group;
  std::vector<Slot> unavailable;
};

struct Event {
  std::string id;
  std::optional<std::string> subject;
  std::vector<std::string> resources;
  std::vector<uint32_t> sessions;  // length of each weekly session
  bool allow_same_day = false;
};

struct Placement {
  std::string event_id;
  uint64_t session = 0;
  std::string day;
  uint32_t period = 0;  // first period, 1-based
  bool fixed = false;
};

struct AdjacencyRule {
  std::string kind;  // "avoid" or "prefer"; checked by compilation
  std::vector<std::string> first;
  std::vector<std::string> second;
  bool ordered = true;
};

struct PulloutSource {
  std::string resource;
  std::vector<std::string> allowed;
};

struct Pullout {
  std::string event;
  std::vector<PulloutSource> sources;
};

struct Options {
  uint64_t seed = 1;
  uint64_t construct_steps = 20000;
  uint64_t improve_steps = 200000;
  uint64_t history_length = 0;  // 0: derived from improveSteps
  bool keep_placements = true;
  std::optional<std::vector<std::string>> movable_events;  // absent: every event movable
  uint32_t max_consecutive = 4;
  std::optional<uint32_t> lunch_after;
  std::optional<std::vector<std::string>> balance_groups;  // absent: every group
  std::vector<AdjacencyRule> adjacency;
  std::vector<Pullout> pullouts;
  Weights weights = default_weights();
};

struct Problem {
  std::vector<Day> days;
  std::vector<Resource> resources;
  std::vector<Event> events;
  Options options;
  std::vector<Placement> placements;
};

struct MoveRequest {
  Problem problem;
  std::string event_id;
  uint64_t session = 0;
  uint32_t depth = 2;
};

}  // namespace tt::solve
