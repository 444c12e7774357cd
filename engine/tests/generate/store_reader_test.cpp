/*
 * Alters a readable store and checks what read_store makes of it: the exact fault text, or the
 * converted records. valid_store builds a new store before a change is applied, so a change cannot
 * leak into the next case. The tests cover which members are required, how loosely typed values
 * turn into counts and flags, and the limit on periods per day. The "$" passed to read_store is
 * the root that paths in the messages start from.
 */
#include <gtest/gtest.h>

#include <functional>

#include "generate/store.hpp"
#include "helpers.hpp"

namespace tt::generate {
namespace {

using json::Ordered;
using testing::AssignmentPlan;
using testing::StorePlan;

// Supplies the nested members the cases reach into, a fixed slot and an unavailable slot. Without
// them, operator[] on a mutable store would create the missing parts instead of altering existing
// ones.
Ordered valid_store() {
  StorePlan plan;
  plan.assignments = {AssignmentPlan{.id = "a1", .fixed = {{"mon", 1}}}};
  Ordered store = testing::store_json(plan);
  store["teachers"][0]["unavailableSlots"] = Ordered::array();
  store["teachers"][0]["unavailableSlots"].push_back(Ordered::parse(R"({"day":"tue","period":2})"));
  return store;
}

// Returns a reference into s, so a change through it lands in the store itself and it must not
// outlive s.
Ordered& first_fixed(Ordered& s) { return s["assignments"][0]["fixedSlots"][0]; }

// Whole-number faults quote the value instead of a path. 9007199254740992 is 2^53, one beyond the
// magnitude the next test accepts, and is refused although it has no fraction.
TEST(StoreReader, NamesTheFirstFaultByPath) {
  struct Case {
    std::function<void(Ordered&)> change;
    const char* error;
  } cases[] = {
      {[](Ordered& s) { s = Ordered::array(); }, "型が正しくありません: $（オブジェクトが必要です）"},
      {[](Ordered& s) { s.erase("settings"); }, "必須の項目がありません: $.settings"},
      {[](Ordered& s) { s["settings"] = "x"; }, "型が正しくありません: $.settings（オブジェクトが必要です）"},
      {[](Ordered& s) { s["settings"].erase("periodsPerDay"); }, "必須の項目がありません: $.settings.periodsPerDay"},
      {[](Ordered& s) { s["settings"]["generationOptions"] = nullptr; },
       "型が正しくありません: $.settings.generationOptions（オブジェクトが必要です）"},
      {[](Ordered& s) { s.erase("teachers"); }, "必須の項目がありません: $.teachers"},
      {[](Ordered& s) { s["teachers"][1]["id"] = 2; }, "型が正しくありません: $.teachers[1].id（文字列が必要です）"},
      {[](Ordered& s) { s["teachers"][0]["unavailableSlots"] = nullptr; },
       "型が正しくありません: $.teachers[0].unavailableSlots（リストが必要です）"},
      {[](Ordered& s) { s["teachers"][0]["unavailableSlots"][0]["period"] = 1.5; }, "時限が整数ではありません: 1.5"},
      {[](Ordered& s) { s["teachers"][0]["maxConsecutiveLessons"] = "3"; },
       "型が正しくありません: $.teachers[0].maxConsecutiveLessons（数値か null が必要です）"},
      {[](Ordered& s) { s["rooms"][0] = "r1"; }, "型が正しくありません: $.rooms[0]（オブジェクトが必要です）"},
      {[](Ordered& s) { s["assignments"] = Ordered::object(); }, "型が正しくありません: $.assignments（リストが必要です）"},
      {[](Ordered& s) { s["assignments"][0].erase("roomId"); }, "必須の項目がありません: $.assignments[0].roomId"},
      {[](Ordered& s) { s["assignments"][0]["classIds"][0] = nullptr; },
       "型が正しくありません: $.assignments[0].classIds[0]（文字列が必要です）"},
      {[](Ordered& s) { s["assignments"][0].erase("fixedSlots"); }, "必須の項目がありません: $.assignments[0].fixedSlots"},
      {[](Ordered& s) { first_fixed(s).erase("day"); }, "必須の項目がありません: $.assignments[0].fixedSlots[0].day"},
      {[](Ordered& s) { first_fixed(s)["period"] = "1"; },
       "型が正しくありません: $.assignments[0].fixedSlots[0].period（数値が必要です）"},
      {[](Ordered& s) { first_fixed(s)["period"] = 2.5; }, "時限が整数ではありません: 2.5"},
      {[](Ordered& s) { first_fixed(s)["period"] = 9007199254740992.0; }, "時限が整数ではありません: 9007199254740992"},
      {[](Ordered& s) { first_fixed(s)["period"] = 1e21; }, "時限が整数ではありません: 1e+21"},
      {[](Ordered& s) { s["assignments"][0]["weeklyPeriods"] = "2"; },
       "型が正しくありません: $.assignments[0].weeklyPeriods（数値か null が必要です）"},
      // Reading order: an earlier member's fault wins over a later one.
      {[](Ordered& s) {
         // Both members are broken and the rooms fault is expected, so rooms are read before
         // assignments.
         s["assignments"][0]["id"] = 1;
         s["rooms"] = nullptr;
       },
       "型が正しくありません: $.rooms（リストが必要です）"},
  };
  for (const Case& c : cases) {
    Ordered store = valid_store();
    c.change(store);
    EXPECT_EQ(read_store(store, "$").error, c.error);
  }
}

// Absent and null are not interchangeable for all members: unavailableSlots may be absent, while
// null is a fault in the test above. A fixed period of -9007199254740991 passes, since reading
// checks for a whole number and not for a period the day has.
TEST(StoreReader, AcceptsOptionalMembersAbsentOrNull) {
  std::function<void(Ordered&)> changes[] = {
      [](Ordered& s) { s["assignments"][0]["weeklyPeriods"] = nullptr; },
      [](Ordered& s) { s["assignments"][0].erase("weeklyPeriods"); },
      [](Ordered& s) { s["assignments"][0].erase("avoidSameDay"); },
      [](Ordered& s) { s["teachers"][0]["maxConsecutiveLessons"] = nullptr; },
      [](Ordered& s) { s["teachers"][0].erase("unavailableSlots"); },
      [](Ordered& s) { s["settings"]["generationOptions"].erase("balanceWeeklyLoad"); },
      [](Ordered& s) { first_fixed(s)["period"] = -9007199254740991; },
      [](Ordered& s) { first_fixed(s)["period"] = 4.0; },
  };
  for (const auto& change : changes) {
    Ordered store = valid_store();
    change(store);
    EXPECT_TRUE(read_store(store, "$").ok()) << read_store(store, "$").error;
  }
}

// Fractions are cut off and negatives become 0, so 5.9 gives 5 and -1 gives 0. Text is trimmed,
// including the U+3000 space, and read as a decimal number: ".5e1" is 5. Other text, such as "1 2"
// or "0x10", gives 0, as do lists and objects; true gives 1.
TEST(StoreReader, ConvertsPeriodsPerDayValues) {
  struct Case {
    const char* periods;  // JSON object
    // Monday to Sunday; days left out count 0, and names outside the week, such as holiday, are
    // ignored.
    std::array<int64_t, 7> counts;
  } cases[] = {
      {R"({"mon":"5","tue":5.9,"wed":-1,"thu":null})", {5, 5, 0, 0, 0, 0, 0}},
      {R"({"mon":" 7 ","tue":"\u3000 4\n","wed":"+2","thu":".5e1","fri":"5.","sat":"3.9e0"})", {7, 4, 2, 5, 5, 3, 0}},
      {R"({"mon":"0x10","tue":"Infinity","wed":"","thu":"1 2","fri":[5],"sat":{"n":1},"sun":"e5"})", {0, 0, 0, 0, 0, 0, 0}},
      {R"({"mon":true,"tue":false,"sun":1000,"holiday":4})", {1, 0, 0, 0, 0, 0, 1000}},
  };
  for (const Case& c : cases) {
    Ordered store = valid_store();
    store["settings"]["periodsPerDay"] = Ordered::parse(c.periods);
    ReadResult<StoreRecords> r = read_store(store, "$");
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.value.periods_per_day, c.counts) << c.periods;
  }
}

// The limit applies after conversion: "1e3" is exactly 1000 and passes, so wed is named with
// 10000. 1e300 is reported as 2147483647, the largest signed 32-bit value.
TEST(StoreReader, RefusesDaysWithMoreThanAThousandPeriods) {
  struct Case {
    const char* periods;
    const char* error;
  } cases[] = {
      {R"({"tue":1001})", "1日の時限数が多すぎます（1000 まで）: tue 1001"},
      {R"({"mon":"1e3","wed":"1e4"})", "1日の時限数が多すぎます（1000 まで）: wed 10000"},
      {R"({"fri":1e300})", "1日の時限数が多すぎます（1000 まで）: fri 2147483647"},
  };
  for (const Case& c : cases) {
    Ordered store = valid_store();
    store["settings"]["periodsPerDay"] = Ordered::parse(c.periods);
    EXPECT_EQ(read_store(store, "$").error, c.error);
  }
}

// Follows JavaScript truthiness: the text "0" and empty lists and objects are true, while 0, null
// and empty text are false.
TEST(StoreReader, TakesFlagsByTruthiness) {
  struct Case {
    const char* value;
    bool truthy;
  } cases[] = {{"null", false}, {"false", false}, {"0", false}, {"0.0", false}, {"\"\"", false},
               {"true", true},   {"-1", true},     {"0.5", true}, {"\"0\"", true}, {"[]", true}, {"{}", true}};
  for (const Case& c : cases) {
    Ordered store = valid_store();
    store["settings"]["generationOptions"]["balanceWeeklyLoad"] = Ordered::parse(c.value);
    store["assignments"][0]["avoidSameDay"] = Ordered::parse(c.value);
    const StoreRecords r = testing::read(store);
    EXPECT_EQ(r.balance_weekly_load, c.truthy) << c.value;
    EXPECT_EQ(r.assignments[0].avoid_same_day, c.truthy) << c.value;
  }
}

}  // namespace
}  // namespace tt::generate
