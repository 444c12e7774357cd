// tt_solve: the generator, the driver's edge cases, and every result checked
// independently (placement check, tt_solve_score of the result).
#include <gtest/gtest.h>

#include <string>

#include "fixtures.hpp"
#include "json/json.hpp"
#include "random_problem.hpp"
#include "solve/random.hpp"
#include "solve/search.hpp"
#include "solve/solver.hpp"

namespace tt::solve {
namespace {

using json::Ordered;
using testing::problem_from;

// The check is an EXPECT because a function that returns a value cannot use ASSERT; after a parse
// failure the caller goes on with whatever p.value holds.
Ordered parsed(const std::string& text) {
  json::Parsed p = json::parse(text);
  EXPECT_TRUE(p.ok()) << p.error;
  return p.value;
}

Ordered solved(const std::string& problem) { return parsed(solve_operation(problem)); }

// The text of a value with its members sorted, to compare records written in
// different member orders.
std::string sorted_text(const Ordered& value) { return json::dump(json::Sorted::parse(json::dump(value))); }

TEST(Random, SeedingFollowsSplitMix64AndAvoidsTheZeroState) {
  EXPECT_EQ(Random(0).state(), 0xE220A8397B1DCDAFu);  // SplitMix64's first output for 0
  // This seed plus SplitMix64's increment wraps to 0, and its mixing steps turn 0 into 0, so the
  // state would be zero without the replacement.
  EXPECT_EQ(Random(0 - 0x9E3779B97F4A7C15u).state(), Random::zero_replacement);
  Random a(7), b(7);
  for (int i = 0; i < 100; ++i) {
    // The bound runs from 1 to 13, which includes the case n = 1 where 0 is the only legal draw.
    const uint64_t n = 1 + i % 13;
    const uint64_t x = a.below(n);
    EXPECT_LT(x, n);
    EXPECT_EQ(x, b.below(n));
  }
}

TEST(Random, ElementDrawsEverySlotOfASet) {
  SlotSet set;
  for (int s : {3, 64, 100, 127}) set.set(s);
  Random rng(3);
  SlotSet seen;
  // The seed is fixed, so the outcome is repeatable. With four members, 200 draws leave
  // practically no chance of missing one if the drawing is even.
  for (int i = 0; i < 200; ++i) {
    const int s = rng.element(set);
    EXPECT_TRUE(set.test(s));
    seen.set(s);
  }
  EXPECT_EQ(seen, set);
}

TEST(Improve, HistoryLength) {
  struct Case {
    uint64_t steps, requested, expected;
  };
  // A request of 0 lets the length follow the step count: 10000 steps give 20, 200000 give 100,
  // and both 1000000 and 3000000 give 300. A request other than 0 is taken as it is, here 7.
  for (const Case& c : {Case{10000, 0, 20}, Case{1000000, 0, 300}, Case{200000, 0, 100}, Case{3000000, 0, 300},
                        Case{200000, 7, 7}}) {
    EXPECT_EQ(history_length(c.steps, c.requested), c.expected) << c.steps << " " << c.requested;
  }
}

// Two classes and two teachers over two days of three periods.
const char* const small = R"({
  "days":[{"id":"mon","periods":3},{"id":"tue","periods":3}],
  "resources":[{"id":"t1","kind":"teacher"},{"id":"t2","kind":"teacher"},
               {"id":"c1","kind":"class"},{"id":"c2","kind":"class"}],
  "events":[{"id":"math1","subject":"math","resources":["t1","c1"],"sessions":[1,1,1]},
            {"id":"math2","subject":"math","resources":["t1","c2"],"sessions":[2]},
            {"id":"eng1","subject":"eng","resources":["t2","c1"],"sessions":[2,1]},
            {"id":"eng2","subject":"eng","resources":["t2","c2"],"sessions":[1,1,1]}],
  "options":{"improveSteps":OPTIONS}})";

