// The solver's engine operations: JSON text in, JSON text out.
#include "api.hpp"
#include "solve/solver.hpp"
#include "timetable_core.h"

namespace tt::solve {
namespace {

// The problem's placements as they stand: fixed where fixed, else where
// proposed; collisions are kept, placements outside their day are unplaced.
std::vector<int32_t> given_starts(const Instance& in) {
  std::vector<int32_t> starts(in.occurrence_count());
  for (int32_t o = 0; o < in.occurrence_count(); ++o) {
    // A fixed start wins over a proposed one: fixed -1 and initial 5 gives 5, while two negative
    // values leave the session unplaced.
    starts[o] = in.fixed_start[o] >= 0 ? in.fixed_start[o] : in.initial_start[o];
  }
  return starts;
}

}  // namespace

std::string precheck_operation(std::string_view input) {
  Read<Problem> read = read_problem(input);
  // Compilation needs a problem that was read successfully, so a read fault ends the operation
  // here with an error envelope. Compile errors are a separate outcome with their own output.
  if (!read.ok()) return error_envelope("問題を読めません: " + read.fault);
  const Compiled compiled = compile(read.value);
  if (!compiled.ok()) return write_compile_errors(compiled.errors);
  return write_precheck_result(precheck(compiled.instance));
}

std::string score_operation(std::string_view input) {
  Read<Problem> read = read_problem(input);
  if (!read.ok()) return error_envelope("問題を読めません: " + read.fault);
  const Compiled compiled = compile(read.value);
  if (!compiled.ok()) return write_compile_errors(compiled.errors);
  const Instance& in = compiled.instance;
  ScoreResult result;
  result.score = report(in, score_all(in, given_starts(in)));
  result.required_periods = in.required_periods;
  result.unplaced_periods = result.score.items[static_cast<size_t>(Term::unplaced)].count;
  // Derived rather than counted, so the two figures add up to the required periods: 30 required
  // and 2 unplaced give 28.
  result.placed_periods = result.required_periods - result.unplaced_periods;
  // The check gets the placements as the document lists them, whereas the score above works from
  // the start chosen for each occurrence.
  result.violations = check(in, read.value, read.value.placements).violations;
  return write_score_result(result);
}

}  // namespace tt::solve

// C linkage keeps the exported name unmangled for callers outside C++.
extern "C" void tt_solve_precheck(uint8_t* ptr, uint32_t len) {
  tt::run_operation(ptr, len, tt::solve::precheck_operation);
}

extern "C" void tt_solve_score(uint8_t* ptr, uint32_t len) {
  tt::run_operation(ptr, len, tt::solve::score_operation);
}
