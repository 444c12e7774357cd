// The compiled problem: every id replaced by a dense index, every question
// the search asks repeatedly answered once.
//
// Numbering: days, resources and events by their position among the accepted
// records; slots (the week's periods) from 0 day by day; occurrences (one per
// session) in event order and, within an event, in session order, so the
// occurrences of an event are one contiguous range.
//
// Layout: per-index tables are separate flat vectors (structure of arrays),
// because the search reads one property of many items at a time (the
// available sets of an event's resources, the lengths of a run of
// occurrences). Lists per event are stored as one flat vector plus offsets
// (begin[e] … begin[e + 1]) instead of a vector per event: one allocation,
// contiguous reads. Absent values are −1.
#pragma once

#include <cassert>
#include <cstdint>
#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "solve/problem.hpp"
#include "solve/slot_set.hpp"

namespace tt::solve {

enum class Kind : uint8_t { teacher, school_class, room };

// A fixed placement that does not fit its day (the precheck reports it).
struct DroppedFixed {
  int32_t occurrence;
  int32_t day;
  uint32_t period;  // as given, may be 0 or past the day's end
};

struct PullSource {
  int32_t resource;              // the class the students leave
  std::vector<uint8_t> allowed;  // per event: 1 when the students may miss it
};

struct Pull {
  int32_t event;  // the pull-out event
  std::vector<PullSource> sources;
};

struct Instance {
  // Options and totals.
  std::optional<uint32_t> lunch;  // lunchAfter
  uint32_t max_consecutive = 0;
  Weights weights;
  int64_t required_periods = 0;  // sum of all occurrence lengths
  int32_t slot_count = 0;        // N ≤ 128
  int32_t rule_count = 0;        // ≤ 64
  RuleSet avoid_rules = 0, prefer_rules = 0, unordered_rules = 0;

  // Per day.
  std::vector<std::string> day_ids;
  std::vector<int32_t> day_start;     // first slot of the day
  std::vector<uint32_t> day_periods;  // 0 for a day without periods

  // Per slot.
  std::vector<int32_t> slot_day;
  std::vector<uint32_t> slot_period;  // 1-based

  // Per resource.
  std::vector<std::string> resource_ids;
  std::vector<Kind> resource_kind;
  std::vector<int32_t> resource_group;    // −1: takes no part in groupDayBalance
  std::vector<SlotSet> available;         // slots in which it may be used
  std::vector<int32_t> available_days;    // days with at least one available slot
  std::vector<std::string> group_names;  // per group index

  // Per event.
  std::vector<std::string> event_ids;
  std::vector<int32_t> event_resource_begin;  // E + 1 offsets into event_resource_list
  std::vector<int32_t> event_resource_list;   // resource indices, each once, in given order
  std::vector<int32_t> event_subject;         // subject key index
  std::vector<uint8_t> allow_same_day;
  std::vector<uint8_t> movable;               // 0: its placements count as fixed (movableEvents)
  std::vector<int32_t> event_occurrence_begin;  // E + 1 offsets: occurrences of e
  std::vector<RuleSet> first_rules, second_rules;
  std::vector<int32_t> pull_of_event;        // −1 or the pull whose pull-out event it is
  std::vector<int32_t> blocking_pull_begin;  // E + 1 offsets into blocking_pull_list
  std::vector<int32_t> blocking_pull_list;

  // Per occurrence.
  std::vector<int32_t> occ_event;
  std::vector<int32_t> occ_session;
  std::vector<uint32_t> occ_length;
  std::vector<int32_t> fixed_start;    // −1 or the start of a fixed placement
  std::vector<int32_t> initial_start;  // −1 or the start of a non-fixed placement

  // valid_starts[L]: starts at which a session of length L stays within one
  // day, for L = 1 … min(longest session, 128) + 1 (entry 0 is empty).
  std::vector<SlotSet> valid_starts;
  std::vector<DroppedFixed> dropped_fixed;
  std::vector<Pull> pulls;

  // Id lookups for the operations that name days and events in their input.
  std::unordered_map<std::string, int32_t> day_index;
  std::unordered_map<std::string, int32_t> event_index;

  int32_t day_count() const { return static_cast<int32_t>(day_ids.size()); }
  int32_t resource_count() const { return static_cast<int32_t>(resource_ids.size()); }
  int32_t event_count() const { return static_cast<int32_t>(event_ids.size()); }
  int32_t occurrence_count() const { return static_cast<int32_t>(occ_event.size()); }
  int32_t group_count() const { return static_cast<int32_t>(group_names.size()); }

  std::span<const int32_t> event_resources(int32_t e) const {
    return slice(event_resource_list, event_resource_begin, e);
  }
  std::span<const int32_t> blocking_pulls(int32_t e) const {
    return slice(blocking_pull_list, blocking_pull_begin, e);
  }
  // Occurrences of e, in session order (a contiguous range).
  std::ranges::iota_view<int32_t, int32_t> event_occurrences(int32_t e) const {
    assert(0 <= e && e < event_count());
    return {event_occurrence_begin[e], event_occurrence_begin[e + 1]};
  }

  bool uses(int32_t e, int32_t r) const {
    for (int32_t x : event_resources(e))
      if (x == r) return true;
    return false;
  }

  // valid_starts[length], empty for lengths no day can hold.
  SlotSet starts_within_day(uint64_t length) const {
    return length < valid_starts.size() ? valid_starts[length] : SlotSet{};
  }

 private:
  static std::span<const int32_t> slice(const std::vector<int32_t>& list,
                                        const std::vector<int32_t>& begin, int32_t e) {
    assert(0 <= e && static_cast<size_t>(e) + 1 < begin.size());
    return std::span<const int32_t>(list).subspan(begin[e], begin[e + 1] - begin[e]);
  }
};

}  // namespace tt::solve
