// Pull-out lessons in tt_solve: repair of fixed ones, placement of the others,
// and every pull-out either covered or reported.
#include <gtest/gtest.h>

#include <string>

#include "json/json.hpp"
#include "solve/search.hpp"

namespace tt::solve {
namespace {

using json::Ordered;

Ordered solved(const std::string& problem) {
  json::Parsed p = json::parse(solve_operation(problem));
  EXPECT_TRUE(p.ok()) << p.error;
  return p.value;
}

const Ordered* placement_of(const Ordered& result, const std::string& event, int session) {
  for (const Ordered& pl : result["placements"]) {
    if (pl["eventId"] == event && pl["session"] == session) return &pl;
  }
  return nullptr;
}

TEST(Pullout, FixedPulloutInAFreePeriodIsCoveredByRepair) {
  // The kept timetable leaves class c free in period 3, where the fixed
  // pull-out lesson is; repair moves the allowed lesson eng there.
  const Ordered r = solved(R"({
    "days":[{"id":"mon","periods":3}],
    "resources":[{"id":"c","kind":"class"},{"id":"t","kind":"teacher"},{"id":"u","kind":"teacher"},
                 {"id":"tp","kind":"teacher"}],
    "events":[{"id":"eng","resources":["t","c"],"sessions":[1]},{"id":"art","resources":["u","c"],"sessions":[1]},
              {"id":"pull","resources":["tp"],"sessions":[1]}],
    "placements":[{"eventId":"eng","session":0,"day":"mon","period":1},
                  {"eventId":"art","session":0,"day":"mon","period":2},
                  {"eventId":"pull","session":0,"day":"mon","period":3,"fixed":true}],
    "options":{"improveSteps":0,"pullouts":[{"event":"pull","sources":[{"resource":"c","allowed":["eng"]}]}]}})");
  ASSERT_EQ(r["ok"], true);
  EXPECT_TRUE(r["violations"].empty()) << json::dump(r["violations"]);
  const Ordered* eng = placement_of(r, "eng", 0);
  ASSERT_NE(eng, nullptr);
  EXPECT_EQ((*eng)["period"], 3);
  EXPECT_EQ(r["unplacedPeriods"], 0);
}

// Two classes over two days; two pull-out lessons (a double and two singles)
// draw students out of English in both classes (pullA) or out of c2's music
// (pullB). pullB can be held only while c2 has music, which it has once.
const char* const two_pullouts = R"({
  "days":[{"id":"mon","periods":4},{"id":"tue","periods":4}],
  "resources":[{"id":"c1","kind":"class"},{"id":"c2","kind":"class"},
               {"id":"t1","kind":"teacher"},{"id":"t2","kind":"teacher"},{"id":"t3","kind":"teacher"},
               {"id":"ta","kind":"teacher"},{"id":"tb","kind":"teacher"}],
  "events":[{"id":"eng1","subject":"eng","resources":["t1","c1"],"sessions":[1,1,1]},
            {"id":"eng2","subject":"eng","resources":["t2","c2"],"sessions":[2,1]},
            {"id":"math1","subject":"math","resources":["t3","c1"],"sessions":[1,1,1]},
            {"id":"math2","subject":"math","resources":["t3","c2"],"sessions":[1,1]},
            {"id":"music2","subject":"music","resources":["t1","c2"],"sessions":[1]},
            {"id":"pullA","resources":["ta"],"sessions":[2,1]},
            {"id":"pullB","resources":["tb"],"sessions":[1,1]}],
  "options":{"pullouts":[
    {"event":"pullA","sources":[{"resource":"c1","allowed":["eng1"]},{"resource":"c2","allowed":["eng2"]}]},
    {"event":"pullB","sources":[{"resource":"c2","allowed":["music2"]}]}]}})";

TEST(Pullout, EveryPulloutIsCoveredOrReported) {
  for (int seed = 1; seed <= 6; ++seed) {
    for (int improve : {0, 3000}) {
      SCOPED_TRACE(std::to_string(seed) + " " + std::to_string(improve));
      Ordered problem = json::parse(two_pullouts).value;
      problem["options"]["seed"] = seed;
      problem["options"]["improveSteps"] = improve;
      const Ordered r = solved(json::dump(problem));
      ASSERT_EQ(r["ok"], true);
      // The placement check reports every uncovered pull-out period.
      EXPECT_TRUE(r["violations"].empty()) << json::dump(r["violations"]);
      int pullouts_placed = 0;
      for (const Ordered& pl : r["placements"]) {
        const std::string id = pl["eventId"];
        pullouts_placed += id.rfind("pull", 0) == 0 ? 1 : 0;
      }
      for (const Ordered& u : r["unplaced"]) {
        const std::string id = u["eventId"];
        if (id.rfind("pull", 0) == 0) {
          EXPECT_EQ(u["reason"], "pulloutNoCover") << json::dump(u);
        }
      }
      // pullA both sessions and one of pullB fit; the second pullB needs a
      // second music lesson that c2 does not have.
      EXPECT_EQ(pullouts_placed, 3);
      EXPECT_EQ(r["unplacedPeriods"], 1);
    }
  }
}

}  // namespace
}  // namespace tt::solve