std::string small_with(const std::string& steps) {
  std::string text = small;
  // The search is case-sensitive, so it finds the upper-case marker and not the "options" key. The
  // inserted text may carry more members after the number, as in 300,"historyLength":300, because
  // it lands inside the options object.
  text.replace(text.find("OPTIONS"), 7, steps);
  return text;
}

TEST(Solve, SameProblemAndSeedGiveTheSameBytes) {
  for (uint64_t seed : {1, 2, 9}) {
    const std::string problem = testing::random_problem(seed);
    EXPECT_EQ(solve_operation(problem), solve_operation(problem)) << seed;
  }
}

TEST(Solve, SmallProblemIsSolvedCompletely) {
  const Ordered r = solved(small_with("3000"));
  EXPECT_EQ(r["ok"], true);
  EXPECT_EQ(r["unplacedPeriods"], 0);
  // The session lengths add up to 3 + 2 + 3 + 3 = 11 periods, and there are 3 + 1 + 2 + 3 = 9
  // sessions, one placement for each.
  EXPECT_EQ(r["placedPeriods"], 11);
  EXPECT_EQ(r["placements"].size(), 9u);
  EXPECT_TRUE(r["violations"].empty());
  EXPECT_EQ(r["stats"]["improve"]["steps"], 3000);
  EXPECT_EQ(r["stats"]["improve"]["historyLength"], 20);
  EXPECT_LE(r["stats"]["improve"]["endCost"].get<int64_t>(), r["stats"]["improve"]["startCost"].get<int64_t>());
  // The reported score must belong to the timetable that improvement ended with, not to the one it
  // started from.
  EXPECT_EQ(r["score"]["total"], r["stats"]["improve"]["endCost"]);
}

// History entries past the step count are never read: a longer history gives
// the same timetable, and one of 10^12 entries takes no memory for them.
TEST(Improve, HistoryLongerThanTheStepsChangesOnlyTheReportedLength) {
  const Ordered exact = solved(small_with(R"(300,"historyLength":300)"));
  Ordered longer = solved(small_with(R"(300,"historyLength":1000000000000)"));
  EXPECT_EQ(longer["stats"]["improve"]["historyLength"], 1000000000000u);
  // The reported length is the one field allowed to differ. Overwriting it lets the rest be
  // compared byte for byte, placements and counters included.
  longer["stats"]["improve"]["historyLength"] = 300;
  EXPECT_EQ(json::dump(longer), json::dump(exact));
}

TEST(Solve, NoImprovementStepsLeaveTheImproveCountersAtZero) {
  const Ordered r = solved(small_with("0"));
  const Ordered& improve = r["stats"]["improve"];
  // historyLength is 0 here too, although the same problem with 3000 steps reports 20: no history
  // is set up for a phase that does not run.
  for (const char* counter : {"steps", "feasibleMoves", "accepted", "improved", "historyLength"}) {
    EXPECT_EQ(improve[counter], 0) << counter;
  }
  EXPECT_EQ(improve["startCost"], improve["endCost"]);
}

TEST(Solve, SeedAtTheZeroStateIsUsable) {
  std::string text = small_with("500");
  // Inserts a seed member in front of improveSteps. The value is the one that would give Random a
  // zero state, so this runs the replacement state through a whole solve.
  text.replace(text.find("\"improveSteps\""), 0, "\"seed\":" + std::to_string(0 - 0x9E3779B97F4A7C15u) + ",");
  const Ordered r = solved(text);
  EXPECT_EQ(r["ok"], true);
  EXPECT_EQ(r["unplacedPeriods"], 0);
}

