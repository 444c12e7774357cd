/*
 * Checks the solver's timetable state on small hand-made problems: what placing and removing do to
 * cells, free sets and loads, how the undo log and snapshots bring a state back, which starts are
 * open, and how pull-out lessons depend on the lessons covering them. Slots count through the days
 * in order from 0, so with four periods a day mon 1 is slot 0 and tue 2 is slot 5. Whole states
 * are compared only after cost() has run on both sides.
 */
#include "solve/state.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures.hpp"
#include "solve/solver.hpp"

namespace tt::solve {
namespace {

using testing::instance_from;
using testing::occ;
using testing::slot;

// Searches the ids in index order; an id the problem lacks gives -1.
int32_t resource(const Instance& in, const std::string& id) {
  for (int32_t r = 0; r < in.resource_count(); ++r) {
    if (in.resource_ids[r] == id) return r;
  }
  return -1;
}

SlotSet slots(std::initializer_list<int> list) {
  SlotSet set;
  for (int s : list) set.set(s);
  return set;
}

// Two days of 4 periods; a teacher in group "g" shares a class with another
// teacher; "long" is a triple session of t and c.
const char* const week = R"({
  "days":[{"id":"mon","periods":4},{"id":"tue","periods":4}],
  "resources":[{"id":"t","kind":"teacher","group":"g"},{"id":"u","kind":"teacher","group":"g"},
               {"id":"c","kind":"class"},{"id":"r","kind":"room","unavailable":[{"day":"tue","period":1}]}],
  "events":[{"id":"long","resources":["t","c"],"sessions":[3]},
            {"id":"a","subject":"math","resources":["u","c"],"sessions":[1,1,2]},
            {"id":"b","resources":["u","r"],"sessions":[1]}]})";

// All numbers follow from one placement: long takes three periods from tue 2, so slots 5, 6 and 7
// fill for both t and c, the group of t gets a load of 3 on day 1, and the unplaced count drops by
// 3. Removing it must bring all of these back.
TEST(State, PlaceAndRemoveKeepCellsFreeSetsAndLoadsInStep) {
  const Instance in = instance_from(week);
  State state(in);
  const int32_t t = resource(in, "t"), c = resource(in, "c"), u = resource(in, "u");
  const int32_t o = occ(in, "long");
  state.place(o, slot(in, "tue", 2));
  for (int32_t r : {t, c}) {
    for (int32_t s = 0; s < in.slot_count; ++s) {
      EXPECT_EQ(state.occupant(r, s), s >= 5 && s <= 7 ? o : -1) << r << " " << s;
    }
    EXPECT_EQ(state.free_slots(r), SlotSet::below(8).without(slots({5, 6, 7})));
  }
  EXPECT_EQ(state.occupant(u, 5), -1);
  EXPECT_EQ(state.group_day_load(0, 1), 3);
  EXPECT_EQ(state.group_day_load(0, 0), 0);
  EXPECT_EQ(state.unplaced_periods(), in.required_periods - 3);

  state.remove(o);
  for (int32_t r : {t, c}) EXPECT_EQ(state.free_slots(r), SlotSet::below(8));
  EXPECT_EQ(state.group_day_load(0, 1), 0);
  EXPECT_EQ(state.unplaced_periods(), in.required_periods);
  EXPECT_FALSE(state.placed(o));
}

// Removals and placements are mixed and the marks are nested: undoing to the inner one takes back
// only b's last placement, undoing to the outer one everything since the copy.
TEST(State, UndoToAMarkRestoresEveryField) {
  const Instance in = instance_from(week);
  State state(in);
  state.place(occ(in, "a", 0), slot(in, "mon", 1));
  state.place(occ(in, "b"), slot(in, "mon", 3));
  state.cost();
  const State before = state;
  const size_t mark = state.mark();

  // Session 0 of a holds class c in slot 0, so it has to leave before long can take slots 0 to 2.
  // b in slot 2 is not in the way, since it uses u and r.
  state.remove(occ(in, "a", 0));
  state.place(occ(in, "long"), slot(in, "mon", 1));
  state.place(occ(in, "a", 2), slot(in, "tue", 3));
  state.remove(occ(in, "b"));
  const size_t inner = state.mark();
  state.place(occ(in, "b"), slot(in, "tue", 2));  // u is free there: a's double session holds tue 3-4
  state.undo_to(inner);
  EXPECT_FALSE(state.placed(occ(in, "b")));

  state.undo_to(mark);
  EXPECT_EQ(state.start(occ(in, "a", 0)), slot(in, "mon", 1)) << "a logged removal comes back at its start";
  state.cost();
  EXPECT_TRUE(state == before);
}

