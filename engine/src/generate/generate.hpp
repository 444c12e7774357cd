// The generator: runs attempts until one places everything (or the attempt
// count is used up), keeps the best, verifies it and reports it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "generate/context.hpp"
#include "generate/store.hpp"
#include "generate/verify.hpp"

namespace tt::generate {

struct GenerationResult {
  std::vector<Cell> timetable;  // slot order, then lesson order
  std::vector<std::string> warnings;
  int64_t required_periods = 0;
  int64_t placed_periods = 0;
  int64_t unplaced_periods = 0;
  uint32_t attempts_run = 0;
  std::vector<Violation> violations;
};

// `attempts` is the maximum number of attempts; 0 counts as 1. The context
// is the store's, and not too large.
GenerationResult generate(const StoreRecords& store, const Context& ctx, uint32_t attempts);

// The result's warnings: the notice of violations, the summary of unplaced
// periods and one line per duplicate id (the last first), in that order,
// before the best attempt's own warnings. `attempts` is the count tried for.
std::vector<std::string> result_warnings(const std::vector<std::string>& duplicate_ids, const GenerationResult& r,
                                         uint32_t attempts, std::vector<std::string> own);

// The text form behind tt_generate.
std::string generate_json(std::string_view input, uint32_t attempts);

}  // namespace tt::generate
