/*
 * Compiles a problem given as JSON, checks a separate list of placements against it, and compares
 * the violations and, in most tests, the period counts. check_text does the parsing, compiling and
 * checking, and lines flattens the violations so that a mismatch prints as readable rows.
 * Placements inside the problem say where fixed lessons belong; the ones being checked come in
 * through the second argument. Expected lists are order-sensitive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures.hpp"

namespace tt::solve {
namespace {

using testing::problem_from;

// One line per violation: kind|eventId|session|resourceId|day|period|message.
std::vector<std::string> lines(const std::vector<Violation>& violations) {
  // A violation without a resource prints "-" in that field, so an expected line with "-" states
  // that none is set.
  std::vector<std::string> out;
  for (const Violation& v : violations) {
    out.push_back(v.kind + "|" + v.event_id + "|" + std::to_string(v.session) + "|" + v.resource_id.value_or("-") +
                  "|" + v.day + "|" + std::to_string(v.period) + "|" + v.message);
  }
  return out;
}

// Checks `placements` (a JSON list) against `problem`.
CheckResult check_text(const std::string& problem_text, const std::string& placements) {
  const Problem problem = problem_from(problem_text);
  const Compiled compiled = compile(problem);
  EXPECT_TRUE(compiled.ok());
  // Wraps the list in an otherwise empty problem so that the ordinary problem reader parses it;
  // check then resolves the references against the real problem.
  const Problem list = problem_from(R"({"days":[],"resources":[],"events":[],"placements":)" + placements + "}");
  return check(compiled.instance, problem, list.placements);
}

TEST(Check, ViolationKindsAndMessages) {
  struct Case {
    const char* name;
    std::string placements;
    std::vector<std::string> violations;
    // Counted in periods, not sessions: the first row places four sessions but 5 periods, as d
    // lasts two.
    int64_t placed;
  };
  // Sessions add up to 1+1 for a, 1 for b and 2 for d, the 5 required periods. a and b share t, a
  // and d share c1, which gives the rows two ways to overlap. Session numbers start at 0, so
  // session 2 of a does not exist.
  const std::string school = R"({
    "days":[{"id":"mon","periods":6},{"id":"tue","periods":6}],
    "resources":[{"id":"t","kind":"teacher","unavailable":[{"day":"mon","period":3}]},
                 {"id":"c1","kind":"class"},{"id":"c2","kind":"class"}],
    "events":[{"id":"a","resources":["t","c1"],"sessions":[1,1]},
              {"id":"b","resources":["c2","t"],"sessions":[1]},
              {"id":"d","resources":["c1"],"sessions":[2]}]})";
  // A repeated session counts once, and one that overruns the day counts as 0: d at mon 6 would
  // need period 7, so a at mon 6 is placed without an overlap. Overlapping or unavailable
  // placements still count: d at tue 1 covers 1 and 2, a lands on 2, and all 3 periods are placed.
  const Case cases[] = {
      {"nothing wrong",
       R"([{"eventId":"a","session":0,"day":"mon","period":1},{"eventId":"a","session":1,"day":"tue","period":1},
           {"eventId":"b","session":0,"day":"mon","period":2},{"eventId":"d","session":0,"day":"mon","period":5}])",
       {},
       5},
      {"unknown references end the check of their placement",
       R"([{"eventId":"zzz","session":0,"day":"mon","period":1},{"eventId":"a","session":2,"day":"mon","period":1},
           {"eventId":"a","session":0,"day":"sun","period":1},{"eventId":"b","session":0,"day":"mon","period":1}])",
       {"unknownReference|zzz|0|-|mon|1|存在しない出来事: zzz", "unknownReference|a|2|-|mon|1|存在しない回: a の 2 番目",
        "unknownReference|a|0|-|sun|1|存在しない曜日: sun"},
       1},
      {"a session placed twice",
       R"([{"eventId":"a","session":1,"day":"mon","period":1},{"eventId":"a","session":1,"day":"tue","period":1}])",
       {"duplicateSession|a|1|-|tue|1|同じ回が2回置かれています: a の 1 番目"},
       1},
      {"a double at the last period counts neither as placed nor for overlaps",
       R"([{"eventId":"d","session":0,"day":"mon","period":6},{"eventId":"a","session":0,"day":"mon","period":6},
           {"eventId":"a","session":1,"day":"tue","period":0}])",
       {"outOfRange|d|0|-|mon|6|時限の枠に収まりません: d（mon 6限から2コマ、その日は6限まで）",
        "outOfRange|a|1|-|tue|0|時限の枠に収まりません: a（tue 0限から1コマ、その日は6限まで）"},
       1},
      {"one class twice in a period: the overlap names the first lesson first",
       R"([{"eventId":"d","session":0,"day":"tue","period":1},{"eventId":"a","session":0,"day":"tue","period":2}])",
       {"overlap|a|0|c1|tue|2|資源が重なっています: c1（tue 2限）d と a"},
       3},
      {"an unavailable teacher who is also double-booked",
       R"([{"eventId":"a","session":0,"day":"mon","period":3},{"eventId":"b","session":0,"day":"mon","period":3}])",
       {"unavailable|a|0|t|mon|3|使えないコマに置かれています: t（mon 3限）a",
        "unavailable|b|0|t|mon|3|使えないコマに置かれています: t（mon 3限）b",
        "overlap|b|0|t|mon|3|資源が重なっています: t（mon 3限）a と b"},
       2},
  };
  for (const Case& c : cases) {
    const CheckResult r = check_text(school, c.placements);
    EXPECT_EQ(lines(r.violations), c.violations) << c.name;
    EXPECT_EQ(r.required_periods, 5) << c.name;
    EXPECT_EQ(r.placed_periods, c.placed) << c.name;
    EXPECT_EQ(r.unplaced_periods, 5 - c.placed) << c.name;
  }
}

TEST(Check, FixedPlacementsMustStay) {
  // Left without its closing brace so that options can be appended before it.
  const std::string problem = R"({"days":[{"id":"mon","periods":6}],"resources":[],
    "events":[{"id":"a","resources":[],"sessions":[1,1,2]}],
    "placements":[{"eventId":"a","session":0,"day":"mon","period":1,"fixed":true},
                  {"eventId":"a","session":1,"day":"mon","period":2},
                  {"eventId":"a","session":2,"day":"mon","period":6,"fixed":true}])";
  // Empty list: every fixed placement moved, including one that never fit.
  CheckResult none = check_text(problem + "}", "[]");
  // Session 1 is not fixed, so leaving it out makes it unplaced but is not reported.
  EXPECT_EQ(lines(none.violations),
            (std::vector<std::string>{"fixedMoved|a|0|-|mon|1|固定の配置が動いています: a の 0 番目（mon 1限）",
                                      "fixedMoved|a|2|-|mon|6|固定の配置が動いています: a の 2 番目（mon 6限）"}));
  EXPECT_EQ(none.placed_periods, 0);
  EXPECT_EQ(none.unplaced_periods, 4);

  // Where the problem has it, even when it does not fit, is not a move.
  CheckResult kept = check_text(problem + "}", R"([{"eventId":"a","session":0,"day":"mon","period":1},
    {"eventId":"a","session":1,"day":"mon","period":3},{"eventId":"a","session":2,"day":"mon","period":6}])");
  // Session 1 went from 2 to 3 freely. Session 2 is two periods long and overruns the day at mon
  // 6, but it stands where the problem has it.
  EXPECT_EQ(lines(kept.violations),
            (std::vector<std::string>{"outOfRange|a|2|-|mon|6|時限の枠に収まりません: a（mon 6限から2コマ、その日は6限まで）"}));

  // With movableEvents leaving the event out, its non-fixed placement counts as fixed.
  CheckResult moved = check_text(problem + R"(,"options":{"movableEvents":[]}})",
                                 R"([{"eventId":"a","session":0,"day":"mon","period":1},
                                     {"eventId":"a","session":1,"day":"mon","period":3}])");
  // An empty movableEvents holds all events in place. Session 1 is reported at its old period 2,
  // not at 3 where the list puts it; session 2 is absent from the list.
  EXPECT_EQ(lines(moved.violations),
            (std::vector<std::string>{"fixedMoved|a|1|-|mon|2|固定の配置が動いています: a の 1 番目（mon 2限）",
                                      "fixedMoved|a|2|-|mon|6|固定の配置が動いています: a の 2 番目（mon 6限）"}));
}

TEST(Check, PulloutLessonsNeedEverySourceInALessonToMiss) {
  // p holds just t, with c1 and c2 as its sources, so it may share a period with their lessons
  // without an overlap. In each period of p, each source must be in a lesson from its allowed
  // list.
  const std::string problem = R"({"days":[{"id":"mon","periods":6}],
    "resources":[{"id":"t","kind":"teacher"},{"id":"c1","kind":"class"},{"id":"c2","kind":"class"}],
    "events":[{"id":"p","resources":["t"],"sessions":[1,1,2]},
              {"id":"m","resources":["c1"],"sessions":[1,1]},{"id":"n","resources":["c2"],"sessions":[1,1,1]},
              {"id":"x","resources":["c1"],"sessions":[1]},{"id":"y","resources":["c1","c2"],"sessions":[1]}],
    "options":{"pullouts":[{"event":"p","sources":[{"resource":"c1","allowed":["m"]},
                                                   {"resource":"c2","allowed":["n","y"]}]}]}})";
  const CheckResult r = check_text(problem, R"([
    {"eventId":"p","session":0,"day":"mon","period":1},{"eventId":"m","session":0,"day":"mon","period":1},
    {"eventId":"n","session":0,"day":"mon","period":1},
    {"eventId":"p","session":1,"day":"mon","period":2},{"eventId":"n","session":1,"day":"mon","period":2},
    {"eventId":"p","session":2,"day":"mon","period":3},{"eventId":"x","session":0,"day":"mon","period":3},
    {"eventId":"y","session":0,"day":"mon","period":3},{"eventId":"m","session":1,"day":"mon","period":4},
    {"eventId":"n","session":2,"day":"mon","period":4}])");
  // Period 1 passes with m and n. In period 2, c1 has no lesson. The double in 3 and 4 is checked
  // period by period: at 3, c1 has x and y, neither allowed for c1, though y is allowed for c2; at
  // 4, m and n cover both.
  EXPECT_EQ(lines(r.violations),
            (std::vector<std::string>{
                "overlap|y|0|c1|mon|3|資源が重なっています: c1（mon 3限）x と y",
                "pulloutUncovered|p|1|c1|mon|2|取り出し p のコマ（mon 2限）で、c1 は授業がありません",
                "pulloutUncovered|p|2|c1|mon|3|取り出し p のコマ（mon 3限）で、c1 は抜けてよい授業ではありません（x、y）",
            }));
}

}  // namespace
}  // namespace tt::solve
