// A small valid exchange file and a lesson builder, the starting point of the
// exchange, conflict and conversion tests.
#pragma once

#include <string>
#include <vector>

#include "json/json.hpp"

namespace tt::exchange::testing {

// Days mon and tue with 6 periods; teachers T1, T2; classes C1 (1-1), C2
// (1-2) and C3 without grade; rooms R1, R2; subjects S1 数学 (group 数学) and
// S2 物理 (group 理科); no lessons, no blocks.
inline json::Ordered base_file() {
  return json::parse(R"({
    "format": "timetable-exchange", "version": 1, "name": "テスト高校",
    "exportedAt": "2026-04-01T09:30:00.000Z", "exportedBy": "other-app",
    "days": [{"id": "mon", "label": "月", "periods": 6}, {"id": "tue", "label": "火", "periods": 6}],
    "teachers": [{"id": "T1", "name": "佐藤"}, {"id": "T2", "name": "鈴木"}],
    "classes": [{"id": "C1", "grade": 1, "code": "1", "label": "1-1"},
                {"id": "C2", "grade": 1, "code": "2", "label": "1-2"},
                {"id": "C3", "grade": null, "code": "", "label": "聴講"}],
    "rooms": [{"id": "R1", "name": "1-1教室"}, {"id": "R2", "name": "理科室"}],
    "subjects": [{"id": "S1", "name": "数学", "group": "数学"},
                 {"id": "S2", "name": "物理", "shortName": "物", "group": "理科"}],
    "lessons": [], "blocks": [], "extensions": {}
  })").value;
}

struct LessonRow {
  std::string id;
  std::string day;
  int period;
  json::Ordered subject;  // a subject id or null
  std::vector<std::string> teachers;
  std::vector<std::string> classes;
  std::vector<std::string> rooms;
  json::Ordered link = nullptr;  // a link id or null
};

inline json::Ordered lesson(const LessonRow& s) {
  return {{"id", s.id},           {"day", s.day},          {"period", s.period},
          {"subjectId", s.subject}, {"teacherIds", s.teachers}, {"classIds", s.classes},
          {"roomIds", s.rooms},     {"linkId", s.link}};
}

inline json::Ordered with_lessons(const std::vector<LessonRow>& lessons) {
  json::Ordered file = base_file();
  for (const LessonRow& s : lessons) file["lessons"].push_back(lesson(s));
  return file;
}

}  // namespace tt::exchange::testing
