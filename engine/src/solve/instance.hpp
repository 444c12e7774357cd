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

enum class Kind : uint8_t { Teacher, Class, Room };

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
  uint32_t maxConsecutive = 0;
  Weights weights;
  int64_t requiredPeriods = 0;  // sum of all occurrence lengths
  int32_t slotCount = 0;        // N ≤ 128
  int32_t ruleCount = 0;        // ≤ 64
  RuleSet avoidRules = 0, preferRules = 0, unorderedRules = 0;

  // Per day.
  std::vector<std::string> dayIds;
  std::vector<int32_t> dayStart;     // first slot of the day
  std::vector<uint32_t> dayPeriods;  // 0 for a day without periods

  // Per slot.
  std::vector<int32_t> slotDay;
  std::vector<uint32_t> slotPeriod;  // 1-based

  // Per resource.
  std::vector<std::string> resourceIds;
  std::vector<Kind> resourceKind;
  std::vector<int32_t> resourceGroup;  // −1: takes no part in groupDayBalance
  std::vector<SlotSet> available;      // slots in which it may be used
  std::vector<int32_t> availableDays;  // days with at least one available slot
  std::vector<std::string> groupNames;  // per group index

  // Per event.
  std::vector<std::string> eventIds;
  std::vector<int32_t> eventResourceBegin;  // E + 1 offsets into eventResourceList
  std::vector<int32_t> eventResourceList;   // resource indices, each once, in given order
  std::vector<int32_t> eventSubject;        // subject key index
  std::vector<uint8_t> allowSameDay;
  std::vector<uint8_t> movable;              // 0: its placements count as fixed (movableEvents)
  std::vector<int32_t> eventOccurrenceBegin;  // E + 1 offsets: occurrences of e
  std::vector<RuleSet> firstRules, secondRules;
  std::vector<int32_t> pullOfEvent;        // −1 or the pull whose pull-out event it is
  std::vector<int32_t> blockingPullBegin;  // E + 1 offsets into blockingPullList
  std::vector<int32_t> blockingPullList;

  // Per occurrence.
  std::vector<int32_t> occEvent;
  std::vector<int32_t> occSession;
  std::vector<uint32_t> occLength;
  std::vector<int32_t> fixedStart;    // −1 or the start of a fixed placement
  std::vector<int32_t> initialStart;  // −1 or the start of a non-fixed placement

  // validStarts[L]: starts at which a session of length L stays within one
  // day, for L = 1 … min(longest session, 128) + 1 (entry 0 is empty).
  std::vector<SlotSet> validStarts;
  std::vector<DroppedFixed> droppedFixed;
  std::vector<Pull> pulls;

  // Id lookups for the operations that name days and events in their input.
  std::unordered_map<std::string, int32_t> dayIndex;
  std::unordered_map<std::string, int32_t> eventIndex;

  int32_t day_count() const { return static_cast<int32_t>(dayIds.size()); }
  int32_t resource_count() const { return static_cast<int32_t>(resourceIds.size()); }
  int32_t event_count() const { return static_cast<int32_t>(eventIds.size()); }
  int32_t occurrence_count() const { return static_cast<int32_t>(occEvent.size()); }
  int32_t group_count() const { return static_cast<int32_t>(groupNames.size()); }

  std::span<const int32_t> eventResources(int32_t e) const {
    return slice(eventResourceList, eventResourceBegin, e);
  }
  std::span<const int32_t> blockingPulls(int32_t e) const {
    return slice(blockingPullList, blockingPullBegin, e);
  }
  // Occurrences of e, in session order (a contiguous range).
  std::ranges::iota_view<int32_t, int32_t> eventOccurrences(int32_t e) const {
    assert(0 <= e && e < event_count());
    return {eventOccurrenceBegin[e], eventOccurrenceBegin[e + 1]};
  }

  bool uses(int32_t e, int32_t r) const {
    for (int32_t x : eventResources(e))
      if (x == r) return true;
    return false;
  }

  // validStarts[length], empty for lengths no day can hold.
  SlotSet starts_within_day(uint64_t length) const {
    return length < validStarts.size() ? validStarts[length] : SlotSet{};
  }

 private:
  static std::span<const int32_t> slice(const std::vector<int32_t>& list,
                                        const std::vector<int32_t>& begin, int32_t e) {
    assert(0 <= e && static_cast<size_t>(e) + 1 < begin.size());
    return std::span<const int32_t>(list).subspan(begin[e], begin[e + 1] - begin[e]);
  }
};

}  // namespace tt::solve
