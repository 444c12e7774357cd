/*
 * Turns small JSON problems into the solver's numbered form and checks both the refusals and the
 * resulting numbers. One table test feeds faulty problems to compile and compares the whole
 * ordered message list, so it also shows where checking stops. The other tests get an Instance
 * from instance_from and read its arrays. Days, slots, resources, events and occurrences are
 * numbered from 0 in written order, periods count from 1, and -1 means none. In a bit set, bit 0
 * is the first slot or rule.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures.hpp"

namespace tt::solve {
namespace {

using testing::instance_from;
using testing::problem_from;

// Builds a JSON array of days d0, d1 and so on, all with the same number of periods. The comma
// goes before each day but the first, so a count of 0 still gives a valid "[]".
std::string days_of(int count, int periods) {
  std::string days = "[";
  for (int d = 0; d < count; ++d) {
    if (d > 0) days += ",";
    days += R"({"id":"d)";
    days += std::to_string(d);
    days += R"(","periods":)";
    days += std::to_string(periods);
    days += "}";
  }
  return days + "]";
}

// Each rule made here is wrong in itself, with an unknown kind and an unknown event. A lone
// message about the number of rules therefore proves that the limit is checked before any rule is
// read.
std::string rules_of(int count) {
  std::string rules = "[";
  for (int i = 0; i < count; ++i) {
    if (i > 0) rules += ",";
    rules += R"({"kind":"bad","first":["x"],"second":[]})";
  }
  return rules + "]";
}

// Most problems here also hold faults of a later stage. Since the full list is compared, a message
// from beyond the checkpoint fails the case just as a lost or reordered one does.
TEST(Compile, MessagesOfEachStageUpToItsCheckpoint) {
  struct Case {
    std::string name;
    std::string problem;
    std::vector<std::string> errors;
  };
  // These fragments carry no outer braces, so the cases can join them with commas and add their
  // own options and placements.
  const std::string one = R"("days":[{"id":"mon","periods":6}])";
  const std::string teacher = R"("resources":[{"id":"t","kind":"teacher"},{"id":"c","kind":"class"}])";
  // Event a has sessions 0 and 1, which makes session 2 the first index that does not exist. Event
  // p uses t but not c, so a pull-out of p may name c as a source but not t.
  const std::string lessons =
      R"("events":[{"id":"a","resources":["t","c"],"sessions":[1,2]},{"id":"p","resources":["t"],"sessions":[1]}])";
  // The day cases turn on the sum: 6 × 22 = 132 is over 128, and 2 × 4294967295 = 8589934590 is
  // reported in full, so the total cannot be held in 32 bits. The repeated day of 100 periods
  // counts once; counted twice, 200 would bring a second message. In the resources case the kind
  // "Teacher" is refused, yet x still counts as known when event a refers to it, and the repeated
  // event a is reported for its id alone.
  const Case cases[] = {
      {"six days of 22 periods", R"({"days":)" + days_of(6, 22) + R"(,"resources":[],"events":[]})",
       {"コマの数が多すぎます: 132（上限 128）"}},
      {"too many periods stops before resources",
       R"({"days":[{"id":"a","periods":4294967295},{"id":"b","periods":4294967295}],
           "resources":[{"id":"r","kind":"x"}],"events":[]})",
       {"コマの数が多すぎます: 8589934590（上限 128）"}},
      {"a repeated day is skipped and not counted",
       R"({"days":[{"id":"mon","periods":100},{"id":"mon","periods":100}],"resources":[],"events":[]})",
       {"曜日の id が重なっています: mon"}},
      {"resources and events together",
       "{" + one + R"(,"resources":[{"id":"t","kind":"teacher"},{"id":"t","kind":"class"},{"id":"x","kind":"Teacher"}],
          "events":[{"id":"a","resources":["t","nobody","x"],"sessions":[1,0,0]},{"id":"a","resources":["gone"],"sessions":[0]}],
          "placements":[{"eventId":"zzz","session":0,"day":"mon","period":1}]})",
       {"資源の id が重なっています: t", "資源の種類が teacher / class / room のどれでもありません: Teacher（x）",
        "出来事 a が、存在しない資源を指しています: nobody", "出来事 a の回の長さが 0 です", "出来事 a の回の長さが 0 です",
        "出来事の id が重なっています: a"}},
      {"movable events and placements",
       "{" + one + "," + teacher + "," + lessons + R"(,"options":{"movableEvents":["a","nope"],
          "adjacency":[{"kind":"avoid","first":["ghost"],"second":[]}]},
          "placements":[{"eventId":"zzz","session":0,"day":"mon","period":1},
                        {"eventId":"a","session":2,"day":"mon","period":1},
                        {"eventId":"a","session":1,"day":"sun","period":1},
                        {"eventId":"a","session":1,"day":"mon","period":9},
                        {"eventId":"a","session":1,"day":"mon","period":1,"fixed":true}]})",
       {"movableEvents が、存在しない出来事を指しています: nope", "配置が、存在しない出来事を指しています: zzz",
        "配置が、存在しない回を指しています: a の 2 番目", "配置が、存在しない曜日を指しています: sun（a）",
        "同じ回の配置が2つあります: a の 1 番目"}},
      {"too many adjacency rules stop at once",
       "{" + one + "," + teacher + "," + lessons + R"(,"options":{"adjacency":)" + rules_of(65) + "}}",
       {"続きの決まりが多すぎます: 65（上限 64）"}},
      {"adjacency rules before pull-outs",
       "{" + one + "," + teacher + "," + lessons + R"(,"options":{
          "adjacency":[{"kind":"Avoid","first":["a","x1"],"second":["x2"]}],
          "pullouts":[{"event":"ghost","sources":[]}]}})",
       {"続きの決まりの種類が avoid / prefer のどちらでもありません: Avoid",
        "続きの決まりが、存在しない出来事を指しています: x1", "続きの決まりが、存在しない出来事を指しています: x2"}},
      {"pull-outs",
       "{" + one + "," + teacher + "," + lessons + R"(,"options":{"pullouts":[
          {"event":"ghost","sources":[{"resource":"none","allowed":["a"]}]},
          {"event":"p","sources":[{"resource":"c","allowed":["a","x"]},{"resource":"t","allowed":[]},
                                  {"resource":"c","allowed":[]},{"resource":"q","allowed":[]}]},
          {"event":"p","sources":[{"resource":"t","allowed":[]}]}]}})",
       {"取り出しが、存在しない出来事を指しています: ghost", "取り出し ghost が、存在しない資源を指しています: none",
        "取り出し p が、存在しない出来事を指しています: x", "取り出し p の対象に、その授業自身の資源が入っています: t",
        "取り出し p の対象に、同じ資源が2回あります: c", "取り出し p が、存在しない資源を指しています: q",
        "同じ出来事の取り出しが2つあります: p", "取り出し p の対象に、その授業自身の資源が入っています: t"}},
  };
  // Placement zzz is silent while resources or events are at fault, and the rule naming ghost is
  // silent while placements are. Period 9 on a six-period day brings no message of its own. An
  // unknown or repeated pull-out event does not end its checks: its sources are still examined.
  for (const Case& c : cases) {
    EXPECT_EQ(compile(problem_from(c.problem)).errors, c.errors) << c.name;
  }
}

TEST(Compile, WeekOf128SlotsIsTheLimit) {
  // 4 × 32 gives exactly 128, the largest week accepted. Each start is the sum of the periods of
  // the days before it.
  const Instance in = instance_from(R"({"days":)" + days_of(4, 32) + R"(,"resources":[],"events":[]})");
  EXPECT_EQ(in.slot_count, 128);
  EXPECT_EQ(in.day_start, (std::vector<int32_t>{0, 32, 64, 96}));
}

TEST(Compile, DaysSlotsAndStartsWithinADay) {
  const Instance in = instance_from(R"({
    "days":[{"id":"mon","periods":3},{"id":"tue","periods":0},{"id":"wed","periods":2}],
    "resources":[],"events":[{"id":"e","resources":[],"sessions":[1,3,200]}]})");
  EXPECT_EQ(in.slot_count, 5);
  // Tuesday has no periods but keeps index 1, so it shares start 3 with Wednesday. Day indexes
  // stay in step with the written list, and slot_day goes from 0 straight to 2.
  EXPECT_EQ(in.day_start, (std::vector<int32_t>{0, 3, 3}));
  EXPECT_EQ(in.slot_day, (std::vector<int32_t>{0, 0, 0, 2, 2}));
  EXPECT_EQ(in.slot_period, (std::vector<uint32_t>{1, 2, 3, 1, 2}));
  EXPECT_EQ(in.day_index.at("tue"), 1);
  // Lengths 1 … min(200, 128) + 1.
  ASSERT_EQ(in.valid_starts.size(), 130u);
  EXPECT_EQ(in.starts_within_day(1), SlotSet::below(5));
  // Monday holds slots 0 to 2 and Wednesday slots 3 and 4, so a double lesson may start at 0, 1 or
  // 3. Slot 2 is left out although slot 3 follows it, because that pair would cross into another
  // day.
  EXPECT_EQ(in.starts_within_day(2), (SlotSet{0b01011, 0}));  // not the last period of a day
  EXPECT_EQ(in.starts_within_day(3), (SlotSet{0b00001, 0}));
  EXPECT_TRUE(in.starts_within_day(4).empty());
  // Length 200 lies past the 130 stored sets, so the lookup has to answer with an empty set
  // instead of using the length as an index.
  EXPECT_TRUE(in.starts_within_day(200).empty());
  // 1 + 3 + 200 = 204. A lesson longer than the week is still counted and raises no error at this
  // point.
  EXPECT_EQ(in.required_periods, 204);
}

TEST(Compile, ResourcesAvailabilityAndGroups) {
  const Instance in = instance_from(R"({
    "days":[{"id":"mon","periods":2},{"id":"tue","periods":0},{"id":"wed","periods":2}],
    "resources":[
      {"id":"t1","kind":"teacher","group":"g2","unavailable":[{"day":"mon","period":1},{"day":"mon","period":2},
        {"day":"xyz","period":1},{"day":"wed","period":0},{"day":"wed","period":3},{"day":"tue","period":1}]},
      {"id":"t2","kind":"teacher","group":"g1"},
      {"id":"t3","kind":"teacher","group":"g2"},
      {"id":"t4","kind":"teacher","group":"g3"},
      {"id":"c","kind":"class","group":"g1"},
      {"id":"r","kind":"room"}],
    "events":[],
    "options":{"balanceGroups":["g1","g2"]}})");
  EXPECT_EQ(in.resource_kind, (std::vector<Kind>{Kind::teacher, Kind::teacher, Kind::teacher, Kind::teacher,
                                                 Kind::school_class, Kind::room}));
  // Only Monday 1 and 2 clear bits, leaving slots 2 and 3. The unknown day and the periods outside
  // their day have no effect. Without a range check, Tuesday 1 would land on start 2 and block
  // Wednesday 1, and Wednesday 0 would block Monday 2.
  EXPECT_EQ(in.available[0], (SlotSet{0b1100, 0}));
  EXPECT_EQ(in.available[1], SlotSet::below(4));
  // Counts the days with at least one free slot: t1 has lost all of Monday, and Tuesday has no
  // slots for anyone.
  EXPECT_EQ(in.available_days, (std::vector<int32_t>{1, 2, 2, 2, 2, 2}));
  // Groups by first appearance; g3 is not balanced; classes take no group.
  EXPECT_EQ(in.group_names, (std::vector<std::string>{"g2", "g1"}));
  // Group numbers follow the teachers, not the order of balanceGroups: g2 is met first and becomes
  // 0. Class c names g1, a balanced group, and still gets -1.
  EXPECT_EQ(in.resource_group, (std::vector<int32_t>{0, 1, 0, -1, -1, -1}));

  const Instance all = instance_from(R"({"days":[],"events":[],
    "resources":[{"id":"t","kind":"teacher","group":"g3"}]})");
  // With no balanceGroups option every teacher group takes part, so g3 has a number here although
  // it was left out above.
  EXPECT_EQ(all.resource_group, (std::vector<int32_t>{0}));
}

TEST(Compile, EventsOccurrencesAndSubjects) {
  const Instance in = instance_from(R"({"days":[{"id":"mon","periods":4}],
    "resources":[{"id":"t","kind":"teacher"},{"id":"c","kind":"class"}],
    "events":[{"id":"a","subject":"math","resources":["t","c","t"],"sessions":[2,1],"allowSameDay":true},
              {"id":"b","resources":["c"],"sessions":[1]},
              {"id":"m","subject":"math","resources":[],"sessions":[]},
              {"id":"x","subject":"e:b","resources":[],"sessions":[3]}]})");
  // The second t of event a is dropped, so a resource occurs once per event. The range is copied
  // into a vector to be compared.
  EXPECT_EQ(std::vector<int32_t>(in.event_resources(0).begin(), in.event_resources(0).end()),
            (std::vector<int32_t>{0, 1}));
  EXPECT_TRUE(in.event_resources(2).empty());
  // Events a and m share the number of "math". Event b has no subject and gets a number of its
  // own, so lessons without a subject are not treated as the same one.
  EXPECT_EQ(in.event_subject, (std::vector<int32_t>{0, 1, 0, 2}));  // "s:e:b" is not "e:b"
  EXPECT_EQ(in.allow_same_day, (std::vector<uint8_t>{1, 0, 0, 0}));
  // Sessions are laid out in one flat list, event after event. Event m has none and leaves no gap,
  // so the only occurrence of event 3 is number 3.
  EXPECT_EQ(in.occ_event, (std::vector<int32_t>{0, 0, 1, 3}));
  EXPECT_EQ(in.occ_session, (std::vector<int32_t>{0, 1, 0, 0}));
  EXPECT_EQ(in.occ_length, (std::vector<uint32_t>{2, 1, 1, 3}));
  EXPECT_EQ(in.event_occurrences(0).size(), 2u);
  EXPECT_TRUE(in.event_occurrences(2).empty());
  EXPECT_EQ(*in.event_occurrences(3).begin(), 3);
  EXPECT_EQ(in.required_periods, 7);
}

TEST(Compile, PlacementsFixedKeptAndDropped) {
  // The text stops before its closing brace so that options can be added. Occurrences 0 to 4 are
  // the double sessions of d, 5 and 6 the single sessions of s.
  const std::string lessons = R"({"days":[{"id":"mon","periods":6},{"id":"sat","periods":0}],
    "resources":[],
    "events":[{"id":"d","resources":[],"sessions":[2,2,2,2,2]},{"id":"s","resources":[],"sessions":[1,1]}],
    "placements":[
      {"eventId":"d","session":0,"day":"mon","period":6,"fixed":true},
      {"eventId":"d","session":1,"day":"mon","period":6},
      {"eventId":"d","session":2,"day":"mon","period":5,"fixed":true},
      {"eventId":"d","session":3,"day":"sat","period":1,"fixed":true},
      {"eventId":"d","session":4,"day":"mon","period":0,"fixed":true},
      {"eventId":"s","session":1,"day":"mon","period":2},
      {"eventId":"s","session":0,"day":"mon","period":3,"fixed":false}])";
  const Instance in = instance_from(lessons + "}");
  // Only session 2 of d fits: period 5 is slot 4, and the lesson covers periods 5 and 6.
  EXPECT_EQ(in.fixed_start, (std::vector<int32_t>{-1, -1, 4, -1, -1, -1, -1}));
  // The order of the placements does not matter: session 0 of s at period 3 gives slot 2 in entry
  // 5, and session 1 at period 2 gives slot 1 in entry 6.
  EXPECT_EQ(in.initial_start, (std::vector<int32_t>{-1, -1, -1, -1, -1, 2, 1}));
  // The three dropped ones are a double lesson at the last period, one on a day without periods
  // and one at period 0. Session 1 also starts at period 6 but is not fixed, so it disappears
  // without a record.
  ASSERT_EQ(in.dropped_fixed.size(), 3u);
  EXPECT_EQ(in.dropped_fixed[0].occurrence, 0);
  EXPECT_EQ(in.dropped_fixed[0].period, 6u);
  EXPECT_EQ(in.dropped_fixed[1].occurrence, 3);
  EXPECT_EQ(in.dropped_fixed[1].day, 1);
  EXPECT_EQ(in.dropped_fixed[2].period, 0u);
  EXPECT_EQ(in.movable, (std::vector<uint8_t>{1, 1}));

  // With movableEvents = [] every placement counts as fixed.
  const Instance none = instance_from(lessons + R"(,"options":{"movableEvents":[]}})");
  // The two placements of s move from initial_start to fixed_start, because an event that may not
  // move has to stay where it was placed.
  EXPECT_EQ(none.fixed_start, (std::vector<int32_t>{-1, -1, 4, -1, -1, 2, 1}));
  EXPECT_EQ(none.initial_start, std::vector<int32_t>(7, -1));
  EXPECT_EQ(none.dropped_fixed.size(), 4u);  // the non-fixed double at period 6 now as well
  EXPECT_EQ(none.movable, (std::vector<uint8_t>{0, 0}));

  const Instance only_s = instance_from(lessons + R"(,"options":{"movableEvents":["s"]}})");
  EXPECT_EQ(only_s.movable, (std::vector<uint8_t>{0, 1}));
  // The list names s, so its placement remains a starting point and not a fixed one.
  EXPECT_EQ(only_s.initial_start[5], 2);
}

TEST(Compile, OptionsAndAdjacencyRules) {
  const Instance in = instance_from(R"({"days":[{"id":"mon","periods":6}],"resources":[],
    "events":[{"id":"a","resources":[],"sessions":[1]},{"id":"b","resources":[],"sessions":[1]},
              {"id":"c","resources":[],"sessions":[1]}],
    "options":{"lunchAfter":4,"maxConsecutive":3,"weights":{"sameDay":9},"adjacency":[
      {"kind":"avoid","first":["a"],"second":["b"]},
      {"kind":"prefer","first":["b","a"],"second":["c"],"ordered":false},
      {"kind":"avoid","first":["c"],"second":["c"],"ordered":true}]}})");
  EXPECT_EQ(in.lunch, std::optional<uint32_t>(4));
  EXPECT_EQ(in.max_consecutive, 3u);
  EXPECT_EQ(in.weights[Term::same_day], 9);
  EXPECT_EQ(in.rule_count, 3);
  // Bit i stands for rule i in written order. Rules 0 and 2 are avoid, which gives 0b101, and rule
  // 1 is prefer.
  EXPECT_EQ(in.avoid_rules, 0b101u);
  EXPECT_EQ(in.prefer_rules, 0b010u);
  // Only the rule with "ordered":false is marked. Rule 0 leaves the member out and counts as
  // ordered.
  EXPECT_EQ(in.unordered_rules, 0b010u);
  // One mask per event: a is first in rules 0 and 1, b in rule 1, c in rule 2. The unordered rule
  // is not mirrored here, since c has no bit 1.
  EXPECT_EQ(in.first_rules, (std::vector<RuleSet>{0b011, 0b010, 0b100}));
  EXPECT_EQ(in.second_rules, (std::vector<RuleSet>{0b000, 0b001, 0b110}));

  const Instance plain = instance_from(R"({"days":[],"resources":[],"events":[]})");
  EXPECT_FALSE(plain.lunch.has_value());
  EXPECT_EQ(plain.rule_count, 0);
}

TEST(Compile, PullsAndTheLessonsTheyBlock) {
  const Instance in = instance_from(R"({"days":[{"id":"mon","periods":6}],
    "resources":[{"id":"c1","kind":"class"},{"id":"c2","kind":"class"},{"id":"t","kind":"teacher"}],
    "events":[{"id":"p","resources":["t"],"sessions":[1]},
              {"id":"miss","resources":["c1"],"sessions":[1]},
              {"id":"keep","resources":["c1","c2"],"sessions":[1]},
              {"id":"other","resources":["t"],"sessions":[1]},
              {"id":"q","resources":[],"sessions":[1]}],
    "options":{"pullouts":[
      {"event":"p","sources":[{"resource":"c1","allowed":["miss"]},{"resource":"c2","allowed":["keep"]}]},
      {"event":"q","sources":[{"resource":"c2","allowed":[]}]}]}})");
  ASSERT_EQ(in.pulls.size(), 2u);
  EXPECT_EQ(in.pulls[0].event, 0);
  ASSERT_EQ(in.pulls[0].sources.size(), 2u);
  EXPECT_EQ(in.pulls[0].sources[0].resource, 0);
  // One flag per event of the problem, not per listed name: only miss, event 1, is allowed.
  EXPECT_EQ(in.pulls[0].sources[0].allowed, (std::vector<uint8_t>{0, 1, 0, 0, 0}));
  // Maps an event to its place in pulls. Event q is number 4 but owns pull 1, and events without a
  // pull hold -1.
  EXPECT_EQ(in.pull_of_event, (std::vector<int32_t>{0, -1, -1, -1, 1}));
  auto blocking = [&](int32_t e) {
    return std::vector<int32_t>(in.blocking_pulls(e).begin(), in.blocking_pulls(e).end());
  };
  // keep uses c1 (not allowed by source c1 of p) and c2 (not allowed by q).
  EXPECT_EQ(blocking(0), std::vector<int32_t>{});
  EXPECT_EQ(blocking(1), std::vector<int32_t>{});
  // One source that does not allow the lesson is enough to block it, even if another source of the
  // same pull does. The result holds pull numbers, not event numbers.
  EXPECT_EQ(blocking(2), (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(blocking(3), std::vector<int32_t>{});
  EXPECT_EQ(blocking(4), std::vector<int32_t>{});
}

}  // namespace
}  // namespace tt::solve
