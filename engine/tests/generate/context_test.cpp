/*
 * Checks the lookup tables that build_context derives from a store before any lesson is placed.
 * Each test fills a StorePlan, turns it into JSON with store_json, parses that with read and
 * builds a Context, so the expected values cover reading as well as building. Slots, days, lessons
 * and teachers are plain indices into parallel vectors, and none marks a missing one. The store
 * stays in scope beside the Context in each test.
 */
#include <gtest/gtest.h>

#include "generate/context.hpp"
#include "helpers.hpp"

namespace tt::generate {
namespace {

using json::Ordered;
using testing::AssignmentPlan;
using testing::StorePlan;

// Scans the slots and compares the day's text, so unknown days such as "holiday" can be looked up
// too. Returns none when no slot has that day and period; check for that before using the result
// as an index.
int32_t slot_of(const Context& ctx, const std::string& day, int64_t period) {
  for (int32_t s = 0; s < ctx.slot_count(); ++s) {
    const Slot& slot = ctx.slots[static_cast<size_t>(s)];
    if (ctx.days[static_cast<size_t>(slot.day)] == day && slot.period == period) return s;
  }
  return none;
}

TEST(Context, TheLastDefinitionOfAnIdIsTheLesson) {
  StorePlan plan;
  // The last definitions sit at indices 3 (c), 4 (b) and 5 (a), which gives the lesson order c, b,
  // a. The middle record of a asks for 3 periods, so a weekly count of 3 would reveal that the
  // wrong record was kept.
  plan.assignments = {{.id = "a"}, {.id = "b"}, {.id = "a", .weekly = 3}, {.id = "c"}, {.id = "b"}, {.id = "a"}};
  const StoreRecords store = testing::read(testing::store_json(plan));
  const Context ctx = build_context(store);
  ASSERT_EQ(ctx.lesson_count(), 3);
  EXPECT_EQ(ctx.lessons[0].name(), "c");
  EXPECT_EQ(ctx.lessons[1].name(), "b");
  EXPECT_EQ(ctx.lessons[2].name(), "a");
  EXPECT_EQ(ctx.lessons[2].weekly_periods, 1);  // the later record wins
  EXPECT_EQ(ctx.duplicate_ids, (std::vector<std::string>{"a", "b"}));
}

TEST(Context, RegularSlotsComeDayByDayAndExtraSlotsAfterThem) {
  StorePlan plan;
  plan.periods = {2, 0, 1};
  // Monday has periods 1 and 2 and Wednesday has period 1, giving regular slots 0 to 2. The fixed
  // list then adds mon 7 as 3, holiday 2 as 4 and mon 0 as 5. The entry mon 1 reuses slot 0, and
  // the second holiday 2 reuses slot 4 but stays in the lesson's list, so fixed_count is 5.
  plan.assignments = {{.id = "a", .fixed = {{"mon", 7}, {"holiday", 2}, {"mon", 1}, {"mon", 0}, {"holiday", 2}}}};
  const StoreRecords store = testing::read(testing::store_json(plan));
  const Context ctx = build_context(store);
  EXPECT_EQ(ctx.regular_slot_count, 3);
  EXPECT_EQ(slot_of(ctx, "mon", 1), 0);
  EXPECT_EQ(slot_of(ctx, "mon", 2), 1);
  EXPECT_EQ(slot_of(ctx, "wed", 1), 2);
  EXPECT_EQ(slot_of(ctx, "mon", 7), 3);
  EXPECT_EQ(slot_of(ctx, "holiday", 2), 4);
  EXPECT_EQ(slot_of(ctx, "mon", 0), 5);
  EXPECT_EQ(ctx.lessons[0].fixed_slots, (std::vector<int32_t>{3, 4, 0, 5, 4}));
  EXPECT_EQ(ctx.lessons[0].fixed_count, 5);
  EXPECT_EQ(ctx.days.size(), 8u);
  EXPECT_EQ(ctx.days[7], "holiday");
  EXPECT_EQ(ctx.active_days, (std::vector<int32_t>{0, 2}));
  // Slots of a day are listed by index, not by period: period 0 was made last and comes last. Use
  // prev and next to find neighbouring periods.
  EXPECT_EQ(ctx.day_slots[0], (std::vector<int32_t>{0, 1, 3, 5}));
  // Period 0 links forward to period 1; period 7 has no period 6 here.
  EXPECT_EQ(ctx.slots[5].next, 0);
  EXPECT_EQ(ctx.slots[0].prev, 5);
  EXPECT_EQ(ctx.slots[3].prev, none);
  // The unknown day is never active and has no preference rank.
  EXPECT_EQ(ctx.day_rank[7], -1);
}

TEST(Context, AFixedSlotAfterTheLastPeriodLinksToIt) {
  StorePlan plan;
  plan.assignments = {{.id = "a", .fixed = {{"tue", 7}}}};
  const StoreRecords store = testing::read(testing::store_json(plan));
  const Context ctx = build_context(store);
  const int32_t extra = slot_of(ctx, "tue", 7);
  // Five default days of six periods take indices 0 to 29, so the first extra slot is 30.
  EXPECT_EQ(extra, 30);
  EXPECT_EQ(ctx.slots[static_cast<size_t>(extra)].prev, slot_of(ctx, "tue", 6));
  EXPECT_EQ(ctx.slots[static_cast<size_t>(slot_of(ctx, "tue", 6))].next, extra);
}

TEST(Context, DaysAreNotConfusedBySlotKeyText) {
  // "mon-" period 12 and "mon" period -12 would share the text mon--12.
  StorePlan plan;
  plan.assignments = {{.id = "a", .fixed = {{"mon-", 12}, {"mon", -12}}}};
  const StoreRecords store = testing::read(testing::store_json(plan));
  const Context ctx = build_context(store);
  // If the two days were merged through their joined text, both entries would hold the same slot
  // index.
  EXPECT_NE(ctx.lessons[0].fixed_slots[0], ctx.lessons[0].fixed_slots[1]);
}

TEST(Context, ConsecutiveLimitIsTheStrictestTeachers) {
  const Ordered teachers = Ordered::parse(R"([
    {"id":"t2","maxConsecutiveLessons":2}, {"id":"t4","maxConsecutiveLessons":4},
    {"id":"t5","maxConsecutiveLessons":1}, {"id":"t5","maxConsecutiveLessons":5},
    {"id":"tn","maxConsecutiveLessons":null}, {"id":"t0","maxConsecutiveLessons":0}])");
  // A teacher with a null limit or no record counts as 3, which also applies to a lesson without
  // teachers. That default takes part in the minimum: t4 with an unknown teacher gives min(4, 3) =
  // 3, while t4 alone keeps 4. Zero is a real limit and is not replaced by the default.
  struct Case {
    std::vector<std::string> teachers;
    double limit;
  } cases[] = {
      {{}, 3}, {{"tn"}, 3}, {{"unknown"}, 3}, {{"t2", "t4"}, 2}, {{"t4"}, 4},
      {{"t4", "unknown"}, 3}, {{"t5"}, 5},  // the later record of t5 counts
      {{"t0", "t4"}, 0},
  };
  for (const Case& c : cases) {
    StorePlan plan;
    plan.teachers = teachers;
    plan.assignments = {{.id = "a", .teachers = c.teachers}};
    const StoreRecords store = testing::read(testing::store_json(plan));
  const Context ctx = build_context(store);
    EXPECT_EQ(ctx.lessons[0].consecutive_limit, c.limit) << testing::assignment_json(plan.assignments[0]).dump();
  }
}

TEST(Context, UnavailableSlotsBlockOnlyExistingSlots) {
  StorePlan plan;
  plan.teachers = Ordered::parse(R"([{"id":"t1","unavailableSlots":[
    {"day":"mon","period":9},{"day":"tue","period":2},{"day":"holiday","period":1},{"day":"fri","period":7}]}])");
  // Lesson a's fixed fri 7 creates the extra slot that makes t1's fri 7 entry count. Regular tue 2
  // is blocked as well, while mon 9 and holiday 1 match no slot. The total is therefore 30 + 1 =
  // 31. Row 0 is t1, despite being listed twice, and row 1 is t2, which stays free.
  plan.assignments = {{.id = "a", .teachers = {"t1", "t1"}, .fixed = {{"fri", 7}}}, {.id = "b", .teachers = {"t2"}}};
  const StoreRecords store = testing::read(testing::store_json(plan));
  const Context ctx = build_context(store);
  std::vector<int32_t> blocked;
  for (int32_t s = 0; s < ctx.slot_count(); ++s) {
    if (ctx.teacher_blocked[ctx.at(0, s)] != 0) blocked.push_back(s);
    EXPECT_EQ(ctx.teacher_blocked[ctx.at(1, s)], 0);
  }
  EXPECT_EQ(blocked, (std::vector<int32_t>{slot_of(ctx, "tue", 2), slot_of(ctx, "fri", 7)}));
  EXPECT_EQ(ctx.slot_count(), 31);  // no slot was made for mon 9 or holiday 1
}

