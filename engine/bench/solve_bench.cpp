// Speed of the whole tt_solve (reading, search, check, writing) on three
// committed problems: the sample school (24 classes, 720 periods, converted
// from data/sample-store.json with improveSteps = 350 × 720 sessions), a
// generated school of 36 classes and 1092 periods (make-large-problem.mjs)
// with the seeds 1 to 5, and a generated school of 40 classes split into 300
// student groups with 1978 periods whose grade-wide and elective lessons
// touch up to 136 resources (make-split-problem.mjs) with the seeds 1 to 3.
// The counters show that each run places every period without a violation.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_data.hpp"
#include "json/json.hpp"
#include "solve/search.hpp"

namespace {

void BM_Solve(benchmark::State& state, const std::string& file) {
  const std::string problem = tt::bench::problem_text(file, state.range(0));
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
BENCHMARK_CAPTURE(BM_Solve, split_school_seed, std::string("split-problem.json"))
    ->DenseRange(1, 3)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
