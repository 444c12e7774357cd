// tt_solve_moves: every start of a session with its status, and the moves of
// "free" and "chain" candidates leaving a sound timetable.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "fixtures.hpp"
#include "json/json.hpp"
#include "solve/search.hpp"
#include "solve/solver.hpp"

namespace tt::solve {
namespace {

using json::Ordered;

// A parse failure is only recorded here, because ASSERT needs a function returning void; callers
// therefore assert on "ok" before reading further.
Ordered parsed(const std::string& text) {
  json::Parsed p = json::parse(text);
  EXPECT_TRUE(p.ok()) << p.error;
  return p.value;
}

// Class c1 on two days of three periods: a on Monday 1, the double dbl on
// Tuesday 1–2, the fixed f on Monday 3 (where a's teacher is unavailable); b
// shares a's teacher in class c2; u is not placed.
const char* const timetable = R"({
  "days":[{"id":"mon","periods":3},{"id":"tue","periods":3}],
  "resources":[{"id":"t1","kind":"teacher","unavailable":[{"day":"mon","period":3}]},
               {"id":"t2","kind":"teacher"},{"id":"t3","kind":"teacher"},
               {"id":"c1","kind":"class"},{"id":"c2","kind":"class"}],
  "events":[{"id":"a","resources":["t1","c1"],"sessions":[1]},{"id":"dbl","resources":["t2","c1"],"sessions":[2]},
            {"id":"f","resources":["t3","c1"],"sessions":[1]},{"id":"b","resources":["t1","c2"],"sessions":[1]},
            {"id":"u","resources":["t3","c2"],"sessions":[1]}],
  "placements":[{"eventId":"a","session":0,"day":"mon","period":1},
                {"eventId":"dbl","session":0,"day":"tue","period":1},
                {"eventId":"f","session":0,"day":"mon","period":3,"fixed":true},
                {"eventId":"b","session":0,"day":"tue","period":3}]})";

// The event id goes in as raw text, so it must not hold characters that JSON would need escaped.
std::string request(const std::string& event, int session = 0, int depth = 2) {
  return R"({"problem":)" + std::string(timetable) + R"(,"eventId":")" + event + R"(","session":)" +
         std::to_string(session) + R"(,"depth":)" + std::to_string(depth) + "}";
}

// Keys join day and period, as in "mon2". The values point into result, which must therefore
// outlive the map.
std::map<std::string, const Ordered*> by_slot(const Ordered& result) {
  std::map<std::string, const Ordered*> out;
  for (const Ordered& c : result["candidates"]) {
    out[c["day"].get<std::string>() + std::to_string(c["period"].get<int>())] = &c;
  }
  return out;
}

TEST(Moves, StatusOfEveryStart) {
  const Ordered r = parsed(moves_operation(request("a")));
  ASSERT_EQ(r["ok"], true);
  EXPECT_EQ(r["length"], 1);
  auto c = by_slot(r);
  // Two days of three periods give six starts for a single lesson. This must be an ASSERT, because
  // looking up an absent key below would insert a null pointer and then dereference it.
  ASSERT_EQ(c.size(), 6u);
  EXPECT_EQ(json::dump(*c["mon1"]),
            R"({"conflicts":[],"day":"mon","moves":[],"period":1,"status":"current","unavailableResources":[]})");
  EXPECT_EQ((*c["mon2"])["status"], "free");
  EXPECT_EQ(json::dump((*c["mon2"])["moves"]),
            R"([{"eventId":"a","fromDay":"mon","fromPeriod":1,"session":0,"toDay":"mon","toPeriod":2}])");
  // Unavailability is decided before the fixed lesson in the way.
  EXPECT_EQ((*c["mon3"])["status"], "unavailable");
  EXPECT_EQ(json::dump((*c["mon3"])["unavailableResources"]), R"(["t1"])");
  // The status gives one reason, yet both lists are filled. Only what a and f share is named, so
  // c1 appears and f's teacher t3 does not.
  EXPECT_EQ(json::dump((*c["mon3"])["conflicts"]),
            R"([{"day":"mon","eventId":"f","fixed":true,"period":3,"resources":["c1"],"session":0}])");
  EXPECT_FALSE(c["mon3"]->contains("costDelta"));
  // dbl makes room by moving to Monday 1–2, which a leaves.
  EXPECT_EQ((*c["tue1"])["status"], "chain");
  EXPECT_EQ(json::dump((*c["tue1"])["conflicts"]),
            R"([{"day":"tue","eventId":"dbl","fixed":false,"period":1,"resources":["c1"],"session":0}])");
  EXPECT_EQ((*c["tue3"])["status"], "chain");
  // b holds this period and belongs to c2, so the clash with a is over the teacher alone.
  EXPECT_EQ(json::dump((*c["tue3"])["conflicts"][0]["resources"]), R"(["t1"])");
  for (const char* s : {"mon2", "tue1", "tue3"}) EXPECT_TRUE(c[s]->contains("costDelta")) << s;
}