TEST(Solve, FixedOnlyProblemRunsNoPhase) {
  const Ordered r = solved(R"({
    "days":[{"id":"mon","periods":2}],
    "resources":[{"id":"t","kind":"teacher"}],
    "events":[{"id":"a","resources":["t"],"sessions":[1,1]}],
    "placements":[{"eventId":"a","session":1,"day":"mon","period":1,"fixed":true},
                  {"eventId":"a","session":0,"day":"mon","period":2,"fixed":true}]})");
  EXPECT_EQ(r["stats"]["construct"]["steps"], 0);
  EXPECT_EQ(r["stats"]["improve"]["steps"], 0);
  // The input lists session 1 before session 0, while the output is in session order. Both
  // sessions are fixed, so neither phase has anything to move.
  EXPECT_EQ(json::dump(r["placements"]),
            R"([{"eventId":"a","session":0,"day":"mon","period":2,"fixed":true},)"
            R"({"eventId":"a","session":1,"day":"mon","period":1,"fixed":true}])");
}

TEST(Solve, UnplacedSessionsAreExplained) {
  // "late" needs t and c together, but t works only on Monday and c only on
  // Tuesday; "double" has room only where a fixed lesson sits.
  const Ordered r = solved(R"({
    "days":[{"id":"mon","periods":2},{"id":"tue","periods":2}],
    "resources":[{"id":"t","kind":"teacher","unavailable":[{"day":"tue","period":1},{"day":"tue","period":2}]},
                 {"id":"c","kind":"class","unavailable":[{"day":"mon","period":1},{"day":"mon","period":2}]},
                 {"id":"u","kind":"teacher","unavailable":[{"day":"tue","period":1},{"day":"tue","period":2}]}],
    "events":[{"id":"late","resources":["t","c"],"sessions":[1]},
              {"id":"double","resources":["u"],"sessions":[2]},
              {"id":"f","resources":["u"],"sessions":[1]}],
    "placements":[{"eventId":"f","session":0,"day":"mon","period":1,"fixed":true}],
    "options":{"improveSteps":100}})");
  ASSERT_EQ(r["ok"], true);
  ASSERT_EQ(r["unplaced"].size(), 2u);
  const Ordered& late = r["unplaced"][0];
  EXPECT_EQ(late["reason"], "noPlace");
  EXPECT_EQ(late["message"], "late: 資源の使えないコマだけで、1コマ続きを置ける場所がありません");
  // Each resource has two free periods of its own, but t's lie on Monday and c's on Tuesday. The
  // intersection is empty, hence no static start even though neither resource is short of periods.
  EXPECT_EQ(late["staticStarts"], 0);
  EXPECT_EQ(json::dump(late["tightest"]), R"([{"resourceId":"t","free":2},{"resourceId":"c","free":2}])");
  const Ordered& dbl = r["unplaced"][1];
  // u can work only in Monday's two periods and the double lesson needs both. The fixed lesson f
  // holds period 1, so the place exists in principle and is lost to the fixed placement, which is
  // a different reason from noPlace.
  EXPECT_EQ(dbl["reason"], "blockedByFixed");
  EXPECT_EQ(dbl["message"], "double: 固定の配置で、2コマ続きを置ける場所がなくなっています");
  EXPECT_EQ(dbl["length"], 2);
  // Counts periods and not sessions: 1 for late and 2 for double.
  EXPECT_EQ(r["unplacedPeriods"], 3);
}

TEST(Solve, ResourceShortOfPeriodsIsResourceFull) {
  // Three periods of lessons for a teacher with two usable periods.
  const Ordered r = solved(R"({
    "days":[{"id":"mon","periods":2}],
    "resources":[{"id":"t","kind":"teacher"}],
    "events":[{"id":"a","resources":["t"],"sessions":[1,1,1]}],
    "options":{"improveSteps":50}})");
  ASSERT_EQ(r["unplaced"].size(), 1u);
  EXPECT_EQ(r["unplaced"][0]["reason"], "resourceFull");
  // Two of the three lessons fill Monday, which leaves t with 0 free periods for the third.
  EXPECT_EQ(r["unplaced"][0]["message"], "a: t の空きコマが 0 で、1コマに足りません");
  // An overload is reported by the precheck but does not stop the solve, unlike the fixed conflict
  // in RefusalsLeaveNoSearchBehind.
  EXPECT_EQ(r["precheck"][0]["kind"], "resourceOverload");
}

