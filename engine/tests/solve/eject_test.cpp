// Ejection chains and Kempe swaps on small timetables built from a problem's
// placements.
#include <gtest/gtest.h>

#include <string>

#include "fixtures.hpp"
#include "solve/search.hpp"

namespace tt::solve {
namespace {

using testing::instance_from;
using testing::occ;
using testing::slot;

// One class, full on Monday: a, b, d in periods 1 to 3; b's teacher cannot
// teach in period 1; a fixed lesson sits on Tuesday.
const char* const full_day = R"({
  "days":[{"id":"mon","periods":3},{"id":"tue","periods":1}],
  "resources":[{"id":"c","kind":"class","unavailable":[{"day":"tue","period":1}]},
               {"id":"ta","kind":"teacher"},{"id":"tb","kind":"teacher","unavailable":[{"day":"mon","period":1}]},
               {"id":"td","kind":"teacher"},{"id":"tf","kind":"teacher"},{"id":"c2","kind":"class"}],
  "events":[{"id":"a","resources":["c","ta"],"sessions":[1]},{"id":"b","resources":["c","tb"],"sessions":[1]},
            {"id":"d","resources":["c","td"],"sessions":[1]},{"id":"f","resources":["c2","tf"],"sessions":[1]},
            {"id":"g","resources":["c2","ta"],"sessions":[1]}],
  "placements":[{"eventId":"a","session":0,"day":"mon","period":1},{"eventId":"b","session":0,"day":"mon","period":2},
                {"eventId":"d","session":0,"day":"mon","period":3},{"eventId":"g","session":0,"day":"mon","period":2},
                {"eventId":"f","session":0,"day":"tue","period":1,"fixed":true}]})";

struct EjectCase {
  const char* name;
  const char* moved;
  const char* day;
  int period;
  int depth;
  int64_t budget;
  bool ok;
};

TEST(Eject, MoveWithEjection) {
  const Instance in = instance_from(full_day);
  const EjectCase cases[] = {
      // a to period 2 displaces b, whose only other period is taken by d.
      {"depth 0 cannot re-place b", "a", "mon", 2, 0, 300, false},
      {"depth 1 moves d out of b's way", "a", "mon", 2, 1, 300, true},
      {"a second settle call exceeds a budget of 1", "a", "mon", 2, 1, 1, false},
      {"onto a fixed lesson's cells", "g", "tue", 1, 3, 300, false},
      {"onto free cells", "g", "mon", 3, 0, 0, true},
  };
  for (const EjectCase& c : cases) {
    SCOPED_TRACE(c.name);
    InitialState init = initial_state(in, true);
    State& state = init.state;
    Search search(state, 1);
    int64_t budget = c.budget;
    const size_t mark = state.mark();
    EXPECT_EQ(search.move_with_ejection(occ(in, c.moved), slot(in, c.day, c.period), c.depth, budget), c.ok);
    if (c.ok) {
      EXPECT_EQ(state.start(occ(in, c.moved)), slot(in, c.day, c.period));
    }
    state.undo_to(mark);
    EXPECT_EQ(state.snapshot(), initial_state(in, true).state.snapshot());
  }
}

TEST(Eject, DisplacedSessionsNeverDisplaceTheirDisplacer) {
  const Instance in = instance_from(full_day);
  InitialState init = initial_state(in, true);
  State& state = init.state;
  Search search(state, 1);
  int64_t budget = 300;
  ASSERT_TRUE(search.move_with_ejection(occ(in, "a"), slot(in, "mon", 2), 1, budget));
  // b could only go back to period 2 by pushing a out again; it took d's
  // period, and d the one a left.
  EXPECT_EQ(state.start(occ(in, "a")), slot(in, "mon", 2));
  EXPECT_EQ(state.start(occ(in, "b")), slot(in, "mon", 3));
  EXPECT_EQ(state.start(occ(in, "d")), slot(in, "mon", 1));
  // g shared a's teacher in period 2 and moved on as well.
  EXPECT_NE(state.start(occ(in, "g")), slot(in, "mon", 2));
  EXPECT_EQ(budget, 300 - 3);
}

