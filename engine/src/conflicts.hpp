// The conflict finder: every slot of an exchange file in which a teacher, a
// class or a room is used twice, a teacher teaches in a blocked period, or the
// same lesson is entered twice. It reads only the neutral file content, so it
// judges timetables made by any application.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/exchange_file.hpp"

namespace tt::conflicts {

// In the order issues are sorted when they share a slot.
enum class IssueKind { teacher_conflict, class_conflict, room_conflict, teacher_blocked, duplicate_lesson };

struct Issue {
  IssueKind kind;
  std::string day;
  int64_t period;
  std::optional<std::string> resource_id;  // none for duplicate lessons
  std::vector<std::string> lesson_ids;     // in file order
};

std::vector<Issue> find_conflicts(const exchange::ExchangeFile& file);

// The text form behind tt_conflicts: {"ok":true,"issues":[…]}, or
// {"ok":false,"errors":[…]} with the reading messages of an invalid file.
std::string conflicts_json(std::string_view text);

}  // namespace tt::conflicts