TEST(Context, DayPreferenceStartsAtTheHashedActiveDay) {
  StorePlan plan;
  plan.periods = {6, 0, 6, 6};  // active: mon, wed, thu
  plan.assignments = {{.id = "a", .classes = {"c1", "c2"}, .teachers = {"t1"}, .subject = "s1"}};
  const StoreRecords store = testing::read(testing::store_json(plan));
  const Context ctx = build_context(store);
  // h("s1:c1,c2:t1") mod 3 picks the first preferred active day.
  const uint32_t k = hash_text("s1:c1,c2:t1").value % 3;
  const int32_t active[] = {0, 2, 3};
  // Ranks run through the active days from position k and wrap round. With k = 2, Thursday gets
  // rank 0, Monday 1 and Wednesday 2. Tuesday has no periods, so it keeps -1.
  for (uint32_t j = 0; j < 3; ++j) EXPECT_EQ(ctx.day_rank[static_cast<size_t>(active[(k + j) % 3])], static_cast<int32_t>(j));
  EXPECT_EQ(ctx.day_rank[1], -1);
}

TEST(Context, BaseOrderPutsMoreConstrainedLessonsFirst) {
  StorePlan plan;
  // Each lesson differs from "plain" in one trait, so the order shows which trait outweighs which.
  // The load of 10 on t3 puts "heavy-teacher" before "two-teachers", whose busiest teacher carries
  // 6. The two plain lessons tie and keep their store order.
  plan.assignments = {
      {.id = "plain"},
      {.id = "two-teachers", .teachers = {"t1", "t2"}},
      {.id = "avoid", .avoid = true},
      {.id = "joint", .classes = {"c1", "c2"}},
      {.id = "fixed", .fixed = {{"mon", 1}}},
      {.id = "heavy-teacher", .teachers = {"t3"}, .weekly = 10},  // t1 carries 6
      {.id = "plain-again"},
  };
  const StoreRecords store = testing::read(testing::store_json(plan));
  const Context ctx = build_context(store);
  std::vector<std::string> order;
  for (int32_t l : ctx.base_order) order.push_back(ctx.lessons[static_cast<size_t>(l)].name());
  EXPECT_EQ(order, (std::vector<std::string>{"fixed", "joint", "avoid", "heavy-teacher", "two-teachers", "plain",
                                             "plain-again"}));
}

