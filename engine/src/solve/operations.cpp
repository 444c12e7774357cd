// The solver's engine operations: JSON text in, JSON text out.
#include "api.hpp"
#include "solve/solver.hpp"
#include "timetable_core.h"

namespace tt::solve {

std::string precheck_operation(std::string_view input) {
  Read<Problem> read = read_problem(input);
  if (!read.ok()) return error_envelope("問題を読めません: " + read.fault);
  const Compiled compiled = compile(read.value);
  if (!compiled.ok()) return write_compile_errors(compiled.errors);
  return write_precheck_result(precheck(compiled.instance));
}

}  // namespace tt::solve

extern "C" void tt_solve_precheck(uint8_t* ptr, uint32_t len) {
  tt::run_operation(ptr, len, tt::solve::precheck_operation);
}