// After a commit, log position 0 means the present state, so undoing to 0 has nothing to take back
// and b stays in slot 1.
TEST(State, CommitKeepsChangesAndEmptiesTheLog) {
  const Instance in = instance_from(week);
  State state(in);
  state.place(occ(in, "b"), slot(in, "mon", 2));
  state.commit();
  EXPECT_EQ(state.mark(), 0u);
  state.undo_to(0);
  EXPECT_EQ(state.start(occ(in, "b")), slot(in, "mon", 2));
}

TEST(State, RestoreReturnsToASnapshot) {
  const Instance in = instance_from(week);
  State state(in);
  state.place(occ(in, "a", 0), slot(in, "mon", 1));
  state.place(occ(in, "b"), slot(in, "mon", 2));
  state.commit();
  state.cost();
  const State saved = state;
  const State::Snapshot snapshot = state.snapshot();

  // Equal starts: nothing changes, the log is emptied.
  state.place(occ(in, "a", 1), slot(in, "tue", 1));
  state.remove(occ(in, "a", 1));
  state.restore(snapshot);
  state.cost();
  EXPECT_TRUE(state == saved);

  // Moved, added and removed occurrences all go back.
  state.remove(occ(in, "a", 0));
  state.place(occ(in, "a", 0), slot(in, "tue", 2));
  state.remove(occ(in, "b"));
  state.place(occ(in, "long"), slot(in, "mon", 2));
  state.restore(snapshot);
  // A restore leaves no log of its own, so marks taken before it no longer apply.
  EXPECT_EQ(state.mark(), 0u);
  state.cost();
  EXPECT_TRUE(state == saved);
}

// double needs two periods in a row for t and c. Feasible starts look at the present cells: 0 hits
// the fixed lesson, 2 would reach the unavailable slot 3, 4 and 5 touch the kept lesson in slot 5,
// and 3 and 7 end a day, which leaves 1 and 6. Static starts ignore the kept lesson, so 4 and 5
// come back.
TEST(State, StartSets) {
  const Instance in = instance_from(R"({
    "days":[{"id":"mon","periods":4},{"id":"tue","periods":4}],
    "resources":[{"id":"t","kind":"teacher","unavailable":[{"day":"mon","period":4}]},
                 {"id":"c","kind":"class"}],
    "events":[{"id":"fix","resources":["c"],"sessions":[1]},
              {"id":"kept","resources":["c"],"sessions":[1]},
              {"id":"double","resources":["t","c"],"sessions":[2]},
              {"id":"none","resources":[],"sessions":[4]}],
    "placements":[{"eventId":"fix","session":0,"day":"mon","period":1,"fixed":true},
                  {"eventId":"kept","session":0,"day":"tue","period":2}]})");
  const InitialState init = initial_state(in, true);
  const State& state = init.state;
  const int32_t o = occ(in, "double");
  // Mon 1 is fixed, mon 4 unavailable, tue 2 kept; no start in a day's last period.
  EXPECT_EQ(state.feasible_starts(o), slots({1, 6}));
  EXPECT_EQ(state.static_starts(o), slots({1, 4, 5, 6}));
  EXPECT_EQ(state.site_starts(o), slots({1, 4, 5, 6}));
  // An event without resources may start wherever it fits a day.
  EXPECT_EQ(state.feasible_starts(occ(in, "none")), slots({0, 4}));
}

