// Store-to-problem conversion: the school's store (as plain JSON) becomes the
// solver's Problem. Lenient: what lacks the expected shape is skipped, and
// what had to be changed is reported in the problem's notes.
#pragma once

#include <string>
#include <string_view>

#include "json/json.hpp"

namespace tt::solve {

struct StoreConversion {
  json::Ordered problem;  // valid when `error` is empty
  std::string error;
  bool ok() const { return error.empty(); }
};

// `keep_timetable`: the store's saved cells become free placements.
// Fails only when the store has no `settings.periodsPerDay`.
StoreConversion problem_from_store_with(const json::Ordered& store, bool keep_timetable);

// Text form: the store itself, or {"store": store, "useTimetable": true}.
// Answers the Problem (no envelope) or an error envelope.
std::string problem_from_store_json(std::string_view text);

}  // namespace tt::solve
