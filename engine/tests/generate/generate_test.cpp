/*
 * Runs the generator end to end and checks the timetable, the counts and the exact warning texts.
 * Most tests go through generate_plan, which reads a plan, generates, and hands the result to
 * expect_sound, so general soundness is checked before the test's own expectations. The choices
 * are seeded from the input, so tests either fix what must hold for any seed or repeat a puzzle
 * under many names. Warnings have a set order: notices about the whole run come first, then those
 * of the chosen attempt.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "generate/generate.hpp"
#include "helpers.hpp"

namespace tt::generate {
namespace {

using json::Ordered;
using testing::AssignmentPlan;
using testing::StorePlan;

// Checks a generated timetable independently: the verification finds
// nothing, counts add up, no lesson exceeds its weekly periods.
void expect_sound(const StoreRecords& store, const GenerationResult& r) {
  EXPECT_TRUE(verify(store, r.timetable).empty());
  EXPECT_TRUE(r.violations.empty());
  EXPECT_EQ(r.placed_periods, static_cast<int64_t>(r.timetable.size()));
  EXPECT_EQ(r.placed_periods + r.unplaced_periods, r.required_periods);
  std::map<std::string, int64_t> placed;
  for (const Cell& c : r.timetable) ++placed[c.assignment_id];
  // Indexing the map gives 0 for a lesson without cells. Fractional weekly counts are truncated,
  // and a repeated id is checked against each of its records, so duplicates with different counts
  // would be held to the smallest.
  for (const AssignmentRecord& a : store.assignments) EXPECT_LE(placed[a.id], static_cast<int64_t>(a.weekly_periods)) << a.id;
}

GenerationResult generated(const StoreRecords& store, uint32_t attempts) {
  const Context ctx = build_context(store);
  return generate(store, ctx, attempts);
}

// The store is an output parameter because expect_sound needs it and the caller may want it
// afterwards. Its earlier content is replaced.
GenerationResult generate_plan(const StorePlan& plan, uint32_t attempts, StoreRecords& store) {
  store = testing::read(testing::store_json(plan));
  GenerationResult r = generated(store, attempts);
  expect_sound(store, r);
  return r;
}

// Returns a set, so two cells on the same day show up as one entry; compare the counts as well
// where that matters.
std::set<std::string> days_of(const GenerationResult& r, const std::string& id) {
  std::set<std::string> days;
  for (const Cell& c : r.timetable) {
    if (c.assignment_id == id) days.insert(c.slot.day);
  }
  return days;
}

TEST(Generate, EmptyStoreGivesAnEmptyTimetable) {
  StoreRecords store;
  // With nothing required, the first attempt already leaves nothing unplaced, so 23 of the 24
  // allowed attempts are not run.
  const GenerationResult r = generate_plan(StorePlan{}, 24, store);
  EXPECT_TRUE(r.timetable.empty());
  EXPECT_TRUE(r.warnings.empty());
  EXPECT_EQ(r.required_periods, 0);
  EXPECT_EQ(r.attempts_run, 1u);
}

TEST(Generate, AttemptsStopWhenEverythingIsPlacedOrTheCountIsUsedUp) {
  StorePlan fits;
  fits.assignments = {{.id = "a", .weekly = 5}, {.id = "b", .classes = {"c2"}, .teachers = {"t2"}, .room = "r2", .weekly = 4}};
  StorePlan overfull;  // one class, ten slots, twelve periods
  overfull.periods = {2, 2, 2, 2, 2};
  // The lessons have their own teachers and rooms but share the default class, so 12 periods
  // compete for 5 × 2 = 10 slots. Two are left over in any attempt, which makes the summary
  // independent of the seed.
  overfull.assignments = {{.id = "a", .weekly = 6}, {.id = "b", .teachers = {"t2"}, .room = "r2", .weekly = 6}};
  struct Case {
    const StorePlan* plan;
    uint32_t attempts, run;
    const char* summary;  // first warning, or nullptr
  } cases[] = {
      {&fits, 24, 1, nullptr},
      {&overfull, 0, 1, "全12コマの配置に向けて1パターンを試行しましたが、2コマを配置できませんでした。"},
      {&overfull, 1, 1, "全12コマの配置に向けて1パターンを試行しましたが、2コマを配置できませんでした。"},
      {&overfull, 5, 5, "全12コマの配置に向けて5パターンを試行しましたが、2コマを配置できませんでした。"},
  };
  for (const Case& c : cases) {
    StoreRecords store;
    const GenerationResult r = generate_plan(*c.plan, c.attempts, store);
    EXPECT_EQ(r.attempts_run, c.run);
    if (c.summary == nullptr) {
      EXPECT_TRUE(r.warnings.empty());
    } else {
      ASSERT_FALSE(r.warnings.empty());
      EXPECT_EQ(r.warnings[0], c.summary);
    }
  }
}

TEST(Generate, WarnsAboutFixedAndUnplacedLessonsInOrder) {
  StorePlan plan;
  plan.teachers = Ordered::parse(R"([{"id":"t1","unavailableSlots":[{"day":"wed","period":3}]},{"id":"t2"}])");
  // Required periods are 2 + 2 + 1 + 3 + 2 = 10, with "dup" counted once. Lesson "a12" loses wed 3
  // because t1 is away, and "twice" cannot use fri 2 a second time, but both still get their two
  // periods elsewhere. Only "roomless", whose room is not in the store, stays unplaced, with 3
  // periods.
  plan.assignments = {
      {.id = "a12", .weekly = 2, .fixed = {{"wed", 3}, {"mon", 1}}},
      {.id = "over", .classes = {"c2"}, .teachers = {"t2"}, .room = "r2", .weekly = 2,
       .fixed = {{"tue", 1}, {"tue", 4}, {"thu", 2}}},
      {.id = "dup", .classes = {"c3"}, .teachers = {}, .weekly = 1},
      {.id = "roomless", .classes = {"c4"}, .teachers = {}, .room = "nowhere", .weekly = 3, .fixed = {{"holiday", 1}}},
      {.id = "dup", .classes = {"c3"}, .teachers = {}, .weekly = 1},
      {.id = "twice", .classes = {"c5"}, .teachers = {}, .room = "r2", .weekly = 2, .fixed = {{"fri", 2}, {"fri", 2}}},
  };
  StoreRecords store;
  const GenerationResult r = generate_plan(plan, 3, store);
  // The lesson order is seeded, so compare the warnings as a set of lines
  // after checking the front, which is fixed.
  ASSERT_GE(r.warnings.size(), 2u);
  EXPECT_EQ(r.warnings[0], "全10コマの配置に向けて3パターンを試行しましたが、3コマを配置できませんでした。");
  EXPECT_EQ(r.warnings[1], "授業IDが重複しています: dup（最後の定義だけを使いました）");
  // Skips the summary and the single duplicate notice. A multiset keeps repeated lines, so a
  // warning given twice would fail the comparison.
  const std::multiset<std::string> rest(r.warnings.begin() + 2, r.warnings.end());
  EXPECT_EQ(rest, (std::multiset<std::string>{
                      "固定授業を配置できませんでした: a12 水3限",
                      "固定スロットが週コマ数を超えています: over",
                      "固定授業を配置できませんでした: roomless undefined1限",
                      "未配置の授業があります: roomless (3コマ)",
                      "固定授業を配置できませんでした: twice 金2限",
                  }));
  EXPECT_EQ(r.attempts_run, 3u);
  EXPECT_EQ(r.unplaced_periods, 3);
  EXPECT_EQ(days_of(r, "over"), (std::set<std::string>{"tue"}));  // the first two fixed slots
}

TEST(Generate, DuplicateIdsAreReportedInReverseOrderAtTheFront) {
  StorePlan plan;
  // x is defined before y, yet the warning for y comes first. The surviving records, y at index 2
  // and x at index 3, need one period each, so two are required and all are placed, which leaves
  // no summary line.
  plan.assignments = {{.id = "x"}, {.id = "y", .classes = {"c2"}, .teachers = {"t2"}, .room = "r2"}, {.id = "y"}, {.id = "x"}};
  StoreRecords store;
  const GenerationResult r = generate_plan(plan, 24, store);
  EXPECT_EQ(r.warnings, (std::vector<std::string>{"授業IDが重複しています: y（最後の定義だけを使いました）",
                                                  "授業IDが重複しています: x（最後の定義だけを使いました）"}));
  EXPECT_EQ(r.required_periods, 2);
}

TEST(Generate, ResultWarningsPutNoticesBeforeTheAttemptsOwn) {
  GenerationResult r;
  r.required_periods = 720;
  r.unplaced_periods = 3;
  // The result is made up by hand so that all kinds of warning occur together. The internal error
  // gives the number of violations but quotes just the first one, so the "consecutive" entry adds
  // to the count and its text does not appear.
  r.violations = {{"class-overlap", "学級が重なっています: c1（月1限）a と b"}, {"consecutive", "…"}};
  EXPECT_EQ(result_warnings({"d1", "d2"}, r, 24, {"未配置の授業があります: a (3コマ)"}),
            (std::vector<std::string>{
                "内部エラー: 生成した時間割の検査で2件の違反が見つかりました（例: 学級が重なっています: c1（月1限）a と "
                "b）。この結果は正しくない可能性があります。",
                "全720コマの配置に向けて24パターンを試行しましたが、3コマを配置できませんでした。",
                "授業IDが重複しています: d2（最後の定義だけを使いました）",
                "授業IDが重複しています: d1（最後の定義だけを使いました）",
                "未配置の授業があります: a (3コマ)",
            }));
}

TEST(Generate, WithoutPeriodsOnlyFixedSlotsArePlaced) {
  StorePlan plan;
  plan.periods = {0, 0, 0, 0, 0, 0, 0};
  // No regular slots exist, so the two fixed periods create the only places. The third period has
  // nowhere to go in any attempt, and all four attempts are used.
  plan.assignments = {{.id = "a", .weekly = 3, .fixed = {{"mon", 2}, {"holiday", 1}}}};
  StoreRecords store;
  const GenerationResult r = generate_plan(plan, 4, store);
  ASSERT_EQ(r.timetable.size(), 2u);
  EXPECT_EQ(r.timetable[0].slot.day, "mon");  // extra slots in the order they were made
  EXPECT_EQ(r.timetable[1].slot.day, "holiday");
  EXPECT_EQ(r.warnings, (std::vector<std::string>{"全3コマの配置に向けて4パターンを試行しましたが、1コマを配置できませんでした。",
                                                  "未配置の授業があります: a (1コマ)"}));
}

TEST(Generate, AvoidSameDayKeepsOffDaysWithTheSubject) {
  StorePlan plan;
  // Lesson b holds subject X on Monday and Tuesday, which leaves three days for the three periods
  // of a. Using a blocked day or doubling up on one day would change the set of days. One attempt
  // must be enough, so a retry cannot hide a wrong choice.
  plan.assignments = {
      {.id = "b", .teachers = {"t2"}, .room = "r2", .weekly = 2, .fixed = {{"mon", 1}, {"tue", 6}}, .subject = "X"},
      {.id = "a", .weekly = 3, .avoid = true, .subject = "X"},
  };
  for (uint32_t attempts : {1u, 24u}) {
    StoreRecords store;
    const GenerationResult r = generate_plan(plan, attempts, store);
    EXPECT_EQ(r.unplaced_periods, 0);
    EXPECT_EQ(days_of(r, "a"), (std::set<std::string>{"wed", "thu", "fri"}));
  }
}

TEST(Generate, LessonsThatCanNeverBePlaced) {
  // A consecutive limit of 1 forbids every period (a run of one reaches it).
  StorePlan plan;
  plan.teachers = Ordered::parse(R"([{"id":"t1","maxConsecutiveLessons":1}])");
  // The limit applies to fixed periods too, so mon 1 is refused. The lesson then gets two
  // warnings, one for the fixed slot and one for its two missing periods.
  plan.assignments = {{.id = "a", .weekly = 2, .fixed = {{"mon", 1}}}};
  StoreRecords store;
  const GenerationResult r = generate_plan(plan, 2, store);
  EXPECT_TRUE(r.timetable.empty());
  EXPECT_EQ(r.warnings, (std::vector<std::string>{"全2コマの配置に向けて2パターンを試行しましたが、2コマを配置できませんでした。",
                                                  "固定授業を配置できませんでした: a 月1限", "未配置の授業があります: a (2コマ)"}));
}

// Small puzzles on Monday periods 1 and 2 where a greedy choice can box in a
// later lesson, which must then move one or two blockers. Each puzzle runs
// under 40 renamings, so that the seeded choices differ.
TEST(Generate, RepairMovesBlockersInsteadOfGivingUp) {
  // x clashes with y by teacher and with z by class, and w clashes with both y and z. The only
  // solution in two periods pairs x with w and y with z. If x takes period 1 and w takes period 2,
  // y and z have no period left until one of those two moves.
  auto one_blocker = [](const std::string& v) {
    return std::vector<AssignmentPlan>{{.id = "x" + v, .classes = {"c1"}, .teachers = {"t1"}, .room = "r1"},
                                       {.id = "y" + v, .classes = {"c2"}, .teachers = {"t1"}, .room = "r2"},
                                       {.id = "z" + v, .classes = {"c1"}, .teachers = {"t3"}, .room = "r3"},
                                       {.id = "w" + v, .classes = {"c2"}, .teachers = {"t3"}, .room = "r4"}};
  };
  // The joint lesson can only take period 1 (its teacher is away in period
  // 2); it comes last in the order, behind the two lessons with a fixed
  // period on another day, which may both have taken period 1.
  auto two_blockers = [](const std::string& v) {
    // The holiday period uses up one of the two weekly periods of a and of b, so each needs one on
    // Monday. The joint lesson needs both classes in period 1, which forces a and b together into
    // period 2; their teachers and rooms differ, so that is allowed.
    return std::vector<AssignmentPlan>{
        {.id = "a" + v, .classes = {"c1"}, .teachers = {"t1"}, .room = "r1", .weekly = 2, .fixed = {{"holiday", 1}}},
        {.id = "b" + v, .classes = {"c2"}, .teachers = {"t2"}, .room = "r2", .weekly = 2, .fixed = {{"holiday", 1}}},
        {.id = "joint" + v, .classes = {"c1", "c2"}, .teachers = {"t9"}, .room = "r3"}};
  };
  for (const auto& puzzle : {std::function<std::vector<AssignmentPlan>(const std::string&)>(one_blocker),
                             std::function<std::vector<AssignmentPlan>(const std::string&)>(two_blockers)}) {
    for (int variant = 0; variant < 40; ++variant) {
      StorePlan plan;
      plan.periods = {2};
      plan.rooms = {"r1", "r2", "r3", "r4"};
      plan.teachers = Ordered::parse(R"([{"id":"t9","unavailableSlots":[{"day":"mon","period":2}]}])");
      plan.assignments = puzzle(std::to_string(variant));
      StoreRecords store;
      // A single attempt is allowed, so success must come from moving blockers and not from trying
      // another seed.
      const GenerationResult r = generate_plan(plan, 1, store);
      EXPECT_EQ(r.unplaced_periods, 0) << plan.assignments[0].id;
    }
  }
}

TEST(Generate, FixturesAreFullyPlacedAndSound) {
  for (const char* name : {"small-school.json", "sample-grade1.json"}) {
    SCOPED_TRACE(name);
    json::Parsed parsed = json::parse(testing::fixture(name));
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    const StoreRecords store = testing::read(parsed.value);
    const GenerationResult r = generated(store, 24);
    expect_sound(store, r);
    EXPECT_EQ(r.unplaced_periods, 0);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(r.warnings.empty()) << r.warnings.front();
  }
}

TEST(Generate, CellsComeInSlotOrderThenLessonOrder) {
  json::Parsed parsed = json::parse(testing::fixture("small-school.json"));
  ASSERT_TRUE(parsed.ok());
  const StoreRecords store = testing::read(parsed.value);
  const GenerationResult r = generated(store, 24);
  std::map<std::string, size_t> lesson_index;
  // A repeated id would keep its last index, in line with the rule that the last definition is the
  // lesson.
  for (size_t i = 0; i < store.assignments.size(); ++i) lesson_index[store.assignments[i].id] = i;
  auto position = [&](const Cell& c) {
    // The position in day_keys gives weekday order, which comparing the day names as text would
    // not: "fri" sorts before "mon".
    const size_t day = static_cast<size_t>(std::find(day_keys.begin(), day_keys.end(), c.slot.day) - day_keys.begin());
    return std::make_tuple(day, c.slot.period, lesson_index[c.assignment_id]);
  };
  // The comparison is strict, so the same lesson appearing twice in one slot fails as well.
  // Starting at 1 keeps i - 1 valid, and an empty timetable skips the loop.
  for (size_t i = 1; i < r.timetable.size(); ++i) EXPECT_LT(position(r.timetable[i - 1]), position(r.timetable[i]));
}

TEST(Generate, SameInputSameOutput) {
  const std::string input = testing::fixture("sample-grade1.json");
  // Compares the complete output of two runs, so state carried over between calls or an unseeded
  // choice could show up as a difference.
  EXPECT_EQ(generate_json(input, 24), generate_json(input, 24));
}

}  // namespace
}  // namespace tt::generate
