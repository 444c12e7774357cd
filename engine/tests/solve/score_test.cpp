/*
 * Scores small timetables, each built so that its counts can be worked out by hand, and compares
 * the answer with them. `at`, `days` and `problem` assemble the JSON text, `score` sends it
 * through `score_operation` and parses the reply, and `counts_of` reduces that to one count per
 * term. The table test covers terms one situation at a time; a further test fixes a complete
 * answer with costs, total and violations. The remaining tests check input errors, hold the term
 * list against a shared fixture, and call `imbalance` and `event_metrics` directly.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../shared_fixtures.hpp"
#include "fixtures.hpp"
#include "json/json.hpp"
#include "solve/solver.hpp"

namespace tt::solve {
namespace {

using json::Ordered;
using testing::instance_from;

// A placement as JSON.
std::string at(const std::string& event, int session, const std::string& day, int period) {
  // Ids are pasted in without escaping, so they must not contain quotes or backslashes. There is
  // no `fixed` member here; a test that needs a fixed placement writes its JSON out.
  return R"({"eventId":")" + event + R"(","session":)" + std::to_string(session) + R"(,"day":")" + day +
         R"(","period":)" + std::to_string(period) + "}";
}

// `count` days "d0", "d1", … of `periods` periods each.
std::string days(int count, int periods) {
  // `days(2, 6)` gives `[{"id":"d0","periods":6},{"id":"d1","periods":6}]`, and a count of 0 gives
  // an empty list.
  std::string out = "[";
  for (int d = 0; d < count; ++d) {
    out += d > 0 ? R"(,{"id":"d)" : R"({"id":"d)";
    out += std::to_string(d);
    out += R"(","periods":)";
    out += std::to_string(periods);
    out += "}";
  }
  return out + "]";
}

// `resources` and `events` are comma-separated objects without brackets, which are added here;
// `week` and `options` must bring their own. Placements keep the order given, which matters when
// two of them collide.
std::string problem(const std::string& week, const std::string& resources, const std::string& events,
                    const std::vector<std::string>& placements, const std::string& options = "{}") {
  std::string list;
  for (const std::string& p : placements) list += (list.empty() ? "" : ",") + p;
  return R"({"days":)" + week + R"(,"resources":[)" + resources + R"(],"events":[)" + events +
         R"(],"options":)" + options + R"(,"placements":[)" + list + "]}";
}

// A failed parse is only expected against, not asserted, because gtest's fatal assertions cannot
// be used in a function that returns a value.
Ordered score(const std::string& text) {
  json::Parsed parsed = json::parse(score_operation(text));
  EXPECT_TRUE(parsed.ok()) << parsed.error;
  return parsed.value;
}

// Every term's count from a score answer; −1 for a term not written.
std::map<std::string, int64_t> counts_of(const Ordered& answer) {
  std::map<std::string, int64_t> out;
  const Ordered& items = answer["score"]["items"];
  // The known terms drive the loop, so a missing item shows up as −1 and stays distinct from a
  // written count of 0.
  for (const TermInfo& term : terms) {
    auto item = items.find(term.name);
    out[term.name] = item == items.end() ? -1 : (*item)["count"].get<int64_t>();
  }
  return out;
}

const std::string teacher = R"({"id":"t","kind":"teacher"})";
const std::string klass = R"({"id":"c","kind":"class"})";
// `ordered` is left out, so the rule counts only A directly before B.
const std::string avoid_ab = R"({"adjacency":[{"kind":"avoid","first":["A"],"second":["B"]}]})";

// Each case lists just the counts that are not 0, and the loop below still checks every term, so a
// side effect on another term fails too. Placements are therefore chosen to keep other terms
// quiet, for example by starting a teacher's lessons in period 2 to avoid edge periods.
TEST(Score, EachTermCountsWhatItShould) {
  struct Case {
    std::string name;
    std::string problem;
    std::map<std::string, int64_t> expected;  // the terms not listed count 0
  };
  const std::string class_lessons = klass + "," + teacher;
  // These events need four periods in total: one for A, two for B and one for C. A case that
  // places only two of them therefore expects 2 unplaced.
  const std::string ab = R"({"id":"A","resources":["c"],"sessions":[1]},{"id":"B","resources":["c"],"sessions":[1,1]},
                            {"id":"C","resources":["c"],"sessions":[1]})";
  // Five separate events without a subject, so that placing them all on one day adds nothing to
  // `sameDay`.
  const std::string five_lessons =
      R"({"id":"l1","resources":["t"],"sessions":[1]},{"id":"l2","resources":["t"],"sessions":[1]},
         {"id":"l3","resources":["t"],"sessions":[1]},{"id":"l4","resources":["t"],"sessions":[1]},
         {"id":"l5","resources":["t"],"sessions":[1]})";
  // Both events need 10 periods of the same teacher. Each balance case places one of them and
  // leaves the other out, hence its 10 unplaced.
  const std::string loads = R"({"id":"x","resources":["t"],"sessions":[3,3,2,2]},{"id":"w","resources":["t"],"sessions":[4,2,2,2]})";
  // Edge periods count repeats beyond the first, separately for day starts and day ends. Three
  // first periods give 2, and a double in 5–6 plus a single in 6 give 1 more. In the availability
  // case three doubles fill two-period days, so starts and ends give 2 each, 4 together.
  // `unplaced` counts periods, not sessions: a double starting in the last period and a single in
  // period 0 make 3. In the lunch pair cases, C sits in period 1 so that the class has no hole
  // there.
  const Case cases[] = {
      {"a free first period is a class hole, not a teacher gap",
       problem(days(1, 6), class_lessons,
               R"({"id":"a","resources":["t","c"],"sessions":[1]},{"id":"b","resources":["t","c"],"sessions":[1]})",
               {at("a", 0, "d0", 2), at("b", 0, "d0", 3)}),
       {{"classHole", 1}}},
      {"a free period between lessons is both",
       problem(days(1, 6), class_lessons,
               R"({"id":"a","resources":["t","c"],"sessions":[1]},{"id":"b","resources":["t","c"],"sessions":[1]})",
               {at("a", 0, "d0", 1), at("b", 0, "d0", 4)}),
       {{"classHole", 2}, {"teacherGap", 2}}},
      {"periods 1-5 in a row with maxConsecutive 4",
       problem(days(1, 6), teacher, five_lessons,
               {at("l1", 0, "d0", 1), at("l2", 0, "d0", 2), at("l3", 0, "d0", 3), at("l4", 0, "d0", 4),
                at("l5", 0, "d0", 5)}),
       {{"teacherConsecutive", 1}}},
      {"periods 1-4 and 6",
       problem(days(1, 6), teacher, five_lessons,
               {at("l1", 0, "d0", 1), at("l2", 0, "d0", 2), at("l3", 0, "d0", 3), at("l4", 0, "d0", 4),
                at("l5", 0, "d0", 6)}),
       {{"teacherGap", 1}}},
      {"a double period counts as two periods of a run",
       problem(days(1, 6), teacher,
               R"({"id":"l1","resources":["t"],"sessions":[2]},{"id":"l2","resources":["t"],"sessions":[1]},
                  {"id":"l3","resources":["t"],"sessions":[2]})",
               {at("l1", 0, "d0", 1), at("l2", 0, "d0", 3), at("l3", 0, "d0", 4)}, R"({"maxConsecutive":3})"),
       {{"teacherConsecutive", 2}}},
      {"loads 3,3,2,2 are balanced",
       problem(days(4, 6), teacher, loads,
               {at("x", 0, "d0", 2), at("x", 1, "d1", 2), at("x", 2, "d2", 2), at("x", 3, "d3", 2)}),
       {{"unplaced", 10}}},
      {"loads 4,2,2,2 are 2 above balance",
       problem(days(4, 6), teacher, loads,
               {at("w", 0, "d0", 2), at("w", 1, "d1", 2), at("w", 2, "d2", 2), at("w", 3, "d3", 2)}),
       {{"teacherDayBalance", 2}, {"unplaced", 10}}},
      {"balance counts only the days a teacher is available",
       problem(days(5, 2), R"({"id":"t","kind":"teacher","unavailable":[{"day":"d3","period":1},{"day":"d3","period":2},
                                                                         {"day":"d4","period":1},{"day":"d4","period":2}]})",
               R"({"id":"x","resources":["t"],"sessions":[2,2,2]})",
               {at("x", 0, "d0", 1), at("x", 1, "d1", 1), at("x", 2, "d2", 1)}),
       {{"edgePeriod", 4}}},
      {"first period on two days",
       problem(days(3, 6), klass, R"({"id":"e","resources":["c"],"sessions":[1,1]})",
               {at("e", 0, "d0", 1), at("e", 1, "d1", 1)}),
       {{"edgePeriod", 1}}},
      {"first period on three days; a double and a single ending the day",
       problem(
           days(3, 6), klass,
           R"({"id":"e","resources":[],"sessions":[1,1,1]},{"id":"f","resources":[],"sessions":[2,1]})",
           {at("e", 0, "d0", 1), at("e", 1, "d1", 1), at("e", 2, "d2", 1), at("f", 0, "d0", 5), at("f", 1, "d1", 6)}),
       {{"edgePeriod", 2 + 1}}},
      {"a double across lunch",
       problem(days(1, 6), teacher, R"({"id":"e","resources":["t"],"sessions":[2]})", {at("e", 0, "d0", 4)},
               R"({"lunchAfter":4})"),
       {{"acrossLunch", 1}}},
      {"a double before lunch",
       problem(days(1, 6), teacher, R"({"id":"e","resources":["t"],"sessions":[2]})", {at("e", 0, "d0", 3)},
               R"({"lunchAfter":4})"),
       {}},
      {"ordered avoid: A then B",
       problem(days(1, 4), klass, ab, {at("A", 0, "d0", 1), at("B", 0, "d0", 2)}, avoid_ab),
       {{"adjacentAvoid", 1}, {"unplaced", 2}, {"adjacentPrefer", 0}}},
      {"ordered avoid: B then A",
       problem(days(1, 4), klass, ab, {at("B", 0, "d0", 1), at("A", 0, "d0", 2)}, avoid_ab),
       {{"unplaced", 2}, {"adjacentPrefer", 0}}},
      {"unordered avoid: B then A",
       problem(days(1, 4), klass, ab, {at("B", 0, "d0", 1), at("A", 0, "d0", 2)},
               R"({"adjacency":[{"kind":"avoid","first":["A"],"second":["B"],"ordered":false}]})"),
       {{"adjacentAvoid", 1}, {"unplaced", 2}, {"adjacentPrefer", 0}}},
      {"prefer: A once, B twice, one A-B pair",
       problem(days(2, 4), klass, ab, {at("A", 0, "d0", 1), at("B", 0, "d0", 2), at("B", 1, "d1", 1)},
               R"({"adjacency":[{"kind":"prefer","first":["A"],"second":["B"]}]})"),
       {{"unplaced", 1}, {"adjacentAvoid", 0}}},
      {"prefer: the pair in the wrong order",
       problem(days(2, 4), klass, ab, {at("B", 0, "d0", 1), at("A", 0, "d0", 2), at("B", 1, "d1", 1)},
               R"({"adjacency":[{"kind":"prefer","first":["A"],"second":["B"]}]})"),
       {{"adjacentPrefer", 1}, {"edgePeriod", 1}, {"unplaced", 1}, {"adjacentAvoid", 0}}},
      {"a pair across the lunch boundary counts for neither rule",
       problem(days(1, 4), klass, ab, {at("C", 0, "d0", 1), at("A", 0, "d0", 2), at("B", 0, "d0", 3)},
               R"({"lunchAfter":2,"adjacency":[{"kind":"avoid","first":["A"],"second":["B"]},
                                               {"kind":"prefer","first":["A"],"second":["B"]}]})"),
       {{"adjacentPrefer", 1}, {"unplaced", 1}}},
      {"the same pair without lunch",
       problem(days(1, 4), klass, ab, {at("C", 0, "d0", 1), at("A", 0, "d0", 2), at("B", 0, "d0", 3)},
               R"({"adjacency":[{"kind":"avoid","first":["A"],"second":["B"]},
                                {"kind":"prefer","first":["A"],"second":["B"]}]})"),
       {{"adjacentAvoid", 1}, {"unplaced", 1}}},
      {"two sessions of one event and three of one subject on a day",
       problem(
           days(1, 6), klass,
           R"({"id":"e","resources":["c"],"sessions":[1,1]},{"id":"m1","subject":"math","resources":["c"],"sessions":[2]},
                  {"id":"m2","subject":"math","resources":["c"],"sessions":[1,1]})",
           {at("e", 0, "d0", 1), at("e", 1, "d0", 2), at("m1", 0, "d0", 3), at("m2", 0, "d0", 5),
            at("m2", 1, "d0", 6)}),
       {{"sameDay", 1 + 2}, {"edgePeriod", 0}}},
      {"allowSameDay on either side",
       problem(days(1, 6), klass,
               R"({"id":"e","resources":["c"],"sessions":[1,1],"allowSameDay":true},
                  {"id":"m1","subject":"math","resources":["c"],"sessions":[1]},
                  {"id":"m2","subject":"math","resources":["c"],"sessions":[1],"allowSameDay":true})",
               {at("e", 0, "d0", 1), at("e", 1, "d0", 2), at("m1", 0, "d0", 3), at("m2", 0, "d0", 4)}),
       {}},
      {"colliding placements: the later occurrence holds the cell and each lesson is met once",
       problem(
           days(1, 6), klass,
           R"({"id":"m1","subject":"math","resources":["c"],"sessions":[3]},{"id":"m2","subject":"math","resources":["c"],"sessions":[1]})",
           {at("m1", 0, "d0", 1), at("m2", 0, "d0", 2)}),
       {{"sameDay", 1}}},
      {"placements that do not fit their day count as unplaced",
       problem(days(1, 6), klass, R"({"id":"e","resources":["c"],"sessions":[2,1,1]})",
               {at("e", 0, "d0", 6), at("e", 1, "d0", 0), at("e", 2, "d0", 1)}),
       {{"unplaced", 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Ordered answer = score(c.problem);
    // The type is tested first because `get<bool>` throws on another type. `ok` says that the
    // timetable was scored, not that it is valid: the colliding and ill-fitting placements above
    // also pass here.
    ASSERT_TRUE(answer["ok"].is_boolean() && answer["ok"].get<bool>()) << json::dump(answer);
    // Whether a case has rules is found by looking for the word in its JSON text, so no id or
    // label in the table may contain it.
    const bool rules = c.problem.find("adjacency") != std::string::npos;
    for (const auto& [name, count] : counts_of(answer)) {
      const bool adjacency = name == "adjacentAvoid" || name == "adjacentPrefer";
      const auto listed = c.expected.find(name);
      // The choices are tried in order. Without rules both adjacency terms must be absent, −1;
      // otherwise an unlisted term must be 0. One rule of either kind is enough for both terms to
      // be written, so an avoid rule alone still expects `adjacentPrefer` at 0.
      const int64_t expected = !rules && adjacency ? -1 : listed == c.expected.end() ? 0 : listed->second;
      EXPECT_EQ(count, expected) << name;
    }
  }
}

// The weights are picked to show that costs are plain products: a negative weight lowers the
// total, and a huge one wraps. The total is −4 − 7 + 8 + 300000 = 299997.
TEST(Score, AnswerCarriesPeriodsWeightsGroupsAndViolations) {
  // Of 6 required periods 3 are placed: the double of a and the first session of b. The second
  // session of a has no placement, and the double of b would start in the last period of d1.
  // Lessons a and b share a subject and meet in class c on d0, which gives the one `sameDay`.
  // Teacher t has loads 2, 0 against an even 1, 1, so 4 − 2 = 2 above balance, while u with 1, 0
  // adds nothing.
  const std::string text = problem(
      days(2, 3),
      R"({"id":"t","kind":"teacher","group":"g"},{"id":"u","kind":"teacher","group":"g"},{"id":"c","kind":"class"})",
      R"({"id":"a","subject":"x","resources":["t","c"],"sessions":[2,1]},
         {"id":"b","subject":"x","resources":["u","c"],"sessions":[1,2]})",
      {at("a", 0, "d0", 1), at("b", 0, "d0", 2), at("b", 1, "d1", 3)},
      R"({"weights":{"sameDay":-7,"classHole":1000,"groupDayBalance":9223372036854775807}})");
  const Ordered answer = score(text);
  // Members sorted by name, as the answer writes them. The group's loads 3, 0
  // are 4 above balance; 4 × (2^63 − 1) wraps around to −4.
  const char* expected = R"({
    "ok":true,"placedPeriods":3,"requiredPeriods":6,
    "score":{"groups":[{"excess":4,"group":"g","loads":[3,0]}],
      "items":{"acrossLunch":{"cost":0,"count":0,"weight":50},"classHole":{"cost":0,"count":0,"weight":1000},
        "edgePeriod":{"cost":0,"count":0,"weight":5},"groupDayBalance":{"cost":-4,"count":4,"weight":9223372036854775807},
        "moved":{"cost":0,"count":0,"weight":0},"sameDay":{"cost":-7,"count":1,"weight":-7},
        "teacherConsecutive":{"cost":0,"count":0,"weight":30},"teacherDayBalance":{"cost":8,"count":2,"weight":4},
        "teacherGap":{"cost":0,"count":0,"weight":0},"unplaced":{"cost":300000,"count":3,"weight":100000}},
      "total":299997},
    "unplacedPeriods":3,
    "violations":[{"day":"d0","eventId":"b","kind":"overlap","message":"資源が重なっています: c（d0 2限）a と b",
                   "period":2,"resourceId":"c","session":0},
                  {"day":"d1","eventId":"b","kind":"outOfRange","message":"時限の枠に収まりません: b（d1 3限から2コマ、その日は3限まで）",
                   "period":3,"session":1}]})";
  // Parsing and dumping the expected text removes its line breaks and indentation, so it can be
  // laid out for reading while the comparison still covers the whole answer.
  EXPECT_EQ(json::dump(answer), json::dump(json::parse(expected).value));
}

TEST(Score, FaultsOfTheInput) {
  // Input that cannot be read gives a single `error`, the reader's fault behind a fixed prefix. A
  // problem that reads well but breaks a limit gives a list, `errors`, as in the next check, where
  // 129 periods is one above the limit.
  EXPECT_EQ(score_operation(R"({"days":[],"resources":[]})"),
            R"({"error":"問題を読めません: missing field `events`","ok":false})");
  EXPECT_EQ(score_operation(R"({"days":[{"id":"d","periods":129}],"resources":[],"events":[]})"),
            R"({"errors":["コマの数が多すぎます: 129（上限 128）"],"ok":false})");
}

// The interface lists and labels the same terms: both sides read one list.
TEST(Score, TermsAreTheSharedListInReportOrder) {
  const Ordered shared = tt::testing::shared_fixture("score-terms.json");
  // The sizes must agree before the loop, which indexes both lists by the same position; a term in
  // a different place therefore fails as well.
  ASSERT_EQ(shared.size(), terms.size());
  for (size_t i = 0; i < terms.size(); ++i) {
    // A missing member falls back to an empty name or, on the next line, to −1, which is no term's
    // default weight, so it fails the comparison without an exception.
    EXPECT_EQ(shared[i].value("name", ""), terms[i].name) << i;
    EXPECT_EQ(shared[i].value("defaultWeight", int64_t{-1}), terms[i].default_weight) << terms[i].name;
  }
}

// The result is the sum of the squared loads minus the same sum for the total spread as evenly as
// whole numbers allow over `n` days.
TEST(Imbalance, IsTheSumOfSquaresAboveTheEvenestSpread) {
  struct Case {
    std::vector<int64_t> loads;
    // The number of days to spread over, which may be smaller than the number of loads when some
    // days are unavailable.
    int64_t n;
    int64_t expected;
  };
  // 6, 0, 0 over three days gives 36 − (4 + 4 + 4) = 24. The loads 2, 2, 2, 0, 0 are even over 3
  // days, but over 5 the best is 2, 1, 1, 1, 1, so 12 − 8 = 4. With no days to spread over the
  // result is 0, whatever the loads.
  const Case cases[] = {
      {{3, 3, 2, 2}, 4, 0}, {{4, 2, 2, 2}, 4, 2}, {{2, 2, 2, 0, 0}, 3, 0}, {{2, 2, 2, 0, 0}, 5, 4},
      {{5}, 1, 0},          {{1, 1}, 0, 0},       {{0, 0, 0}, 3, 0},       {{6, 0, 0}, 3, 24},
  };
  for (const Case& c : cases) EXPECT_EQ(imbalance(c.loads, c.n), c.expected) << ::testing::PrintToString(c.loads);
}

TEST(EventMetrics, MovedCountsPlacedSessionsAwayFromTheirProposedStart) {
  // The proposals are periods 2 to 5 of a single day. Starts count from 0, so they correspond to
  // starts 1, 2, 3 and 4, and −1 stands for a session that is not placed.
  const Instance in = instance_from(problem(
      days(1, 6), klass, R"({"id":"e","resources":["c"],"sessions":[1,1,1,1]})",
      {at("e", 0, "d0", 2), at("e", 1, "d0", 3), at("e", 2, "d0", 4), R"({"eventId":"e","session":3,"day":"d0","period":5,"fixed":true})"}));
  // Session 0 stays, 1 moves, 2 is unplaced, 3 is fixed (never counted).
  const std::vector<int32_t> starts = {1, 5, -1, 0};
  // Session 1 alone counts, with start 5 against a proposed 2. Session 3 also differs, 0 against
  // 4, and would make the result 2 if fixed sessions were included.
  EXPECT_EQ(event_metrics(in, 0, starts)[Term::moved], 1);
}

}  // namespace
}  // namespace tt::solve
