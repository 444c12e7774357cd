// Lenient readers of store members, as the store-to-problem conversion reads
// them: whatever lacks the expected shape is skipped or counts as absent, so
// reading never fails.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "json/json.hpp"

namespace tt::solve {

// A time slot as the store writes it. The period is kept as the number read
// (integral, at least 1, possibly beyond any day) so notes can print it as
// the user wrote it.
struct StoreSlot {
  std::string day;
  double period;
};

// Member `key` of `object`; nullptr when `object` is no object or lacks it.
const json::Ordered* member(const json::Ordered& object, const char* key);

// Member `key` of `object` when it is a string; else nullptr.
const std::string* string_member(const json::Ordered& object, const char* key);

// Member `key` of `object` when it is a list; else nullptr.
const json::Ordered* list_member(const json::Ordered& object, const char* key);

// The largest count the store can give (periods of a day, weekly periods).
inline constexpr uint32_t max_count = 4294967295u;

// The value as an integral number of at least 1, else nothing.
std::optional<double> positive_integral(const json::Ordered& value);

// A count: a number above 0 gives floor(value), at most 4294967295; anything
// else (missing included) gives 0.
uint32_t count(const json::Ordered* value);

// A time slot: an object with a string `day` and a `period` that is an
// integral number of at least 1.
std::optional<StoreSlot> slot_of(const json::Ordered& value);

// Time slots of a list member: objects with a string `day` and a `period`
// that is an integral number of at least 1; other entries are skipped.
std::vector<StoreSlot> slots(const json::Ordered& object, const char* key);

// The strings of a list member, repeats removed (first kept).
std::vector<std::string> strings(const json::Ordered& object, const char* key);

// Session lengths from a `sessionLengths` value (nullptr when absent) and the
// weekly periods: integral entries of at least 1, each cut to what is left,
// completed with ones. They always sum to `weekly`.
std::vector<uint32_t> session_lengths(const json::Ordered* list, uint32_t weekly);

// Room list of an assignment: `roomIds` when that is a list (its non-empty
// strings, repeats removed), else a non-empty `roomId`, else no rooms.
std::vector<std::string> room_list(const json::Ordered& assignment);

}  // namespace tt::solve
