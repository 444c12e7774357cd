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

// The objective terms, in report order, with the default weight of each. The
// one table feeds reading (`weights` members), scoring and the report.
#define TT_SOLVE_TERMS(X)       \
  X(unplaced, 100000)           \
  X(sameDay, 200)               \
  X(classHole, 300)             \
  X(teacherDayBalance, 4)       \
  X(teacherConsecutive, 30)     \
  X(teacherGap, 0)              \
  X(groupDayBalance, 2)         \
  X(edgePeriod, 5)              \
  X(acrossLunch, 50)            \
  X(moved, 0)                   \
  X(adjacentAvoid, 200)         \
  X(adjacentPrefer, 30)

enum class Term : uint8_t {
#define TT_TERM_ENUM(name, weight) name,
  TT_SOLVE_TERMS(TT_TERM_ENUM)
#undef TT_TERM_ENUM
};

inline constexpr size_t termCount = 12;
static_assert(static_cast<size_t>(Term::adjacentPrefer) + 1 == termCount);

struct TermInfo {
  const char* name;
  int64_t defaultWeight;
};

inline constexpr std::array<TermInfo, termCount> terms = {{
#define TT_TERM_INFO(name, weight) {#name, weight},
    TT_SOLVE_TERMS(TT_TERM_INFO)
#undef TT_TERM_INFO
}};

// One i64 per term: the weights of a problem, the counts of a timetable.
struct PerTerm {
  std::array<int64_t, termCount> value{};
  int64_t& operator[](Term t) { return value[static_cast<size_t>(t)]; }
  int64_t operator[](Term t) const { return value[static_cast<size_t>(t)]; }
};

using Weights = PerTerm;

inline Weights default_weights() {
  Weights w;
  for (size_t i = 0; i < termCount; ++i) w.value[i] = terms[i].defaultWeight;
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
  bool allowSameDay = false;
};

struct Placement {
  std::string eventId;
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
  uint64_t constructSteps = 20000;
  uint64_t improveSteps = 200000;
  uint64_t historyLength = 0;  // 0: derived from improveSteps
  bool keepPlacements = true;
  std::optional<std::vector<std::string>> movableEvents;  // absent: every event movable
  uint32_t maxConsecutive = 4;
  std::optional<uint32_t> lunchAfter;
  std::optional<std::vector<std::string>> balanceGroups;  // absent: every group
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
  std::string eventId;
  uint64_t session = 0;
  uint32_t depth = 2;
};

}  // namespace tt::solve
