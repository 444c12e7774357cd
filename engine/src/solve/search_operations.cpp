// The search's engine operations: tt_solve and tt_solve_moves.
#include <algorithm>

#include "api.hpp"
#include "solve/messages.hpp"
#include "solve/search.hpp"
#include "solve/solver.hpp"
#include "solve/tuning.hpp"
#include "timetable_core.h"

namespace tt::solve {

// Only unreadable text is answered with an error envelope here. Compile errors and fatal precheck
// issues come back from solve() inside the result and go through the same writer as a finished
// timetable.
std::string solve_operation(std::string_view input) {
  const Read<Problem> read = read_problem(input);
  if (!read.ok()) return error_envelope("問題を読めません: " + read.fault);
  return write_solve_result(solve(read.value));
}

// Answers where one session could go in the present timetable. Each stage needs the one before it:
// the lookups by event and session use the compiled instance, and the search starts only from
// placements that passed precheck and check.
std::string moves_operation(std::string_view input) {
  const Read<MoveRequest> read = read_move_request(input);
  if (!read.ok()) return error_envelope("入力を読めません: " + read.fault);
  const MoveRequest& request = read.value;
  const Compiled compiled = compile(request.problem);
  if (!compiled.ok()) return write_compile_errors(compiled.errors);
  const Instance& in = compiled.instance;
  const std::vector<Issue> issues = precheck(in);
  // Issues that are not fatal are warnings and do not stop the request.
  if (std::any_of(issues.begin(), issues.end(), [](const Issue& i) { return i.fatal; })) {
    return write_move_precheck_refusal(issues);
  }
  // initial_state() leaves out a placement that does not fit and merely counts it. Refusing
  // violations first keeps the candidates from being computed on a timetable other than the one
  // sent.
  const CheckResult checked = check(in, request.problem, request.problem.placements);
  if (!checked.violations.empty()) return write_move_check_refusal(checked.violations);

  const auto found = in.event_index.find(request.event_id);
  if (found == in.event_index.end()) return error_envelope("存在しない出来事: " + request.event_id);
  const int32_t e = found->second;
  const auto occurrences = in.event_occurrences(e);
  // Sessions count from 0: an event with 3 occurrences accepts 0 to 2 and refuses 3. The
  // comparison comes before the narrowing cast below, so a huge number cannot wrap into a valid
  // index.
  if (request.session >= occurrences.size()) {
    return error_envelope("存在しない回: " + request.event_id + " の " + number_text(request.session) + " 番目");
  }
  const int32_t o = occurrences[static_cast<int32_t>(request.session)];

  // The present placements are kept whatever the problem's own keep_placements option says, since
  // the moves are asked about them.
  InitialState initial = initial_state(in, true);
  Search search(initial.state, request.problem.options.seed);
  MoveResult result;
  // The depth is capped before it is cast to int.
  result.candidates = search.candidates(o, static_cast<int>(std::min(request.depth, tuning::candidate_max_depth)));
  result.event_id = request.event_id;
  result.length = in.occ_length[o];
  result.session = request.session;
  return write_move_result(result);
}

}  // namespace tt::solve

extern "C" void tt_solve(uint8_t* ptr, uint32_t len) { tt::run_operation(ptr, len, tt::solve::solve_operation); }

extern "C" void tt_solve_moves(uint8_t* ptr, uint32_t len) {
  tt::run_operation(ptr, len, tt::solve::moves_operation);
}