// For x at slot 0, the row of t gives both in slot 1; the row of c then gives cls in slot 0 and
// both again, which is skipped. Going by slot first would give cls before both.
TEST(State, ConflictsListEachOccupantOnceInResourceThenSlotOrder) {
  const Instance in = instance_from(R"({
    "days":[{"id":"mon","periods":4}],
    "resources":[{"id":"t","kind":"teacher"},{"id":"c","kind":"class"}],
    "events":[{"id":"x","resources":["t","c"],"sessions":[2]},
              {"id":"both","resources":["t","c"],"sessions":[1]},
              {"id":"class","resources":["c"],"sessions":[1]}]})");
  State state(in);
  const int32_t x = occ(in, "x"), both = occ(in, "both"), cls = occ(in, "class");
  state.place(cls, 0);
  state.place(both, 1);
  // Starts with a stray value to show that conflicts() clears the vector before filling it.
  std::vector<int32_t> out = {99};
  state.conflicts(x, 0, out);
  EXPECT_EQ(out, (std::vector<int32_t>{both, cls}));
  state.conflicts(x, 2, out);
  EXPECT_TRUE(out.empty());
  // The occurrence itself is never in its own way.
  state.place(x, 2);
  state.conflicts(x, 1, out);
  EXPECT_EQ(out, (std::vector<int32_t>{both}));
}

// Fixed lessons go in before kept ones, and a lesson whose cells are already taken stays unplaced.
// The count of dropped placements covers k1 and k2's second session but not f2, so a fixed lesson
// that finds no room is not counted there.
TEST(InitialState, FixedThenKeptPlacements) {
  const Instance in = instance_from(R"({
    "days":[{"id":"mon","periods":3}],
    "resources":[{"id":"t","kind":"teacher"},{"id":"c","kind":"class"},{"id":"d","kind":"class"}],
    "events":[{"id":"f1","resources":["t","c"],"sessions":[1]},
              {"id":"f2","resources":["t","d"],"sessions":[1]},
              {"id":"k1","resources":["c"],"sessions":[1]},
              {"id":"k2","resources":["d"],"sessions":[1,1]}],
    "placements":[{"eventId":"f1","session":0,"day":"mon","period":2,"fixed":true},
                  {"eventId":"f2","session":0,"day":"mon","period":2,"fixed":true},
                  {"eventId":"k1","session":0,"day":"mon","period":2},
                  {"eventId":"k2","session":0,"day":"mon","period":3},
                  {"eventId":"k2","session":1,"day":"mon","period":3}]})");
  const InitialState kept = initial_state(in, true);
  // Two fixed sessions of one teacher in one period: only the earlier stays.
  EXPECT_EQ(kept.state.start(occ(in, "f1")), 1);
  EXPECT_FALSE(kept.state.placed(occ(in, "f2")));
  // k1 would sit on the fixed lesson of its class; k2's second session on its first.
  EXPECT_FALSE(kept.state.placed(occ(in, "k1")));
  EXPECT_EQ(kept.state.start(occ(in, "k2", 0)), 2);
  EXPECT_FALSE(kept.state.placed(occ(in, "k2", 1)));
  EXPECT_EQ(kept.dropped_placements, 2u);
  EXPECT_EQ(kept.state.mark(), 0u);
  // Only the placed fixed lesson takes cells out of the static sets.
  EXPECT_EQ(kept.state.static_free(resource(in, "t")), slots({0, 2}));
  // f2 did not get its cell, so class d keeps slot 1; k2's kept lesson in slot 2 takes nothing out
  // either.
  EXPECT_EQ(kept.state.static_free(resource(in, "d")), slots({0, 1, 2}));

  const InitialState fresh = initial_state(in, false);
  EXPECT_EQ(fresh.dropped_placements, 0u);
  EXPECT_FALSE(fresh.state.placed(occ(in, "k2", 0)));
  EXPECT_TRUE(fresh.state.placed(occ(in, "f1")));
}

// A pull-out lesson "p" (teacher s) takes students of class c during c's
// lesson "m", which they may miss, but never during "j".
std::string pullout_problem(bool fixed_pullout) {
  // The flag changes only whether p is fixed in slot 0. The lessons of m sit in slots 0 and 2, so
  // the first one covers p.
  return std::string(R"({
    "days":[{"id":"mon","periods":4}],
    "resources":[{"id":"s","kind":"teacher"},{"id":"t","kind":"teacher"},{"id":"v","kind":"teacher"},
                 {"id":"c","kind":"class"}],
    "events":[{"id":"p","resources":["s"],"sessions":[1]},
              {"id":"m","resources":["t","c"],"sessions":[1,1]},
              {"id":"j","resources":["v","c"],"sessions":[1]}],
    "options":{"pullouts":[{"event":"p","sources":[{"resource":"c","allowed":["m"]}]}]},
    "placements":[{"eventId":"p","session":0,"day":"mon","period":1,"fixed":)") +
         (fixed_pullout ? "true" : "false") + R"(},
                  {"eventId":"m","session":0,"day":"mon","period":1},
                  {"eventId":"m","session":1,"day":"mon","period":3}]})";
}

