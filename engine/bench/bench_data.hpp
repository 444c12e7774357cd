// The committed benchmark problems of engine/bench/data, read by every
// benchmark of the solver.
#pragma once

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "json/json.hpp"

namespace tt::bench {

// The text of a problem of engine/bench/data with options.seed replaced
// (seed 0: as committed); empty when the file cannot be read.
inline std::string problem_text(const std::string& file, int64_t seed) {
  std::ifstream in(std::string(SOLNEA_BENCH_DATA) + "/" + file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in) return {};
  if (seed == 0) return text.str();
  json::Parsed parsed = json::parse(text.str());
  parsed.value["options"]["seed"] = seed;
  return json::dump(parsed.value);
}

}  // namespace tt::bench
