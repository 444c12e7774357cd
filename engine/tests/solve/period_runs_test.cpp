/*
 * Checks how single periods are joined into runs and how lesson sessions are then laid over one
 * run. Runs come out longest first, so their order is part of what is tested. Covering works from
 * the start of the run and records the sessions it takes in a caller's list of flags, which is
 * both input and result.
 */
#include <gtest/gtest.h>

#include "solve/period_runs.hpp"

namespace tt::solve {
namespace {

TEST(RunsOf, JoinsConsecutivePeriodsAndOrdersLongestFirst) {
  std::vector<PeriodRun> runs = runs_of({{1, 5}, {0, 3}, {1, 2}, {0, 1}, {1, 3}, {0, 2}, {1, 3}, {0, 6}, {1, 4}});
  // day 0: 1-3 and 6; day 1: 2-5 (the repeated 3 counts once)
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ((std::tuple(runs[0].day, runs[0].first, runs[0].length)), std::tuple(1u, 2u, 4u));
  EXPECT_EQ((std::tuple(runs[1].day, runs[1].first, runs[1].length)), std::tuple(0u, 1u, 3u));
  EXPECT_EQ((std::tuple(runs[2].day, runs[2].first, runs[2].length)), std::tuple(0u, 6u, 1u));
}

// Period 3 is missing on day 0, so 2 and 4 stay apart and all three runs have length 1.
TEST(RunsOf, EqualLengthsGoByDayThenPeriod) {
  std::vector<PeriodRun> runs = runs_of({{1, 1}, {0, 4}, {0, 2}});
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ((std::pair(runs[0].day, runs[0].first)), std::pair(0u, 2u));
  EXPECT_EQ((std::pair(runs[1].day, runs[1].first)), std::pair(0u, 4u));
  EXPECT_EQ((std::pair(runs[2].day, runs[2].first)), std::pair(1u, 1u));
}

// In 32 bits, 4294967295 + 1 wraps to 0, so joining must not rely on the period after the last
// one.
TEST(RunsOf, RunMayEndAtTheLargestPeriod) {
  std::vector<PeriodRun> runs = runs_of({{0, 4294967294u}, {0, 4294967295u}});
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].length, 2u);
}

TEST(CoverRun, PrefersAnExactFitThenTheLongestThatFits) {
  struct Case {
    uint32_t length;
    std::vector<uint32_t> sessions;
    std::vector<bool> used;
    std::vector<std::pair<size_t, uint32_t>> coverings;  // (session, period), run starts at period 2
    uint32_t uncovered;
    std::vector<bool> used_after;
  } cases[] = {
      {3, {2, 1}, {false, false}, {{0, 2}, {1, 4}}, 0, {true, true}},
      {1, {2}, {false}, {}, 1, {false}},  // a single period never starts a double session
      {2, {1, 1}, {false, false}, {{0, 2}, {1, 3}}, 0, {true, true}},
      {3, {1, 1, 3}, {false, false, false}, {{2, 2}}, 0, {false, false, true}},
      {3, {1, 2, 2}, {false, false, false}, {{1, 2}, {0, 4}}, 0, {true, true, false}},
      {4, {1, 2}, {false, false}, {{1, 2}, {0, 4}}, 1, {true, true}},
      {2, {2, 1}, {true, false}, {{1, 2}}, 1, {true, true}},  // used sessions stay out
      {2, {}, {}, {}, 2, {}},
  };
  for (const Case& c : cases) {
    // A copy is needed because cover_run changes the flags and the table is const. For sessions
    // {1, 2} on a run of 4, the double takes periods 2 and 3, the single takes 4, and period 5
    // stays uncovered.
    std::vector<bool> used = c.used;
    RunCover cover = cover_run(PeriodRun{0, 2, c.length}, c.sessions, used);
    std::vector<std::pair<size_t, uint32_t>> got;
    for (const Covering& k : cover.coverings) got.emplace_back(k.session, k.period);
    EXPECT_EQ(got, c.coverings) << "run of " << c.length;
    EXPECT_EQ(cover.uncovered, c.uncovered) << "run of " << c.length;
    EXPECT_EQ(used, c.used_after) << "run of " << c.length;
  }
}

}  // namespace
}  // namespace tt::solve