// Two periods in a row fit a three-period day from period 1 or 2, which leaves four starts.
// Occupied ones stay listed: Monday 2 would run into the fixed f and is still a candidate.
TEST(Moves, DoubleSessionNeverStartsInALastPeriod) {
  const Ordered r = parsed(moves_operation(request("dbl")));
  ASSERT_EQ(r["ok"], true);
  EXPECT_EQ(r["length"], 2);
  std::string starts;
  int current = 0;
  for (const Ordered& c : r["candidates"]) {
    starts += c["day"].get<std::string>() + std::to_string(c["period"].get<int>()) + " ";
    current += c["status"] == "current" ? 1 : 0;
  }
  EXPECT_EQ(starts, "mon1 mon2 tue1 tue2 ");
  EXPECT_EQ(current, 1);
}

TEST(Moves, UnplacedSessionHasNoCurrentStartAndMovesOnlyItself) {
  const Ordered r = parsed(moves_operation(request("u")));
  ASSERT_EQ(r["ok"], true);
  // f keeps t3 busy on Monday 3 and b keeps c2 busy on Tuesday 3, so u clashes with nothing at the
  // other four starts. There its single move has null where a placed session names its old start.
  for (const Ordered& c : r["candidates"]) {
    EXPECT_NE(c["status"], "current");
    if (c["status"] != "free") continue;
    ASSERT_EQ(c["moves"].size(), 1u);
    EXPECT_EQ(c["moves"][0]["eventId"], "u");
    EXPECT_TRUE(c["moves"][0]["fromDay"].is_null());
    EXPECT_TRUE(c["moves"][0]["fromPeriod"].is_null());
  }
}

// Applying the moves of every "free" and "chain" candidate gives placements
// that pass the placement check.
TEST(Moves, AppliedMovesPassThePlacementCheck) {
  const Problem problem = testing::problem_from(timetable);
  const Compiled compiled = compile(problem);
  ASSERT_TRUE(compiled.ok());
  // Counting usable starts keeps the test from passing on an empty list. Even at depth 0 each
  // event has a start without clashes, such as Tuesday 2 for dbl, which vacates its own old
  // periods.
  for (const char* event : {"a", "dbl", "b", "u"}) {
    for (int depth : {0, 2}) {
      const Ordered r = parsed(moves_operation(request(event, 0, depth)));
      ASSERT_EQ(r["ok"], true);
      int usable = 0;
      for (const Ordered& c : r["candidates"]) {
        if (c["status"] != "free" && c["status"] != "chain") continue;
        ++usable;
        std::vector<Placement> placements = problem.placements;
        for (const Ordered& m : c["moves"]) {
          const std::string id = m["eventId"];
          const uint64_t session = m["session"];
          // The old placement is found by event and session, so the moves of a chain can be
          // applied in whichever order they come. For u nothing matches and the push below simply
          // adds it.
          std::erase_if(placements, [&](const Placement& p) { return p.event_id == id && p.session == session; });
          placements.push_back({id, session, m["toDay"].get<std::string>(), m["toPeriod"].get<uint32_t>(), false});
        }
        EXPECT_TRUE(check(compiled.instance, problem, placements).violations.empty())
            << event << " " << json::dump(c);
      }
      EXPECT_GT(usable, 0) << event;
    }
  }
}

TEST(Moves, FailureForms) {
  struct Case {
    const char* name;
    std::string input;
    std::string expected_prefix;
  };
  std::string double_booked = timetable;
  // The first match is b's placement, and 22 is the length of the text searched for. b then meets
  // a on Monday 1, where both need t1.
  double_booked.replace(double_booked.find(R"("day":"tue","period":3)"), 22, R"("day":"mon","period":1)");
  // Failures come in three shapes: one "error" text, with violations if placements break rules; a
  // "precheck" list for a fatal issue, here a double session fixed in the last period; and an
  // "errors" list when compiling fails. Sessions count from 0, so session 1 of a is already out of
  // range. The double-booked request omits session and depth and still reaches the placement
  // check, so both are optional.
  const Case cases[] = {
      {"unknown event", request("nope"), R"({"error":"存在しない出来事: nope","ok":false})"},
      {"session out of range", request("a", 1), R"({"error":"存在しない回: a の 1 番目","ok":false})"},
      {"not JSON", "{", R"({"error":"入力を読めません: )"},
      {"placements breaking hard rules", R"({"problem":)" + double_booked + R"(,"eventId":"a"})",
       R"({"error":"いまの配置が硬い決まりを満たしていません","ok":false,"violations":[{"day":"mon","eventId":"b",)"},
      {"fatal precheck",
       R"({"problem":{"days":[{"id":"mon","periods":2}],"resources":[{"id":"t","kind":"teacher"}],
           "events":[{"id":"a","resources":["t"],"sessions":[2]}],
           "placements":[{"eventId":"a","session":0,"day":"mon","period":2,"fixed":true}]},"eventId":"a"})",
       R"({"ok":false,"precheck":[{"day":"mon","eventId":"a","fatal":true,"kind":"fixedOutOfRange",)"},
      {"problem that does not compile",
       R"({"problem":{"days":[],"resources":[],"events":[{"id":"a","resources":["x"],"sessions":[1]}]},"eventId":"a"})",
       R"({"errors":["出来事 a が、存在しない資源を指しています: x"],"ok":false})"},
  };
  for (const Case& c : cases) {
    const std::string out = moves_operation(c.input);
    // Searching at position 0 only makes this a test of the beginning, which leaves the parser's
    // own wording open.
    EXPECT_EQ(out.rfind(c.expected_prefix, 0), 0u) << c.name << "\n" << out;
  }
}

}  // namespace
}  // namespace tt::solve
