// The solver's index: every function of engine/src/solve, grouped under the
// file that defines it. The records live in problem.hpp (what is read),
// instance.hpp (the compiled form) and records.hpp (what is answered).
//
// Order of work in every operation: read the text → compile → precheck →
// (search) → check → write. Reading faults and compilation messages are
// answered by the operation itself; nothing is thrown.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "solve/instance.hpp"
#include "solve/problem.hpp"
#include "solve/records.hpp"
#include "solve/slot_set.hpp"

namespace tt::solve {

// ---- Reading the input text in 'read.cpp' ----------------------------------

template <typename T>
struct Read {
  T value;
  std::string fault;  // empty on success; else what is wrong and where
  bool ok() const { return fault.empty(); }
};

Read<Problem> read_problem(std::string_view text);
Read<MoveRequest> read_move_request(std::string_view text);

// ---- Compilation into an Instance in 'compile.cpp' -------------------------

struct Compiled {
  Instance instance;                // meaningful only when ok()
  std::vector<std::string> errors;  // the messages, in the order found
  bool ok() const { return errors.empty(); }
};

Compiled compile(const Problem& problem);

// ---- Contradictions and warnings before the search in 'precheck.cpp' -------

std::vector<Issue> precheck(const Instance& instance);

// ---- Checking placements against the hard rules in 'check.cpp' -------------

struct CheckResult {
  std::vector<Violation> violations;
  int64_t requiredPeriods = 0;
  int64_t placedPeriods = 0;    // lengths of the placements that fit and resolve
  int64_t unplacedPeriods = 0;  // required − placed, at least 0
};

// Checks `placements` (any list: the problem's own, or a search result)
// against the problem that compiled into `instance`; fixed placements of
// `problem` that the list moved or left out are reported as well.
CheckResult check(const Instance& instance, const Problem& problem, std::span<const Placement> placements);

// ---- Writing the answers in 'write.cpp' ------------------------------------

std::string write_solve_result(const SolveResult& result);
std::string write_score_result(const ScoreResult& result);
std::string write_precheck_result(const std::vector<Issue>& issues);
std::string write_move_result(const MoveResult& result);
// {"errors": messages, "ok": false}: a problem that does not compile, in the
// score, precheck and move answers.
std::string write_compile_errors(const std::vector<std::string>& errors);
// The move answer refused because of fatal issues: {"ok": false, "precheck": …}.
std::string write_move_precheck_refusal(const std::vector<Issue>& issues);
// The move answer refused because the present placements break hard rules.
std::string write_move_check_refusal(const std::vector<Violation>& violations);

// ---- Operations in 'operations.cpp' ----------------------------------------

std::string precheck_operation(std::string_view input);

}  // namespace tt::solve
