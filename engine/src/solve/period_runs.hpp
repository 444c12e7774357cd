// Fixed or saved periods of an event, grouped into runs of consecutive
// periods on one day, and each run covered by the event's sessions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tt::solve {

// A period of the problem's week: the day's position in the day list and
// the period number (from 1).
struct DayPeriod {
  uint32_t day;
  uint32_t period;
  auto operator<=>(const DayPeriod&) const = default;
};

struct PeriodRun {
  uint32_t day;
  uint32_t first;   // first period
  uint32_t length;  // consecutive periods from `first`
};

// `runs_of`: the distinct periods joined into maximal runs, longest first,
// then by day, then by first period (long runs claim long sessions first).
std::vector<PeriodRun> runs_of(std::vector<DayPeriod> periods);

struct Covering {
  size_t session;   // index into the event's sessions
  uint32_t period;  // first period the session covers
};

struct RunCover {
  std::vector<Covering> coverings;
  uint32_t uncovered = 0;  // periods at the end of the run no session covers
};

// `cover_run`: covers the run from its start with unused sessions, marking
// them used: a session that fills exactly what is left, else the longest
// that fits; stops when none fits.
RunCover cover_run(const PeriodRun& run, const std::vector<uint32_t>& sessions, std::vector<bool>& used);

}  // namespace tt::solve
