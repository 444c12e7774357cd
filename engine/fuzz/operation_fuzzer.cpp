// A libFuzzer target for one engine operation, named by TT_FUZZ_OPERATION
// (the CMake list in this folder builds one binary per operation).
//
// Beyond the sanitizers' own reports, every input must leave a result that is
// JSON text, and running it a second time must give the same bytes: the engine
// keeps nothing between calls and reads no clock or random source.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "api.hpp"
#include "json/json.hpp"
#include "solve/search.hpp"
#include "solve/solver.hpp"
#include "timetable_core.h"

namespace {

// A long search is work the input asked for (constructSteps 20000 and
// improveSteps 200000 when left out), not a fault, and at that length the
// solver would see a few inputs a minute. The solve target therefore caps both
// step counts and runs everything else as tt_solve does.
constexpr uint64_t fuzz_steps = 2000;

[[maybe_unused]] void solve_with_step_cap(uint8_t* ptr, uint32_t len) {
  tt::run_operation(ptr, len, [](std::string_view input) {
    tt::solve::Read<tt::solve::Problem> read = tt::solve::read_problem(input);
    if (!read.ok()) return tt::error_envelope("問題を読めません: " + read.fault);
    tt::solve::Options& options = read.value.options;
    options.construct_steps = std::min(options.construct_steps, fuzz_steps);
    options.improve_steps = std::min(options.improve_steps, fuzz_steps);
    return tt::solve::write_solve_result(tt::solve::solve(read.value));
  });
}

std::string run(const uint8_t* data, size_t size) {
  uint8_t* buffer = tt_alloc(static_cast<uint32_t>(size));
  if (size > 0) std::memcpy(buffer, data, size);
#ifdef TT_FUZZ_ATTEMPTS
  TT_FUZZ_OPERATION(buffer, static_cast<uint32_t>(size), TT_FUZZ_ATTEMPTS);
#else
  TT_FUZZ_OPERATION(buffer, static_cast<uint32_t>(size));
#endif
  return std::string(reinterpret_cast<const char*>(tt_result_ptr()), tt_result_len());
}

[[noreturn]] void fail(const char* what, const std::string& result) {
  std::fprintf(stderr, "%s: %.300s\n", what, result.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > UINT32_MAX) return -1;  // the interface cannot carry it
  const std::string first = run(data, size);
  if (!tt::json::parse(first).ok()) fail("the result is not JSON", first);
  if (run(data, size) != first) fail("a second run gave another result", first);
  return 0;
}
