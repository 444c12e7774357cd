// Small stores for the generator and verification tests, built as JSON and
// read through the store reader like real input.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "generate/store.hpp"

namespace tt::generate::testing {

struct AssignmentPlan {
  std::string id;
  std::vector<std::string> classes = {"c1"};
  std::vector<std::string> teachers = {"t1"};
  std::string room = "r1";
  double weekly = 1;
  std::vector<std::pair<std::string, int64_t>> fixed = {};
  bool avoid = false;
  std::string subject = "s1";
};

json::Ordered assignment_json(const AssignmentPlan& a);

// periodsPerDay {"mon": n, …} for the given counts from Monday on.
json::Ordered periods_json(const std::vector<int>& counts);

struct StorePlan {
  std::vector<AssignmentPlan> assignments;
  std::vector<int> periods = {6, 6, 6, 6, 6};
  json::Ordered teachers = json::Ordered::array();  // defaults: t1, t2 without limits
  std::vector<std::string> rooms = {"r1", "r2"};
  bool balance = true;
};

json::Ordered store_json(const StorePlan& plan);

// Reads the store; fails the test when it cannot be read.
StoreRecords read(const json::Ordered& store);

// The text of a fixture under engine/tests/data/generator/.
std::string fixture(const std::string& name);

// One cell as JSON.
json::Ordered cell_json(const std::string& assignment, const std::string& day, int64_t period);

}  // namespace tt::generate::testing
