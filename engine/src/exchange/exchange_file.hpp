// The validated form of an exchange file: what the conflict finder and the
// conversion into a solver problem work on. Only a file without faults
// reaches this form, so every reference in it names a listed record.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "json/json.hpp"

namespace tt::exchange {

struct Day {
  std::string id;
  std::string label;
  int64_t periods;
};

// A teacher or a room.
struct NamedRecord {
  std::string id;
  std::string name;
};

struct Class {
  std::string id;
  std::optional<int64_t> grade;  // none for a class written with grade null
  std::string code;
  std::string label;
};

struct Subject {
  std::string id;
  std::string name;
  std::optional<std::string> short_name;
  std::optional<std::string> group;
};

// One placed period.
struct Lesson {
  std::string id;
  std::string day;
  int64_t period;
  std::optional<std::string> subject_id;
  std::vector<std::string> teacher_ids;
  std::vector<std::string> class_ids;
  std::vector<std::string> room_ids;
  std::optional<std::string> link_id;  // lessons sharing it in one slot are taught together
};

// A period in which a teacher cannot teach.
struct Block {
  std::string teacher_id;
  std::string day;
  int64_t period;
};

struct ExchangeFile {
  std::string name;
  std::string exported_at;
  std::string exported_by;
  std::vector<Day> days;
  std::vector<NamedRecord> teachers;
  std::vector<Class> classes;
  std::vector<NamedRecord> rooms;
  std::vector<Subject> subjects;
  std::vector<Lesson> lessons;
  std::vector<Block> blocks;
  json::Ordered extensions = json::Ordered::object();
  std::vector<std::string> warnings;  // reading gives none so far
};

}  // namespace tt::exchange