// Two classes over one day of four periods: x and y in class c1, z and w in
// class c2; y and z share teacher t2. A double lesson sits in c1's periods 3–4.
const char* const chain = R"({
  "days":[{"id":"mon","periods":4},{"id":"tue","periods":4}],
  "resources":[{"id":"c1","kind":"class"},{"id":"c2","kind":"class"},{"id":"c3","kind":"class"},
               {"id":"t1","kind":"teacher"},{"id":"t2","kind":"teacher"},
               {"id":"t3","kind":"teacher","unavailable":[{"day":"tue","period":2}]},{"id":"t4","kind":"teacher"}],
  "events":[{"id":"x","resources":["t1","c1"],"sessions":[1]},{"id":"y","resources":["t2","c1"],"sessions":[1]},
            {"id":"z","resources":["t2","c2"],"sessions":[1]},{"id":"w","resources":["t3","c2"],"sessions":[1]},
            {"id":"dbl","resources":["t4","c1"],"sessions":[2]},{"id":"solo","resources":["t4","c3"],"sessions":[1]}],
  "placements":[{"eventId":"x","session":0,"day":"mon","period":1},{"eventId":"y","session":0,"day":"mon","period":2},
                {"eventId":"z","session":0,"day":"mon","period":1},{"eventId":"w","session":0,"day":"mon","period":2},
                {"eventId":"dbl","session":0,"day":"mon","period":3},
                {"eventId":"solo","session":0,"day":"tue","period":1}]})";

TEST(Kempe, ChainAlternatesBetweenTwoPeriods) {
  const Instance in = instance_from(chain);
  InitialState init = initial_state(in, true);
  State& state = init.state;
  Search search(state, 1);
  ASSERT_TRUE(search.kempe(occ(in, "x"), slot(in, "mon", 2), 48));
  EXPECT_EQ(state.start(occ(in, "x")), slot(in, "mon", 2));
  EXPECT_EQ(state.start(occ(in, "y")), slot(in, "mon", 1));
  EXPECT_EQ(state.start(occ(in, "z")), slot(in, "mon", 2));
  EXPECT_EQ(state.start(occ(in, "w")), slot(in, "mon", 1));
  EXPECT_EQ(state.mark(), 8u);  // four removals, four placements
}

TEST(Kempe, Refusals) {
  const Instance in = instance_from(chain);
  struct Case {
    const char* name;
    const char* moved;
    const char* day;
    int period;
    int limit;
  };
  const Case cases[] = {
      {"onto its own period", "x", "mon", 1, 48},
      {"onto a double lesson of its class", "y", "mon", 3, 48},
      {"a chain longer than the limit", "x", "mon", 2, 3},
      {"a teacher of the chain unavailable in the target", "w", "tue", 2, 48},
      {"a double lesson itself", "dbl", "tue", 1, 48},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InitialState init = initial_state(in, true);
    Search search(init.state, 1);
    EXPECT_FALSE(search.kempe(occ(in, c.moved), slot(in, c.day, c.period), c.limit));
    EXPECT_EQ(init.state.mark(), 0u);  // nothing changed
  }
  // The flags of a refused chain are cleared: the same swap works afterwards.
  InitialState init = initial_state(in, true);
  Search search(init.state, 1);
  EXPECT_FALSE(search.kempe(occ(in, "x"), slot(in, "mon", 2), 3));
  EXPECT_TRUE(search.kempe(occ(in, "x"), slot(in, "mon", 2), 4));
}

TEST(Kempe, LoneLessonSwapsWithTheOneInTheTargetPeriod) {
  const Instance in = instance_from(chain);
  InitialState init = initial_state(in, true);
  Search search(init.state, 1);
  // solo (t4, c3) to Tuesday 2: nothing there, so it simply moves.
  ASSERT_TRUE(search.kempe(occ(in, "solo"), slot(in, "tue", 2), 48));
  EXPECT_EQ(init.state.start(occ(in, "solo")), slot(in, "tue", 2));
}

}  // namespace
}  // namespace tt::solve
