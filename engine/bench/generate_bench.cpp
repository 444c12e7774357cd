// Speed of the generator and the verification on the sample school
// (24 classes, 720 periods; written to data/sample-store.json by the screens'
// sample builder) and on the one-grade test fixture.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "generate/generate.hpp"
#include "generate/verify.hpp"

namespace {

const std::string sample_path = std::string(SOLNEA_BENCH_DATA) + "/sample-store.json";
const std::string grade1_path = std::string(SOLNEA_BENCH_DATA) + "/../../tests/data/generator/sample-grade1.json";

// The file's text, or empty when it cannot be read.
std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return in ? text.str() : std::string();
}

bool load(benchmark::State& state, const std::string& path, std::string& text) {
  text = read_file(path);
  if (text.empty()) {
    state.SkipWithError((path + " is missing: it is written by the sample builder of the screens").c_str());
    return false;
  }
  return true;
}

void BM_Generate(benchmark::State& state, const std::string& path) {
  std::string store;
  if (!load(state, path, store)) return;
  for (auto _ : state) benchmark::DoNotOptimize(tt::generate::generate_json(store, 24));
}

void BM_Verify(benchmark::State& state, const std::string& path) {
  std::string store;
  if (!load(state, path, store)) return;
  // The timetable to check is the generator's own; build the request once.
  tt::json::Parsed generated = tt::json::parse(tt::generate::generate_json(store, 24));
  tt::json::Parsed parsed_store = tt::json::parse(store);
  tt::json::Ordered request = tt::json::Ordered::object();
  request["store"] = std::move(parsed_store.value);
  request["timetable"] = std::move(generated.value["timetable"]);
  const std::string input = tt::json::dump(request);
  for (auto _ : state) benchmark::DoNotOptimize(tt::generate::verify_json(input));
}

BENCHMARK_CAPTURE(BM_Generate, sample_school, sample_path)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Generate, one_grade, grade1_path)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Verify, sample_school, sample_path)->Unit(benchmark::kMillisecond);

}  // namespace
