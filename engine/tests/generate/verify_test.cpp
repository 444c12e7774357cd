/*
 * Builds a store from a plan, reads it through the store reader, and compares the violations
 * verify returns for a timetable with an expected list. Order matters as much as content: the rows
 * pin per-cell faults in timetable order, followed by the weekly counts and then the runs of
 * consecutive lessons. The cases use one shared set of teacher limits, while assignments and
 * timetable vary from row to row.
 */
#include <gtest/gtest.h>

#include "generate/verify.hpp"
#include "helpers.hpp"

namespace tt::generate {
namespace {

using json::Ordered;
using testing::AssignmentPlan;
using testing::StorePlan;

struct Expected {
  std::string kind, message;
};

// Lets a row write a cell as a flat id, day, period triple; the day is unchecked text, so
// "holiday" is possible.
std::vector<Cell> cells(std::initializer_list<std::tuple<const char*, const char*, int64_t>> list) {
  std::vector<Cell> out;
  for (const auto& [id, day, period] : list) out.push_back({id, {day, period}});
  return out;
}

void expect_violations(const StorePlan& plan, const std::vector<Cell>& timetable, const std::vector<Expected>& expected) {
  const std::vector<Violation> found = verify(testing::read(testing::store_json(plan)), timetable);
  // Stops this helper when the sizes differ, which keeps expected[i] in range; the caller still
  // goes on to its next case.
  ASSERT_EQ(found.size(), expected.size());
  for (size_t i = 0; i < found.size(); ++i) {
    EXPECT_EQ(found[i].kind, expected[i].kind);
    EXPECT_EQ(found[i].message, expected[i].message);
  }
}

// A cell that repeats an earlier one reports duplicate-cell and no overlaps, yet adds to the
// weekly count: b at mon 2 twice gives 2 against 1. Overlaps name the lesson that held the slot
// first. A run is a fault once it reaches the limit, so 3 in a row against 3 is reported and 2 is
// not, whatever order the cells come in.
TEST(Verify, ReportsEachKindWithItsMessage) {
  // t2 has no limit of its own and falls under the default of 3. With several teachers the lowest
  // limit counts: t25 and t2 give 2.5, t1 and t0 give 0, which a single lesson already reaches.
  const Ordered limits = Ordered::parse(R"([{"id":"t1","unavailableSlots":[{"day":"mon","period":2}]},
                                            {"id":"t2"},{"id":"t25","maxConsecutiveLessons":2.5},
                                            {"id":"t0","maxConsecutiveLessons":0}])");
  struct Case {
    const char* name;
    std::vector<AssignmentPlan> assignments;
    std::vector<Cell> timetable;
    std::vector<Expected> expected;
  } cases[] = {
      {"empty", {{.id = "a"}}, {}, {}},
      {"unknown assignment takes part in nothing else",
       {{.id = "a"}},
       cells({{"z", "holiday", 2}, {"a", "holiday", 2}}),
       {{"unknown-assignment", "存在しない授業ID: z（holiday2限）"}}},
      {"duplicate cell still counts toward the weekly count",
       {{.id = "a"}},
       cells({{"a", "mon", 1}, {"a", "mon", 1}}),
       {{"duplicate-cell", "同じ授業が同じコマに2回あります: a（月1限）"},
        {"over-weekly", "週コマ数を超えて置かれています: a（週1コマに対して2コマ）"}}},
      {"class overlap names the first holder",
       {{.id = "a"}, {.id = "b", .classes = {"c2", "c1", "c2"}, .teachers = {"t2"}, .room = "r2"}},
       cells({{"a", "fri", 1}, {"b", "fri", 1}}),
       {{"class-overlap", "学級が重なっています: c1（金1限）a と b"}}},
      {"teacher overlap, then the teacher's unavailable slot",
       {{.id = "a", .classes = {"c1"}}, {.id = "b", .classes = {"c2"}, .room = "r2", .weekly = 2}},
       cells({{"a", "tue", 3}, {"b", "tue", 3}, {"b", "mon", 2}}),
       {{"teacher-overlap", "教員が重なっています: t1（火3限）a と b"},
        {"teacher-unavailable", "教員の授業不可コマに置かれています: t1（月2限）b"}}},
      {"lessons without a room share the empty room",
       {{.id = "a", .teachers = {}, .room = ""}, {.id = "b", .classes = {"c2"}, .teachers = {}, .room = ""}},
       cells({{"a", "mon", 1}, {"b", "mon", 1}}),
       {{"unknown-room", "未登録の教室の授業が置かれています: （月1限）a"},
        {"unknown-room", "未登録の教室の授業が置かれています: （月1限）b"},
        {"room-overlap", "教室が重なっています: （月1限）a と b"}}},
      {"avoid-same-day lessons clash with themselves and each other, others record nothing",
       {{.id = "a", .weekly = 3, .avoid = true}, {.id = "b", .teachers = {"t2"}, .room = "r2"},
        {.id = "c", .teachers = {"t2"}, .room = "r2", .avoid = true}},
       cells({{"b", "mon", 5}, {"a", "mon", 1}, {"a", "mon", 3}, {"c", "mon", 6}, {"a", "tue", 1}}),
       {{"same-day", "同日重複回避の授業が同じ日に2回あります: c1 月 a と a"},
        {"same-day", "同日重複回避の授業が同じ日に2回あります: c1 月 a と c"}}},
      {"three periods in a row reach the default limit, two do not",
       {{.id = "a", .teachers = {"t2"}, .weekly = 5}},
       cells({{"a", "wed", 3}, {"a", "wed", 1}, {"a", "wed", 2}, {"a", "thu", 1}, {"a", "thu", 2}}),
       {{"consecutive", "連続上限に達しています: a 水（3連続、上限3）"}}},
      {"fractional values print as they are",
       {{.id = "a", .teachers = {"t25", "t2"}, .weekly = 2.5}},
       cells({{"a", "holiday", 2}, {"a", "holiday", 3}, {"a", "holiday", 4}}),
       {{"over-weekly", "週コマ数を超えて置かれています: a（週2.5コマに対して3コマ）"},
        {"consecutive", "連続上限に達しています: a holiday（3連続、上限2.5）"}}},
      {"every kind in check order",
       {{.id = "a", .teachers = {"t1", "t0"}, .room = "x", .avoid = true},
        {.id = "b", .teachers = {"t1"}, .room = "x", .avoid = true}},
       cells({{"a", "mon", 2}, {"b", "mon", 2}, {"b", "mon", 2}, {"q", "mon", 2}}),
       {{"teacher-unavailable", "教員の授業不可コマに置かれています: t1（月2限）a"},
        {"unknown-room", "未登録の教室の授業が置かれています: x（月2限）a"},
        {"class-overlap", "学級が重なっています: c1（月2限）a と b"},
        {"teacher-overlap", "教員が重なっています: t1（月2限）a と b"},
        {"teacher-unavailable", "教員の授業不可コマに置かれています: t1（月2限）b"},
        {"unknown-room", "未登録の教室の授業が置かれています: x（月2限）b"},
        {"room-overlap", "教室が重なっています: x（月2限）a と b"},
        {"same-day", "同日重複回避の授業が同じ日に2回あります: c1 月 a と b"},
        {"duplicate-cell", "同じ授業が同じコマに2回あります: b（月2限）"},
        {"unknown-assignment", "存在しない授業ID: q（月2限）"},
        {"over-weekly", "週コマ数を超えて置かれています: b（週1コマに対して2コマ）"},
        {"consecutive", "連続上限に達しています: a 月（1連続、上限0）"}}},
  };
  for (const Case& c : cases) {
    // Names the row in failures raised inside expect_violations, which would otherwise look alike
    // for all rows.
    SCOPED_TRACE(c.name);
    StorePlan plan;
    // Replaces the default teachers; rooms stay r1 and r2, so "x" and the empty room count as
    // unregistered.
    plan.teachers = limits;
    plan.assignments = c.assignments;
    expect_violations(plan, c.timetable, c.expected);
  }
}

}  // namespace
}  // namespace tt::generate
