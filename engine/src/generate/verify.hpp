// Verification: checks timetable cells against the store's assignments,
// teachers and rooms, independently of the generator's tables, and reports
// every broken hard rule.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "generate/store.hpp"

namespace tt::generate {

struct Violation {
  std::string kind;  // unknown-assignment, duplicate-cell, class-overlap, …
  std::string message;
};

// The violations in the order found.
std::vector<Violation> verify(const StoreRecords& store, const std::vector<Cell>& cells);

// The list as JSON records {kind, message}.
json::Ordered violations_json(const std::vector<Violation>& violations);

// The text form: {"store", "timetable"} in, a bare list of violations out.
std::string verify_json(std::string_view input);

}  // namespace tt::generate
