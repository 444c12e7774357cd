// The store as the generator and the verification read it: only the members
// they use, checked for shape once, so that later code works on plain records.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "json/json.hpp"

namespace tt::generate {

struct TimeSlot {
  std::string day;
  int64_t period = 0;  // integral, magnitude at most 2^53 - 1
};

// One placed period of an assignment (a timetable cell).
struct Cell {
  std::string assignment_id;
  TimeSlot slot;
};

struct TeacherRecord {
  std::string id;
  std::vector<TimeSlot> unavailable_slots;
  std::optional<double> max_consecutive;  // absent or null: not set
};

struct AssignmentRecord {
  std::string id;
  std::string subject_id;
  std::string room_id;
  std::vector<std::string> class_ids;    // raw, repeats kept
  std::vector<std::string> teacher_ids;  // raw, repeats kept
  std::vector<TimeSlot> fixed_slots;
  double weekly_periods = 0;  // as it stands; absent or null: 0
  bool avoid_same_day = false;
};

inline constexpr std::array<const char*, 7> day_keys = {"mon", "tue", "wed", "thu", "fri", "sat", "sun"};

// A day never has more periods than this: larger counts are refused on
// reading instead of exhausting memory and time with millions of slots.
inline constexpr int64_t max_periods_per_day = 1000;

struct StoreRecords {
  std::array<int64_t, 7> periods_per_day{};  // per day key, already converted
  bool balance_weekly_load = false;
  std::vector<TeacherRecord> teachers;
  std::vector<std::string> room_ids;
  std::vector<AssignmentRecord> assignments;
};

template <typename T>
struct ReadResult {
  T value;
  std::string error;  // empty on success
  bool ok() const { return error.empty(); }
};

// Reads a store value. `path` names the value in fault messages ("$" for the
// whole input).
ReadResult<StoreRecords> read_store(const json::Ordered& value, const std::string& path);

// Reads the required member `key` of `object` as a store.
ReadResult<StoreRecords> read_store_member(const json::Ordered& object, const std::string& path, const char* key);

// Reads the required list member `key` of `object` as timetable cells.
ReadResult<std::vector<Cell>> read_cells(const json::Ordered& object, const std::string& path, const char* key);

// JavaScript truthiness of a JSON value.
bool truthy(const json::Ordered& value);

// --- facts shared by the generator and the verification (store_facts.cpp) ---

// Teacher records by id; a later record with the same id replaces the earlier.
using TeacherTable = std::unordered_map<std::string, const TeacherRecord*>;
TeacherTable teacher_table(const std::vector<TeacherRecord>& teachers);

// The strictest maxConsecutiveLessons among the teachers; 3 for a teacher id
// without a record or without a value, and 3 without teachers.
double consecutive_limit(const std::vector<std::string>& teacher_ids, const TeacherTable& teachers);

// The list without repeats, first occurrences kept.
std::vector<std::string> unique_in_order(const std::vector<std::string>& items);

}  // namespace tt::generate
