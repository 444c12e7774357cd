/*
 * Turns one list entry into a record, or into nothing when a required member is missing or has the
 * wrong type. Each reader fetches members through the helpers of values.hpp, where an absent
 * member and a wrong type both come back empty, tests them together, and only then dereferences
 * them. Whether ids are unique or a lesson's period fits its day is not judged here.
 */
#include "exchange/records.hpp"

#include "exchange/values.hpp"

namespace tt::exchange {
namespace {

// A member that must be present and either null or a string.
bool read_nullable_string(const json::Ordered* value, std::optional<std::string>& out) {
  // Absent fails, while null succeeds and leaves `out` untouched, so `out` must come in empty for
  // null to mean no value.
  if (value == nullptr) return false;
  if (value->is_null()) return true;
  const std::string* s = as_string(value);
  if (s != nullptr) out = *s;
  return s != nullptr;
}

// A member that may be absent but, when present, must be a string.
bool read_absent_or_string(const json::Ordered* value, std::optional<std::string>& out) {
  // The reverse of read_nullable_string in its special cases: absent passes, but an explicit null
  // fails because it is not a string.
  if (value == nullptr) return true;
  const std::string* s = as_string(value);
  if (s != nullptr) out = *s;
  return s != nullptr;
}

}  // namespace

std::optional<Day> read_day(const json::Ordered& entry) {
  const std::string* id = as_string(member(entry, "id"));
  const std::string* label = as_string(member(entry, "label"));
  std::optional<double> periods = as_integral(member(entry, "periods"));
  // A day needs at least one period: 6 and 6.0 pass, 0 and 2.5 do not. There is no upper limit, so
  // 1e300 passes and is clamped to INT64_MAX below.
  if (id == nullptr || label == nullptr || !periods || *periods < 1) return std::nullopt;
  return Day{*id, *label, to_int64(*periods)};
}

std::optional<NamedRecord> read_named(const json::Ordered& entry) {
  const std::string* id = as_string(member(entry, "id"));
  const std::string* name = as_string(member(entry, "name"));
  // Only the type counts; an empty id or name is still a string and passes.
  if (id == nullptr || name == nullptr) return std::nullopt;
  return NamedRecord{*id, *name};
}

std::optional<Class> read_class(const json::Ordered& entry) {
  const std::string* id = as_string(member(entry, "id"));
  // Kept as a pointer because as_integral gives nothing for absent, null and text alike, and the
  // check below has to tell them apart.
  const json::Ordered* grade = member(entry, "grade");
  std::optional<double> grade_number = as_integral(grade);
  const std::string* code = as_string(member(entry, "code"));
  const std::string* label = as_string(member(entry, "label"));
  // A null grade passes and leaves the class without one, 3 passes as 3, and an absent grade, 2.5
  // or "3" fails the entry.
  if (id == nullptr || grade == nullptr || (!grade->is_null() && !grade_number) || code == nullptr ||
      label == nullptr) {
    return std::nullopt;
  }
  std::optional<int64_t> grade_value;
  if (grade_number) grade_value = to_int64(*grade_number);
  return Class{*id, grade_value, *code, *label};
}

std::optional<Subject> read_subject(const json::Ordered& entry) {
  const std::string* id = as_string(member(entry, "id"));
  const std::string* name = as_string(member(entry, "name"));
  // Filled by the calls inside the condition; when a later member fails, the half-filled subject
  // is dropped.
  Subject subject;
  if (id == nullptr || name == nullptr ||
      !read_absent_or_string(member(entry, "shortName"), subject.short_name) ||
      !read_absent_or_string(member(entry, "group"), subject.group)) {
    return std::nullopt;
  }
  subject.id = *id;
  subject.name = *name;
  return subject;
}

std::optional<Placed<Lesson>> read_lesson(const json::Ordered& entry) {
  const std::string* id = as_string(member(entry, "id"));
  const std::string* day = as_string(member(entry, "day"));
  std::optional<double> period = as_integral(member(entry, "period"));
  auto teacher_ids = as_string_list(member(entry, "teacherIds"));
  auto class_ids = as_string_list(member(entry, "classIds"));
  auto room_ids = as_string_list(member(entry, "roomIds"));
  Lesson lesson;
  // Every dereference below relies on this test. The period may be any whole number here, so 0 and
  // -1 pass and are left to the caller's range check.
  if (id == nullptr || day == nullptr || !period || !teacher_ids || !class_ids || !room_ids ||
      !read_nullable_string(member(entry, "subjectId"), lesson.subject_id) ||
      !read_nullable_string(member(entry, "linkId"), lesson.link_id)) {
    return std::nullopt;
  }
  lesson.id = *id;
  lesson.day = *day;
  lesson.period = to_int64(*period);
  lesson.teacher_ids = std::move(*teacher_ids);
  lesson.class_ids = std::move(*class_ids);
  lesson.room_ids = std::move(*room_ids);
  // A period of 1e20 gives INT64_MAX in the record and stays 1e20 beside it.
  return Placed<Lesson>{std::move(lesson), *period};
}

std::optional<Placed<Block>> read_block(const json::Ordered& entry) {
  const std::string* teacher_id = as_string(member(entry, "teacherId"));
  const std::string* day = as_string(member(entry, "day"));
  std::optional<double> period = as_integral(member(entry, "period"));
  if (teacher_id == nullptr || day == nullptr || !period) return std::nullopt;
  return Placed<Block>{Block{*teacher_id, *day, to_int64(*period)}, *period};
}

}  // namespace tt::exchange