// p is listed before m but needs a lesson of m in its slot, so the kept lessons of m have to go in
// first for p to stay.
TEST(StatePullout, KeptPulloutLessonsComeAfterTheLessonsCoveringThem) {
  const Instance in = instance_from(pullout_problem(false));
  const InitialState init = initial_state(in, true);
  EXPECT_EQ(init.dropped_placements, 0u);
  EXPECT_EQ(init.state.start(occ(in, "p")), 0);
  EXPECT_EQ(init.state.pullout_violations(), 0);
}

TEST(StatePullout, CoverageAndPermittedCellsFollowTheCells) {
  const Instance in = instance_from(pullout_problem(false));
  State state = initial_state(in, true).state;
  const int32_t p = occ(in, "p"), j = occ(in, "j"), m0 = occ(in, "m", 0);
  EXPECT_TRUE(state.pull_covered(0, 0, 0));
  EXPECT_FALSE(state.pull_covered(0, 0, 1));
  EXPECT_EQ(state.pull_ok_cells(p, false), slots({0, 2}));
  // j may not coincide with p: blocked where p sits, unless only fixed count.
  EXPECT_EQ(state.pull_blocked_cells(in.event_index.at("j"), false), slots({0}));
  EXPECT_TRUE(state.pull_blocked_cells(in.event_index.at("j"), true).empty());
  EXPECT_EQ(state.feasible_starts(j), slots({1, 3}));
  EXPECT_EQ(state.static_starts(j), slots({0, 1, 2, 3}));
  std::vector<int32_t> out;
  state.conflicts(j, 0, out);
  // m0 is in the way because it holds class c. p shares no resource with j and is listed for the
  // pull-out rule alone, after the occupant of the cell.
  EXPECT_EQ(out, (std::vector<int32_t>{m0, p}));

  state.cost();
  const State covered = state;
  const size_t mark = state.mark();
  // Without m0, p stands uncovered in slot 0: one violation, which cost() adds as one
  // pullout_penalty on top of the scored total.
  state.remove(m0);
  EXPECT_EQ(state.pull_uncovered_at(0, 0, 1), 1);
  EXPECT_EQ(state.pull_uncovered_at(0, 0, 3), 2);
  EXPECT_EQ(state.pullout_violations(), 1);
  EXPECT_EQ(state.cost(), report(in, score_all(in, state.snapshot())).total + State::pullout_penalty);
  // The drop is logged like other removals, so one undo brings back both m0 and p.
  state.drop_uncovered_pullouts();
  EXPECT_FALSE(state.placed(p));
  EXPECT_EQ(state.pullout_violations(), 0);
  state.undo_to(mark);
  state.cost();
  EXPECT_TRUE(state == covered);
}

// A fixed p acts as part of the problem: it takes slot 0 out of j's static starts, conflicts()
// leaves it out, and drop_uncovered_pullouts() keeps it even with m0 gone, so its violation stays
// counted.
TEST(StatePullout, FixedPulloutLessonsBlockStaticStartsAndStay) {
  const Instance in = instance_from(pullout_problem(true));
  State state = initial_state(in, true).state;
  const int32_t p = occ(in, "p"), j = occ(in, "j");
  EXPECT_EQ(state.static_starts(j), slots({1, 2, 3}));
  std::vector<int32_t> out;
  state.conflicts(j, 0, out);
  EXPECT_EQ(out, (std::vector<int32_t>{occ(in, "m", 0)})) << "a fixed pull-out lesson is not displaced";
  state.remove(occ(in, "m", 0));
  state.drop_uncovered_pullouts();
  EXPECT_TRUE(state.placed(p));
  EXPECT_EQ(state.pullout_violations(), 1);
}

}  // namespace
}  // namespace tt::solve
