// Scoring a whole timetable from scratch: the reference the search state's
// incremental objective must always agree with, and the report for the user.
#include <algorithm>

#include "solve/solver.hpp"
#include "solve/wrapping.hpp"

namespace tt::solve {
namespace {

void add(PerTerm& sum, const PerTerm& part) {
  for (size_t i = 0; i < term_count; ++i) sum.value[i] += part.value[i];
}

// Occupants of every (resource, slot) cell, r × N + s; −1 for a free cell.
std::vector<int32_t> cells_of(const Instance& in, std::span<const int32_t> starts) {
  const size_t n = static_cast<size_t>(in.slot_count);
  std::vector<int32_t> cells(static_cast<size_t>(in.resource_count()) * n, -1);
  for (int32_t o = 0; o < in.occurrence_count(); ++o) {
    if (starts[o] < 0) continue;
    for (int32_t r : in.event_resources(in.occ_event[o])) {
      // With 40 slots, resource 2 and a session of length 2 at slot 5 fill cells 85 and 86. If two
      // sessions claim a cell, the higher occurrence number stays.
      std::fill_n(cells.begin() + static_cast<ptrdiff_t>(r * n + starts[o]), in.occ_length[o], o);
    }
  }
  return cells;
}

}  // namespace

// Expects one start per occurrence, negative for an unplaced one.
Tally score_all(const Instance& in, std::span<const int32_t> starts) {
  const std::vector<int32_t> cells = cells_of(in, starts);
  const size_t n = static_cast<size_t>(in.slot_count);
  Tally tally;
  for (const std::string& name : in.group_names) {
    // One entry per group in group_names order, even without resources, because resource_group
    // indexes this list below.
    tally.groups.push_back({name, std::vector<int64_t>(in.day_ids.size(), 0), 0});
  }
  for (int32_t r = 0; r < in.resource_count(); ++r) {
    const std::span<const int32_t> row = std::span(cells).subspan(r * n, n);
    add(tally.counts, resource_metrics(in, r, row));
    if (in.resource_group[r] < 0) continue;
    std::vector<int64_t>& loads = tally.groups[in.resource_group[r]].loads;
    for (int32_t d = 0; d < in.day_count(); ++d) {
      const auto day = row.subspan(in.day_start[d], in.day_periods[d]);
      // Counts occupied periods, not sessions: a session of length 2 adds 2 to its day.
      loads[d] += std::count_if(day.begin(), day.end(), [](int32_t o) { return o >= 0; });
    }
  }
  // Imbalance can be taken only now, when the rows of all resources have been added to their
  // groups' loads.
  const int64_t days = days_with_periods(in);
  for (GroupLoad& group : tally.groups) {
    group.excess = imbalance(group.loads, days);
    tally.counts[Term::group_day_balance] += group.excess;
  }
  for (int32_t e = 0; e < in.event_count(); ++e) add(tally.counts, event_metrics(in, e, starts));
  for (int32_t o = 0; o < in.occurrence_count(); ++o) {
    // Weighted by length, so a missing double period counts 2.
    if (starts[o] < 0) tally.counts[Term::unplaced] += in.occ_length[o];
  }
  return tally;
}

ScoreReport report(const Instance& in, Tally tally) {
  ScoreReport out;
  for (size_t i = 0; i < term_count; ++i) {
    const int64_t count = tally.counts.value[i], weight = in.weights.value[i];
    // Weights come from the input and can be huge; signed overflow in a plain product or sum would
    // be undefined, hence the wrapping helpers.
    out.items[i] = {count, weight, wrapping_mul(count, weight)};
    out.total = wrapping_add(out.total, out.items[i].cost);
  }
  out.has_adjacency = in.rule_count > 0;
  // The tally was taken by value, so its groups can be moved out.
  out.groups = std::move(tally.groups);
  return out;
}

}  // namespace tt::solve