TEST(Solve, KeptCompleteTimetableIsNotRebuilt) {
  // A complete timetable without clashes, none of it fixed. The text starts with a comma and ends
  // with the closing brace of the whole problem because it takes the place of that brace. Its
  // members are written in the order and spacing that json::dump produces, since the checks below
  // search for dumped records in it.
  const std::string placements = R"(,"placements":[
      {"eventId":"math1","session":0,"day":"mon","period":1},{"eventId":"math1","session":1,"day":"tue","period":1},
      {"eventId":"math1","session":2,"day":"tue","period":3},{"eventId":"eng1","session":0,"day":"mon","period":2},
      {"eventId":"eng1","session":1,"day":"tue","period":2},{"eventId":"math2","session":0,"day":"mon","period":2},
      {"eventId":"eng2","session":0,"day":"mon","period":1},{"eventId":"eng2","session":1,"day":"tue","period":1},
      {"eventId":"eng2","session":2,"day":"tue","period":3}]})";
  std::string text = small_with("0");
  // The last character of the problem is its closing brace.
  text.replace(text.size() - 1, 1, placements);
  const Ordered kept = solved(text);
  EXPECT_EQ(kept["stats"]["construct"]["steps"], 0);
  EXPECT_EQ(kept["stats"]["construct"]["pushed"], 0);
  EXPECT_EQ(kept["stats"]["droppedPlacements"], 0);
  EXPECT_EQ(kept["placements"].size(), 9u);
  for (const Ordered& pl : kept["placements"]) {
    // Only the four members of the input record are rebuilt, so any further member of the output
    // does not spoil the text search. A hit means that the session still has its input day and
    // period.
    EXPECT_NE(text.find(json::dump(Ordered{{"eventId", pl["eventId"]}, {"session", pl["session"]},
                                           {"day", pl["day"]}, {"period", pl["period"]}})),
              std::string::npos)
        << json::dump(pl);
  }

  // With a weight on moving, the moved term counts the sessions improvement
  // left away from their input position.
  std::string weighted = text;
  // 16 is the length of "improveSteps":0 with its quotes. The placements stay as they were, so
  // text still holds the positions to compare with.
  weighted.replace(weighted.find("\"improveSteps\":0"), 16, R"("improveSteps":2000,"weights":{"moved":7})");
  const Ordered r = solved(weighted);
  int64_t moved = 0;
  for (const Ordered& pl : r["placements"]) {
    const std::string at = json::dump(Ordered{{"eventId", pl["eventId"]}, {"session", pl["session"]},
                                              {"day", pl["day"]}, {"period", pl["period"]}});
    // A record that is not found in the input text is a session that changed its day or period.
    moved += text.find(at) == std::string::npos ? 1 : 0;
  }
  EXPECT_EQ(r["score"]["items"]["moved"]["count"], moved);
  // Each moved session costs the weight of 7, so the cost can be worked out from the count.
  EXPECT_EQ(r["score"]["items"]["moved"]["cost"], moved * 7);
}

