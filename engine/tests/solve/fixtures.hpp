// Small helpers for the solver tests: problems are written as JSON text, the
// way they reach the engine.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "solve/solver.hpp"

namespace tt::solve::testing {

// Reads a problem that must be well formed.
inline Problem problem_from(std::string_view text) {
  Read<Problem> read = read_problem(text);
  EXPECT_TRUE(read.ok()) << read.fault << "\n" << text;
  return read.value;
}

// Reads and compiles a problem that must compile.
inline Instance instance_from(std::string_view text) {
  Compiled compiled = compile(problem_from(text));
  EXPECT_TRUE(compiled.ok()) << (compiled.errors.empty() ? "" : compiled.errors.front()) << "\n" << text;
  return std::move(compiled.instance);
}

// The occurrence of an event's session, by the event's id.
inline int32_t occ(const Instance& in, const std::string& event, int32_t session = 0) {
  return in.event_occurrence_begin[in.event_index.at(event)] + session;
}

// The slot of a day (by key) and period (from 1).
inline int32_t slot(const Instance& in, const std::string& day, int32_t period) {
  return in.day_start[in.day_index.at(day)] + period - 1;
}

}  // namespace tt::solve::testing
