// The solve driver: compile, precheck, run the phases on one state, and
// describe the result (placements, score, placement check, unplaced
// sessions with their reasons, counters).
#include <cassert>

#include "solve/search.hpp"
#include "solve/solver.hpp"

namespace tt::solve {
namespace {

// Every phase leaves an empty undo log: nothing of one phase can be undone by
// the next.
void run_phases(Search& search, const Options& options) {
  // Read only by the asserts, so a build with NDEBUG would otherwise report it as unused.
  [[maybe_unused]] const State& state = search.state();
  const bool pulls = search.has_pulls();
  if (pulls) search.drop_uncovered_pullouts();
  search.construct(options.construct_steps);
  assert(state.mark() == 0);
  search.insert_remaining();
  assert(state.mark() == 0);
  // Pull-out lessons wait until the ordinary lessons are in, because a slot suits them only where
  // their source classes are being taught.
  if (pulls) {
    search.repair_fixed_pullouts();
    search.place_pullouts();
    assert(state.mark() == 0);
  }
  search.improve(options.improve_steps, options.history_length);
  assert(state.mark() == 0);
  // The objective charges for an uncovered pull-out period but does not forbid it, so the
  // improvement phase can end with some. This last pass takes them out, and they are then reported
  // as unplaced.
  if (pulls) search.drop_uncovered_pullouts();
}

// Lists the placed occurrences in occurrence order, translating dense indices back to the
// problem's ids. Unplaced ones are skipped here and explained separately by explain_unplaced().
std::vector<Placement> placements_of(const State& state) {
  const Instance& in = state.instance();
  std::vector<Placement> out;
  for (int32_t o = 0; o < in.occurrence_count(); ++o) {
    const int32_t s = state.start(o);
    if (s < 0) continue;
    out.push_back({in.event_ids[in.occ_event[o]], static_cast<uint64_t>(in.occ_session[o]), in.day_ids[in.slot_day[s]],
                   in.slot_period[s], in.fixed_start[o] >= 0});
  }
  return out;
}

}  // namespace

// Runs one problem from compilation to the described result. The two early returns come before ok
// is set, so a caller tells them apart by errors or by a fatal issue in precheck.
SolveResult solve(const Problem& problem) {
  SolveResult result;
  Compiled compiled = compile(problem);
  if (!compiled.ok()) {
    result.errors = std::move(compiled.errors);
    return result;
  }
  // The state keeps a pointer to this instance, so compiled has to live until the last use of the
  // state below.
  const Instance& in = compiled.instance;
  result.precheck = precheck(in);
  for (const Issue& issue : result.precheck) {
    if (issue.fatal) return result;
  }

  InitialState initial = initial_state(in, problem.options.keep_placements);
  Search search(initial.state, problem.options.seed);
  run_phases(search, problem.options);
  State& state = initial.state;
  assert(state.mark() == 0);

  result.ok = true;
  result.placements = placements_of(state);
  // Counted afresh from the starts, not taken from the cost the search kept up to date. The
  // unplaced count must be read before the tally is moved into report().
  Tally tally = score_all(in, state.snapshot());
  result.unplaced_periods = tally.counts[Term::unplaced];
  result.required_periods = in.required_periods;
  // With 30 required periods and 2 unplaced, 28 are placed.
  result.placed_periods = result.required_periods - result.unplaced_periods;
  result.score = report(in, std::move(tally));
  // Checks the finished list against the problem again, which also reports fixed placements that
  // could not be put in.
  result.violations = check(in, problem, result.placements).violations;
  result.unplaced = explain_unplaced(state);
  result.stats = search.stats();
  result.stats->dropped_placements = initial.dropped_placements;
  return result;
}

}  // namespace tt::solve
