/*
 * Turns the short plans used by the tests into store JSON and reads that JSON into records. The
 * path is store_json, which calls periods_json and assignment_json, and then read, so tests
 * exercise the real reader instead of filling records by hand. Fixture files enter as raw text,
 * and cell_json builds a single timetable cell.
 */
#include "helpers.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace tt::generate::testing {

json::Ordered assignment_json(const AssignmentPlan& a) {
  json::Ordered fixed = json::Ordered::array();
  // Order and repeats are kept, because tests depend on both.
  for (const auto& [day, period] : a.fixed) {
    json::Ordered slot = json::Ordered::object();
    slot["day"] = day;
    slot["period"] = period;
    fixed.push_back(std::move(slot));
  }
  json::Ordered out = json::Ordered::object();
  out["id"] = a.id;
  out["classIds"] = a.classes;
  out["subjectId"] = a.subject;
  out["teacherIds"] = a.teachers;
  out["roomId"] = a.room;
  out["weeklyPeriods"] = a.weekly;
  out["fixedSlots"] = std::move(fixed);
  out["avoidSameDay"] = a.avoid;
  return out;
}

json::Ordered periods_json(const std::vector<int>& counts) {
  json::Ordered out = json::Ordered::object();
  // A list shorter than the week leaves the later days without a key, so {2} sets Monday alone. It
  // must not be longer than day_keys.
  for (size_t d = 0; d < counts.size(); ++d) out[day_keys[d]] = counts[d];
  return out;
}

json::Ordered store_json(const StorePlan& plan) {
  json::Ordered store = json::Ordered::object();
  store["settings"]["periodsPerDay"] = periods_json(plan.periods);
  store["settings"]["generationOptions"]["balanceWeeklyLoad"] = plan.balance;
  json::Ordered teachers = plan.teachers;
  // An empty list means the default teachers, so a plan cannot ask for a store without any.
  if (teachers.empty()) {
    for (const char* id : {"t1", "t2"}) {
      json::Ordered t = json::Ordered::object();
      t["id"] = id;
      teachers.push_back(std::move(t));
    }
  }
  store["teachers"] = std::move(teachers);
  store["rooms"] = json::Ordered::array();
  for (const std::string& id : plan.rooms) {
    json::Ordered r = json::Ordered::object();
    r["id"] = id;
    store["rooms"].push_back(std::move(r));
  }
  store["assignments"] = json::Ordered::array();
  for (const AssignmentPlan& a : plan.assignments) store["assignments"].push_back(assignment_json(a));
  return store;
}

StoreRecords read(const json::Ordered& store) {
  ReadResult<StoreRecords> r = read_store(store, "$");
  // ASSERT_TRUE needs a function returning void, so a failed read is recorded and the test carries
  // on with whatever value the result holds.
  EXPECT_TRUE(r.ok()) << r.error;
  return std::move(r.value);
}

std::string fixture(const std::string& name) {
  std::ifstream in(std::string(SOLNEA_TEST_DATA) + "/generator/" + name, std::ios::binary);
  // A missing file fails the test here and yields an empty string.
  EXPECT_TRUE(in.good()) << name;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

json::Ordered cell_json(const std::string& assignment, const std::string& day, int64_t period) {
  json::Ordered cell = json::Ordered::object();
  cell["assignmentId"] = assignment;
  cell["slot"]["day"] = day;
  cell["slot"]["period"] = period;
  return cell;
}

}  // namespace tt::generate::testing
