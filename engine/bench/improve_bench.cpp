// Speed of one improvement step: the whole improvement phase of a solve
// (the problem's own improveSteps and seed), after the phases that place the
// sessions, which are not timed. The counter perStep is the phase's time
// divided by its steps, so the figures of the three problems, whose events
// touch 3 (sample school), about 4 (large school) and up to 136 resources
// (split school), compare in one run.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_data.hpp"
#include "solve/search.hpp"
#include "solve/solver.hpp"

namespace {

using tt::solve::Compiled;
using tt::solve::InitialState;
using tt::solve::Problem;
using tt::solve::Read;
using tt::solve::Search;

void BM_ImproveStep(benchmark::State& state, const std::string& file) {
  const Read<Problem> read = tt::solve::read_problem(tt::bench::problem_text(file, 0));
  if (!read.ok()) {
    state.SkipWithError((file + " cannot be read").c_str());
    return;
  }
  const Compiled compiled = tt::solve::compile(read.value);
  if (!compiled.ok()) {
    state.SkipWithError((file + " does not compile").c_str());
    return;
  }
  const tt::solve::Options& options = read.value.options;
  int64_t end_cost = 0;
  for (auto _ : state) {
    state.PauseTiming();
    InitialState initial = tt::solve::initial_state(compiled.instance, options.keep_placements);
    Search search(initial.state, options.seed);
    tt::solve::placement_phases(search, options);
    state.ResumeTiming();
    search.improve(options.improve_steps, options.history_length);
    end_cost = search.stats().improve.end_cost;
  }
  state.counters["steps"] = static_cast<double>(options.improve_steps);
  state.counters["perStep"] = benchmark::Counter(static_cast<double>(options.improve_steps),
                                                 benchmark::Counter::kIsIterationInvariantRate |
                                                     benchmark::Counter::kInvert);
  state.counters["endCost"] = static_cast<double>(end_cost);
}

BENCHMARK_CAPTURE(BM_ImproveStep, sample_school, std::string("sample-problem.json"))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_ImproveStep, large_school, std::string("large-problem.json"))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_ImproveStep, split_school, std::string("split-problem.json"))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