TEST(Context, TeacherLoadsAndStoreTeachers) {
  StorePlan plan;
  plan.periods = {6, 6, 6, 6};
  plan.teachers = Ordered::parse(R"([{"id":"t2"},{"id":"idle"},{"id":"t1"}])");
  // The 3.7 periods count as 3, and the repeated t1 adds them once: 3 + 2 = 5, or 5 / 4 = 1.25 per
  // active day.
  plan.assignments = {{.id = "a", .teachers = {"t1", "t1"}, .weekly = 3.7}, {.id = "b", .teachers = {"t1", "t2"}, .weekly = 2}};
  const StoreRecords store = testing::read(testing::store_json(plan));
  const Context ctx = build_context(store);
  const int32_t t1 = ctx.teachers.find("t1"), t2 = ctx.teachers.find("t2");
  EXPECT_EQ(ctx.teacher_weekly_load[static_cast<size_t>(t1)], 5);
  EXPECT_EQ(ctx.teacher_daily_average[static_cast<size_t>(t1)], 1.25);
  EXPECT_EQ(ctx.teacher_lessons[static_cast<size_t>(t1)], (std::vector<int32_t>{0, 1}));
  // This follows the order of the store's teachers; "idle" teaches no lesson and so has no index.
  EXPECT_EQ(ctx.store_teachers, (std::vector<int32_t>{t2, none, t1}));
  EXPECT_EQ(ctx.lessons[1].heaviest_teacher_load, 5);
  EXPECT_EQ(ctx.lessons[0].teacher_count, 2);  // raw list
}

}  // namespace
}  // namespace tt::generate
