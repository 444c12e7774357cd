/*
 * Checks which clashes between lessons, and between lessons and blocked teachers, find_conflicts
 * reports, and in what order. Files built in memory are dumped to JSON text, passed through the
 * exchange reader and compared as short text lines, so a wrong kind, slot, resource or lesson list
 * is visible in the failure output. One test reads a stored file instead, and the last one
 * compares the JSON answers of conflicts_json directly.
 */
#include "conflicts.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "exchange/fixture.hpp"
#include "exchange/read.hpp"

namespace tt::conflicts {
namespace {

using exchange::testing::LessonRow;
using exchange::testing::with_lessons;
using Lines = std::vector<std::string>;

// "class_conflict mon-1 C1 L1,L2"; a missing resource is written "-".
Lines describe(const std::vector<Issue>& issues) {
  // Indexed by the numeric value of the issue kind, so the strings have to stay in the order of
  // that enum.
  static const char* const kinds[] = {"teacher_conflict", "class_conflict", "room_conflict", "teacher_blocked",
                                      "duplicate_lesson"};
  Lines out;
  for (const Issue& issue : issues) {
    std::string line = std::string(kinds[static_cast<int>(issue.kind)]) + " " + issue.day + "-" +
                       std::to_string(issue.period) + " " + issue.resource_id.value_or("-") + " ";
    for (size_t i = 0; i < issue.lesson_ids.size(); ++i) line += (i > 0 ? "," : "") + issue.lesson_ids[i];
    out.push_back(line);
  }
  return out;
}

// Goes through the exchange reader instead of filling the structure by hand. ASSERT_TRUE returns
// without a value, so a helper that has a result must use EXPECT_TRUE, and the comparison still
// runs after a reading error.
Lines conflicts_of(const json::Ordered& file) {
  exchange::Reading reading = exchange::parse_exchange_file(json::dump(file));
  EXPECT_TRUE(reading.ok()) << (reading.ok() ? "" : reading.errors.front());
  return describe(find_conflicts(reading.file));
}

json::Ordered block(const char* teacher, const char* day, int period) {
  return {{"teacherId", teacher}, {"day", day}, {"period", period}};
}

// Expected lines are sorted by slot and inside a slot by kind: teachers, classes, rooms, then
// duplicates. Lessons with link ids k and k may share a class or room, but k with j, or k with
// none, is reported. Duplicates need the same subject and the same sets of teachers, classes and
// rooms, so L3 and L4 on mon-3, which differ in subject, only share resources.
TEST(Conflicts, SharedResources) {
  struct Case {
    const char* name;
    std::vector<LessonRow> lessons;
    Lines issues;
  } cases[] = {
      {"linked lessons may share a class and a room",
       {{"L1", "mon", 1, "S1", {"T1"}, {"C1"}, {"R1"}, "k"}, {"L2", "mon", 1, "S2", {"T2"}, {"C1"}, {"R1"}, "k"}},
       {}},
      {"but never a teacher",
       {{"L1", "mon", 1, "S1", {"T1"}, {"C1"}, {}, "k"}, {"L2", "mon", 1, "S2", {"T1"}, {"C2"}, {}, "k"}},
       {"teacher_conflict mon-1 T1 L1,L2"}},
      {"different link ids, or one without, do share",
       {{"L1", "mon", 1, "S1", {"T1"}, {"C1"}, {"R1"}, "k"},
        {"L2", "mon", 1, "S2", {"T2"}, {"C1"}, {"R1"}, "j"},
        {"L3", "tue", 1, "S1", {"T1"}, {"C2"}, {}, "k"},
        {"L4", "tue", 1, "S2", {"T2"}, {"C2"}, {}}},
       {"class_conflict mon-1 C1 L1,L2", "room_conflict mon-1 R1 L1,L2", "class_conflict tue-1 C2 L3,L4"}},
      {"three lessons in one room give one issue",
       {{"L1", "tue", 4, "S1", {"T1"}, {"C1"}, {"R2"}},
        {"L2", "tue", 4, "S2", {"T2"}, {"C2"}, {"R2"}},
        {"L3", "tue", 4, nullptr, {}, {"C3"}, {"R2"}}},
       {"room_conflict tue-4 R2 L1,L2,L3"}},
      {"an id repeated inside one lesson is no conflict",
       {{"L1", "mon", 1, "S1", {"T1", "T1"}, {"C1", "C1"}, {"R1", "R1"}}},
       {}},
      {"equal lessons are also duplicates; repeats and order of ids do not matter",
       {{"L1", "mon", 2, "S1", {"T1", "T2"}, {"C1"}, {"R1"}},
        {"L2", "mon", 2, "S1", {"T2", "T1", "T2"}, {"C1"}, {"R1"}},
        {"L3", "mon", 3, "S1", {"T1"}, {"C1"}, {}},
        {"L4", "mon", 3, nullptr, {"T1"}, {"C1"}, {}}},
       {"teacher_conflict mon-2 T1 L1,L2", "teacher_conflict mon-2 T2 L1,L2", "class_conflict mon-2 C1 L1,L2",
        "room_conflict mon-2 R1 L1,L2", "duplicate_lesson mon-2 - L1,L2", "teacher_conflict mon-3 T1 L3,L4",
        "class_conflict mon-3 C1 L3,L4"}},
      {"days in file order, whatever the periods",
       {{"L1", "tue", 1, "S1", {"T1"}, {}, {}}, {"L2", "tue", 1, "S2", {"T1"}, {}, {}},
        {"L3", "mon", 6, "S1", {"T2"}, {}, {}}, {"L4", "mon", 6, "S2", {"T2"}, {}, {}}},
       {"teacher_conflict mon-6 T2 L3,L4", "teacher_conflict tue-1 T1 L1,L2"}},
      {"duplicates in one slot come in the order of their subject, teachers, classes, rooms",
       {{"L1", "mon", 1, "S2", {"T2"}, {"C2"}, {}}, {"L2", "mon", 1, "S2", {"T2"}, {"C2"}, {}},
        {"L3", "mon", 1, "S1", {"T1"}, {"C1"}, {}}, {"L4", "mon", 1, "S1", {"T1"}, {"C1"}, {}},
        {"L5", "mon", 1, nullptr, {}, {}, {"R1"}}, {"L6", "mon", 1, nullptr, {}, {}, {"R1"}}},
       {"teacher_conflict mon-1 T1 L3,L4", "teacher_conflict mon-1 T2 L1,L2", "class_conflict mon-1 C1 L3,L4",
        "class_conflict mon-1 C2 L1,L2", "room_conflict mon-1 R1 L5,L6", "duplicate_lesson mon-1 - L5,L6",
        "duplicate_lesson mon-1 - L3,L4", "duplicate_lesson mon-1 - L1,L2"}},
  };
  for (const Case& c : cases) EXPECT_EQ(conflicts_of(with_lessons(c.lessons)), c.issues) << c.name;
}

TEST(Conflicts, DayOrderFollowsTheFile) {
  json::Ordered file = with_lessons({{"L1", "mon", 6, "S1", {"T1"}, {}, {}}, {"L2", "mon", 6, "S2", {"T1"}, {}, {}},
                                     {"L3", "tue", 1, "S1", {"T2"}, {}, {}}, {"L4", "tue", 1, "S2", {"T2"}, {}, {}}});
  // With tue now before mon, the tue issue comes first although its lessons stand later in the
  // file. The order of the days list decides, not the weekday or the lesson position.
  std::swap(file["days"][0], file["days"][1]);
  EXPECT_EQ(conflicts_of(file), (Lines{"teacher_conflict tue-1 T2 L3,L4", "teacher_conflict mon-6 T1 L1,L2"}));
}

TEST(Conflicts, BlockedTeachers) {
  json::Ordered file = with_lessons({{"L1", "mon", 1, "S1", {"T1"}, {"C1"}, {}},
                                     {"L2", "mon", 1, "S2", {"T1"}, {"C2"}, {}},
                                     {"L3", "mon", 2, "S1", {"T2"}, {"C1"}, {}}});
  // Five blocks give two issues. The repeated T1 block on mon-1 is reported once and names both
  // lessons; T2 on mon-1 and T1 on tue-1 have no lesson there and give nothing; T2 on mon-2 meets
  // L3.
  for (const json::Ordered& b : {block("T1", "mon", 1), block("T1", "mon", 1), block("T2", "mon", 1),
                                 block("T2", "mon", 2), block("T1", "tue", 1)}) {
    file["blocks"].push_back(b);
  }
  EXPECT_EQ(conflicts_of(file), (Lines{"teacher_conflict mon-1 T1 L1,L2", "teacher_blocked mon-1 T1 L1,L2",
                                       "teacher_blocked mon-2 T2 L3"}));
}

// The corpus of the differential test lies beside this file.
std::string corpus_file(const std::string& name) {
  // Takes the directory from __FILE__, so the path given to the compiler needs a slash and has to
  // be valid when the test runs.
  std::string here = __FILE__;
  return here.substr(0, here.rfind('/')) + "/differential/corpus/" + name;
}

// Binary mode keeps the bytes as stored. A file that cannot be opened gives an empty string, which
// the reader then rejects as not being JSON.
std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// A file from another application: no copy of our store, link ids, lessons
// without subject, a class without grade.
TEST(Conflicts, FileOfAnotherApplication) {
  const std::string text =
      read_file(corpus_file("conflicts/other-application.json"));
  exchange::Reading reading = exchange::parse_exchange_file(text);
  ASSERT_TRUE(reading.ok());
  // l9 and l10 agree in subject, teachers, classes and rooms, so this one pair yields a line per
  // shared resource plus the duplicate line.
  EXPECT_EQ(describe(find_conflicts(reading.file)),
            (Lines{"teacher_conflict mon-2 t-aoki l3,l5", "teacher_conflict tue-3 t-chiba l6,l7",
                   "room_conflict tue-3 gym l6,l7", "teacher_blocked tue-3 t-chiba l6,l7",
                   "teacher_conflict wed-1 t-baba l9,l10", "class_conflict wed-1 3B l9,l10",
                   "room_conflict wed-1 r2 l9,l10", "duplicate_lesson wed-1 - l9,l10"}));
}

TEST(Conflicts, Envelopes) {
  json::Ordered file = with_lessons({{"L1", "mon", 1, "S1", {"T1"}, {}, {}}, {"L2", "mon", 1, nullptr, {"T1"}, {}, {}},
                                     {"L3", "mon", 2, nullptr, {}, {}, {}}, {"L4", "mon", 2, nullptr, {}, {}, {}}});
  // L1 and L2 share T1 but not the subject, so they are no duplicates. L3 and L4 have neither
  // subject nor resources and still count as equal; a duplicate belongs to no single resource,
  // hence the null resourceId.
  EXPECT_EQ(conflicts_json(json::dump(file)),
            R"({"ok":true,"issues":[)"
            R"({"kind":"teacher_conflict","severity":"error","day":"mon","period":1,"resourceId":"T1","lessonIds":["L1","L2"]},)"
            R"({"kind":"duplicate_lesson","severity":"error","day":"mon","period":2,"resourceId":null,"lessonIds":["L3","L4"]}]})");
  // A file that cannot be read is answered with ok and errors alone, without an issues list.
  file["version"] = 1.5;
  EXPECT_EQ(conflicts_json(json::dump(file)), R"({"ok":false,"errors":["version は 1 以上の整数にしてください。"]})");
  EXPECT_EQ(conflicts_json(""),
            R"({"ok":false,"errors":["JSON として読めません。.timetable.json ファイルを選んでいるか確認してください。"]})");
}

}  // namespace
}  // namespace tt::conflicts
