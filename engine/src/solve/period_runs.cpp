#include "period_runs.hpp"

#include <algorithm>
#include <tuple>

namespace tt::solve {
namespace {

// The unused session to place where `left` periods of a run remain: the
// longest that fits, the first of equal ones (so a session filling exactly
// what is left wins), or sessions.size() when none fits.
size_t pick_session(const std::vector<uint32_t>& sessions, const std::vector<bool>& used, uint32_t left) {
  size_t best = sessions.size();
  for (size_t s = 0; s < sessions.size(); ++s) {
    if (used[s] || sessions[s] > left) continue;
    if (best == sessions.size() || sessions[s] > sessions[best]) best = s;
  }
  return best;
}

}  // namespace

std::vector<PeriodRun> runs_of(std::vector<DayPeriod> periods) {
  std::sort(periods.begin(), periods.end());
  periods.erase(std::unique(periods.begin(), periods.end()), periods.end());
  std::vector<PeriodRun> runs;
  for (const DayPeriod& p : periods) {
    // 64-bit sum: a run may end at the last of 4294967295 periods.
    if (!runs.empty() && runs.back().day == p.day &&
        uint64_t{runs.back().first} + runs.back().length == p.period) {
      ++runs.back().length;
    } else {
      runs.push_back({p.day, p.period, 1});
    }
  }
  std::sort(runs.begin(), runs.end(), [](const PeriodRun& a, const PeriodRun& b) {
    return std::tuple(b.length, a.day, a.first) < std::tuple(a.length, b.day, b.first);
  });
  return runs;
}

RunCover cover_run(const PeriodRun& run, const std::vector<uint32_t>& sessions, std::vector<bool>& used) {
  RunCover cover;
  uint32_t done = 0;
  while (done < run.length) {
    size_t s = pick_session(sessions, used, run.length - done);
    if (s == sessions.size()) break;
    used[s] = true;
    cover.coverings.push_back({s, run.first + done});
    done += sessions[s];
  }
  cover.uncovered = run.length - done;
  return cover;
}

}  // namespace tt::solve
