// Speed of the whole tt_solve (reading, search, check, writing) on two
// committed problems: the sample school (24 classes, 720 periods, converted
// from data/sample-store.json with improveSteps = 350 × 720 sessions) and a
// generated school of 36 classes and 1092 periods (make-large-problem.mjs),
// the latter with the seeds 1 to 5. The counters show that each run places
// every period without a violation.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "json/json.hpp"
#include "solve/search.hpp"

namespace {

const std::string data = SOLNEA_BENCH_DATA;

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return in ? text.str() : std::string();
}

// The problem text with options.seed replaced (seed 0: as committed).
std::string problem_text(const std::string& path, int64_t seed) {
  const std::string text = read_file(path);
  if (seed == 0 || text.empty()) return text;
  tt::json::Parsed parsed = tt::json::parse(text);
  parsed.value["options"]["seed"] = seed;
  return tt::json::dump(parsed.value);
}

void BM_Solve(benchmark::State& state, const std::string& file) {
  const std::string problem = problem_text(data + "/" + file, state.range(0));
  if (problem.empty()) {
    state.SkipWithError((file + " cannot be read").c_str());
    return;
  }
  std::string result;
  for (auto _ : state) {
    result = tt::solve::solve_operation(problem);
    benchmark::DoNotOptimize(result.data());
  }
  const tt::json::Parsed parsed = tt::json::parse(result);
  if (!parsed.ok() || parsed.value["ok"] != true) {
    state.SkipWithError("the solve result is not ok");
    return;
  }
  state.counters["unplacedPeriods"] = parsed.value["unplacedPeriods"].get<double>();
  state.counters["violations"] = static_cast<double>(parsed.value["violations"].size());
  state.counters["scoreTotal"] = parsed.value["score"]["total"].get<double>();
}

BENCHMARK_CAPTURE(BM_Solve, sample_school, std::string("sample-problem.json"))
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_Solve, large_school_seed, std::string("large-problem.json"))
    ->DenseRange(1, 5)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