TEST(Solve, RefusalsLeaveNoSearchBehind) {
  // Two fixed lessons of one teacher in one period: a fatal precheck issue,
  // although the other lesson could be placed.
  const Ordered fatal = solved(R"({
    "days":[{"id":"mon","periods":3}],
    "resources":[{"id":"t","kind":"teacher"},{"id":"u","kind":"teacher"}],
    "events":[{"id":"a","resources":["t"],"sessions":[1]},{"id":"b","resources":["t"],"sessions":[1]},
              {"id":"free","resources":["u"],"sessions":[1]}],
    "placements":[{"eventId":"a","session":0,"day":"mon","period":1,"fixed":true},
                  {"eventId":"b","session":0,"day":"mon","period":1,"fixed":true}]})");
  EXPECT_EQ(fatal["ok"], false);
  EXPECT_TRUE(fatal["placements"].empty());
  EXPECT_EQ(fatal["precheck"][0]["kind"], "fixedConflict");
  // A refused problem has no score and no stats at all, rather than zeros. A caller has to look at
  // ok before reading them.
  EXPECT_FALSE(fatal.contains("score"));
  EXPECT_FALSE(fatal.contains("stats"));
  // The three lessons ask for three periods, yet a refusal reports 0.
  EXPECT_EQ(fatal["requiredPeriods"], 0);

  // Two days with the same id make the input itself invalid. That shows up in errors, with
  // precheck left empty, whereas the conflict above is a precheck issue.
  const Ordered errors = solved(R"({"days":[{"id":"mon","periods":1},{"id":"mon","periods":1}],
                                    "resources":[],"events":[]})");
  EXPECT_EQ(json::dump(errors),
            R"({"ok":false,"errors":["曜日の id が重なっています: mon"],"precheck":[],"placements":[],)"
            R"("unplaced":[],"requiredPeriods":0,"placedPeriods":0,"unplacedPeriods":0,"violations":[]})");

  // Calling rfind with position 0 tests for a prefix only. The parser's own message after the
  // colon is left open.
  EXPECT_EQ(solve_operation("{").rfind(R"({"error":"問題を読めません: )", 0), 0u);
}

// The result passes the placement check and its score is what tt_solve_score
// says of the problem with the result's placements.
void expect_independently_sound(const std::string& problem_text) {
  const Ordered r = solved(problem_text);
  ASSERT_EQ(r["ok"], true) << problem_text;
  Ordered with_result = parsed(problem_text);
  // Replaces the input's placements, proposed ones included, so that the check and the score see
  // only what the solver returned.
  with_result["placements"] = r["placements"];
  const Problem problem = problem_from(json::dump(with_result));
  const Compiled compiled = compile(problem);
  ASSERT_TRUE(compiled.ok());
  const std::vector<Placement>& placements = problem.placements;
  const CheckResult checked = check(compiled.instance, problem, placements);
  EXPECT_TRUE(checked.violations.empty()) << json::dump(r["placements"]);
  // The check counts unplaced periods from the placements alone, which makes it a second source
  // for the number the solver reports.
  EXPECT_EQ(checked.unplaced_periods, r["unplacedPeriods"].get<int64_t>());

  const Ordered score = parsed(score_operation(json::dump(with_result)));
  EXPECT_EQ(sorted_text(score["score"]), sorted_text(r["score"]));
  EXPECT_EQ(score["unplacedPeriods"], r["unplacedPeriods"]);
  // Each session ends up in exactly one of the two lists. A session lost or reported twice would
  // upset the sum.
  EXPECT_EQ(r["placements"].size() + r["unplaced"].size(),
            static_cast<size_t>(compiled.instance.occurrence_count()));
}

TEST(Solve, EveryResultPassesAnIndependentCheck) {
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    // The helper's own failure messages do not all name the problem, so the trace adds the seed to
    // each of them.
    SCOPED_TRACE(seed);
    expect_independently_sound(testing::random_problem(seed));
  }
}

TEST(Solve, ResultWithAStringThatIsNotUtf8IsRefusedByTheWriter) {
  Problem problem = problem_from(small_with("10"));
  // The byte 0xff cannot occur in UTF-8. It is put into the Problem after parsing, so it reaches
  // the writer without passing through the JSON reader.
  problem.events[0].id = "math\xff";
  // The writer answers with an error object in place of the whole result instead of letting an
  // exception out.
  EXPECT_EQ(write_solve_result(solve(problem)),
            R"({"error":"結果を書き出せません: 文字列が UTF-8 として正しくありません","ok":false})");
}

}  // namespace
}  // namespace tt::solve
