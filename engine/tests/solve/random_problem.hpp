// Seeded random school problems for the search tests: a few classes with
// lessons of one or two periods, shared teachers, joint lessons, a room,
// unavailable periods, adjacency rules and sometimes a fixed lesson.
#pragma once

#include <cstdint>
#include <string>

#include "json/json.hpp"

namespace tt::solve::testing {

class TestRandom {
 public:
  explicit TestRandom(uint64_t seed) : x_(seed * 2654435761u + 1) {}
  uint32_t below(uint32_t n) {
    x_ = x_ * 6364136223846793005u + 1442695040888963407u;
    return static_cast<uint32_t>((x_ >> 33) % n);
  }

 private:
  uint64_t x_;
};

inline json::Ordered slot_json(const char* day, int period) { return {{"day", day}, {"period", period}}; }

// At most 24 of the 30 periods of each class are taught, so problems are
// usually, but not always, completely solvable.
inline std::string random_problem(uint64_t seed, uint64_t improve_steps = 2000) {
  TestRandom rng(seed);
  static const char* const day_ids[] = {"mon", "tue", "wed", "thu", "fri"};
  json::Ordered p;
  p["days"] = json::Ordered::array();
  for (const char* d : day_ids) p["days"].push_back({{"id", d}, {"periods", 6}});
  const int classes = 2 + static_cast<int>(rng.below(3));
  const int teachers = classes + 2;
  json::Ordered resources = json::Ordered::array();
  for (int t = 0; t < teachers; ++t) {
    json::Ordered r = {{"id", "t" + std::to_string(t)}, {"kind", "teacher"}};
    if (t % 2 == 0) r["group"] = "g";
    r["unavailable"] = json::Ordered::array();
    for (int k = static_cast<int>(rng.below(3)); k > 0; --k) {
      // Never Wednesday, where a fixed lesson may sit.
      static const char* const days[] = {"mon", "tue", "thu", "fri"};
      r["unavailable"].push_back(slot_json(days[rng.below(4)], 1 + static_cast<int>(rng.below(6))));
    }
    resources.push_back(r);
  }
  for (int c = 0; c < classes; ++c) resources.push_back({{"id", "c" + std::to_string(c)}, {"kind", "class"}});
  resources.push_back({{"id", "lab"}, {"kind", "room"}});
  p["resources"] = resources;

  json::Ordered events = json::Ordered::array();
  for (int c = 0; c < classes; ++c) {
    int periods = 0;
    for (int subject = 0; periods < 20; ++subject) {
      json::Ordered ev = {{"id", "e" + std::to_string(c) + "_" + std::to_string(subject)},
                          {"subject", "s" + std::to_string(subject % 6)}};
      json::Ordered res = {"c" + std::to_string(c), "t" + std::to_string(rng.below(teachers))};
      if (rng.below(6) == 0) res.push_back("lab");
      if (c + 1 < classes && rng.below(8) == 0) res.push_back("c" + std::to_string(c + 1));
      ev["resources"] = res;
      json::Ordered sessions = json::Ordered::array();
      for (int k = 1 + static_cast<int>(rng.below(3)); k > 0; --k) {
        const int length = rng.below(4) == 0 ? 2 : 1;
        sessions.push_back(length);
        periods += length;
      }
      ev["sessions"] = sessions;
      events.push_back(ev);
    }
  }
  p["events"] = events;
  p["options"] = {{"seed", seed}, {"improveSteps", improve_steps}, {"lunchAfter", 4}};
  p["options"]["adjacency"] = json::Ordered::array(
      {{{"kind", "avoid"}, {"first", {"e0_0"}}, {"second", {"e0_1"}}, {"ordered", false}},
       {{"kind", "prefer"}, {"first", {"e0_2"}}, {"second", {"e0_3"}}}});
  p["placements"] = json::Ordered::array();
  if (rng.below(2) == 0) {
    p["placements"].push_back({{"eventId", "e0_0"}, {"session", 0}, {"day", "wed"}, {"period", 3}, {"fixed", true}});
  }
  return json::dump(p);
}

}  // namespace tt::solve::testing
