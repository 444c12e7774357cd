/*
 * Compares the JSON text written for solver results with exact expected strings, so member names,
 * their order and the treatment of empty optionals are all pinned down. The solve result has a
 * member order of its own, while the other results write their members sorted by name. Two helpers
 * supply a score and a violation shared by several tests, and their Japanese text has to come out
 * unescaped.
 */
#include <gtest/gtest.h>

#include <string>

#include "solve/solver.hpp"

namespace tt::solve {
namespace {

// The numbers agree with each other: a count of 3 at weight 200 costs 600, which is also the
// total. The flag decides whether the adjacency terms appear among the items.
ScoreReport small_report(bool adjacency) {
  ScoreReport report;
  report.total = 600;
  report.items[static_cast<size_t>(Term::same_day)] = {3, 200, 600};
  report.has_adjacency = adjacency;
  report.groups.push_back({"国語", {2, 0}, 2});
  return report;
}

Violation overlap() {
  return {"overlap", "b", 0, "c:1", "mon", 2, "資源が重なっています: c:1（mon 2限）a と b"};
}

TEST(Write, SolveResultKeepsTheListedOrder) {
  SolveResult r;
  r.ok = true;
  // Empty optionals of an issue are left out of the text, not written as null: session is set
  // here, but no resource, day or period member appears.
  r.precheck.push_back({"noPlace", false, "e", 1, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                        std::nullopt, "m"});
  r.placements.push_back({"a", 0, "mon", 1, true});
  r.unplaced.push_back({"e", 1, 2, 0, "noPlace", {{"t:1", 3}}, "x"});
  r.required_periods = 3;
  r.placed_periods = 1;
  r.unplaced_periods = 2;
  r.score = small_report(false);
  r.violations.push_back(overlap());
  // All the numbers differ, so two swapped members would show. They are the construct counters,
  // the improve counters and the dropped placements.
  r.stats = SolveStats{{1, 2, 3, 4}, {5, 6, 7, 8, -9, 10, 20}, 11};
  // Terms that were not set are still written, with zeros; the adjacency terms are missing because
  // the report is built without them.
  const std::string zeros = R"({"count":0,"weight":0,"cost":0})";
  const std::string items = R"({"unplaced":)" + zeros + R"(,"sameDay":{"count":3,"weight":200,"cost":600})" +
                            R"(,"classHole":)" + zeros + R"(,"teacherDayBalance":)" + zeros +
                            R"(,"teacherConsecutive":)" + zeros + R"(,"teacherGap":)" + zeros +
                            R"(,"groupDayBalance":)" + zeros + R"(,"edgePeriod":)" + zeros +
                            R"(,"acrossLunch":)" + zeros + R"(,"moved":)" + zeros + "}";
  EXPECT_EQ(write_solve_result(r),
            R"({"ok":true,"precheck":[{"kind":"noPlace","fatal":false,"eventId":"e","session":1,"message":"m"}],)"
            R"("placements":[{"eventId":"a","session":0,"day":"mon","period":1,"fixed":true}],)"
            R"("unplaced":[{"eventId":"e","session":1,"length":2,"staticStarts":0,"reason":"noPlace",)"
            R"("tightest":[{"resourceId":"t:1","free":3}],"message":"x"}],)"
            R"("requiredPeriods":3,"placedPeriods":1,"unplacedPeriods":2,)"
            R"("score":{"total":600,"items":)" + items + R"(,"groups":[{"group":"国語","loads":[2,0],"excess":2}]},)"
            R"("violations":[{"kind":"overlap","eventId":"b","session":0,"resourceId":"c:1","day":"mon","period":2,)"
            R"("message":"資源が重なっています: c:1（mon 2限）a と b"}],)"
            R"("stats":{"construct":{"steps":1,"evictions":2,"pushed":3,"pulloutsPlaced":4},)"
            R"("improve":{"steps":5,"feasibleMoves":6,"accepted":7,"improved":8,"startCost":-9,"endCost":10,)"
            R"("historyLength":20},"droppedPlacements":11}})");
}

TEST(Write, RefusedSolveResultHasErrorsAndNoScoreOrStats) {
  SolveResult r;
  // ok stays at its default of false. Empty lists and zero counts are written all the same, but
  // the unset score and stats have no member, and errors, absent from the successful result above,
  // comes right after ok.
  r.errors = {"コマの数が多すぎます: 132（上限 128）"};
  EXPECT_EQ(write_solve_result(r),
            R"({"ok":false,"errors":["コマの数が多すぎます: 132（上限 128）"],"precheck":[],"placements":[],)"
            R"("unplaced":[],"requiredPeriods":0,"placedPeriods":0,"unplacedPeriods":0,"violations":[]})");
}

TEST(Write, ScorePrecheckAndMoveResultsAreSortedByName) {
  ScoreResult score;
  score.placed_periods = 1;
  score.required_periods = 2;
  score.score = small_report(true);
  score.unplaced_periods = 1;
  score.violations.push_back(overlap());
  const std::string text = write_score_result(score);
  // rfind with position 0 can match only at the start, so this checks how the text begins; the
  // searches below check later pieces of it.
  EXPECT_EQ(text.rfind(R"({"ok":true,"placedPeriods":1,"requiredPeriods":2,"score":{)", 0), 0u) << text;
  EXPECT_NE(text.find(R"("score":{"groups":[{"excess":2,"group":"国語","loads":[2,0]}],"items":{"acrossLunch":)"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(R"("adjacentAvoid":{"cost":0,"count":0,"weight":0},"adjacentPrefer")"), std::string::npos);
  EXPECT_NE(text.find(R"("total":600},"unplacedPeriods":1,"violations":[{"day":"mon","eventId":"b","kind":"overlap",)"
                      R"("message":"資源が重なっています: c:1（mon 2限）a と b","period":2,"resourceId":"c:1","session":0}]})"),
            std::string::npos)
      << text;

  // This issue is not fatal, so ok is still true.
  Issue issue{"pulloutShort", false, "p", std::nullopt, "c:1", 2, 1, std::nullopt, std::nullopt, "m"};
  EXPECT_EQ(write_precheck_result({issue}),
            R"({"issues":[{"eventId":"p","fatal":false,"have":1,"kind":"pulloutShort","message":"m","need":2,)"
            R"("resourceId":"c:1"}],"ok":true})");

  MoveResult moves;
  moves.event_id = "e";
  moves.length = 1;
  moves.session = 0;
  // Two kinds of empty optional meet here: the blocked candidate's cost delta is left out, while
  // the move of a lesson that had no place yet writes fromDay and fromPeriod as null.
  Candidate free{{}, -5, "mon", {{"e", std::nullopt, std::nullopt, 0, "mon", 3}}, 3, "free", {}};
  Candidate blocked{{{"tue", "f", true, 1, {"t:1"}, 2}}, std::nullopt, "tue", {}, 1, "fixed", {"r:1"}};
  moves.candidates = {free, blocked};
  EXPECT_EQ(write_move_result(moves),
            R"({"candidates":[{"conflicts":[],"costDelta":-5,"day":"mon","moves":[{"eventId":"e","fromDay":null,)"
            R"("fromPeriod":null,"session":0,"toDay":"mon","toPeriod":3}],"period":3,"status":"free",)"
            R"("unavailableResources":[]},{"conflicts":[{"day":"tue","eventId":"f","fixed":true,"period":1,)"
            R"("resources":["t:1"],"session":2}],"day":"tue","moves":[],"period":1,"status":"fixed",)"
            R"("unavailableResources":["r:1"]}],"eventId":"e","length":1,"ok":true,"session":0})");
}

TEST(Write, RefusalsOfTheSortedResults) {
  EXPECT_EQ(write_compile_errors({"a", "b"}), R"({"errors":["a","b"],"ok":false})");
  Issue fatal{"fixedConflict", true, "e", 0, "t", std::nullopt, std::nullopt, "mon", 1, "m"};
  EXPECT_EQ(write_move_precheck_refusal({fatal}),
            R"({"ok":false,"precheck":[{"day":"mon","eventId":"e","fatal":true,"kind":"fixedConflict",)"
            R"("message":"m","period":1,"resourceId":"t","session":0}]})");
  // Only the start is compared, up to the name of the first violation's day.
  EXPECT_EQ(write_move_check_refusal({overlap()}).rfind(
                R"({"error":"いまの配置が硬い決まりを満たしていません","ok":false,"violations":[{"day":"mon",)", 0),
            0u);
}

}  // namespace
}  // namespace tt::solve
