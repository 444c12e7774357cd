// The problem as the store conversion builds it: its days, its resource list
// (the first definition of an id wins), its events, placements and notes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "json/json.hpp"
#include "solve/period_runs.hpp"
#include "solve/store_fields.hpp"

namespace tt::solve {

// The days that have periods, in week order.
class ProblemDays {
 public:
  void add(std::string id, uint32_t periods) { days_.emplace_back(std::move(id), periods); }
  // The slot as a period of the week; nothing when its day is no problem day
  // or its period lies beyond that day.
  std::optional<DayPeriod> resolve(const StoreSlot& slot) const;
  const std::string& id(uint32_t position) const { return days_[position].first; }
  json::Ordered to_json() const;

 private:
  std::vector<std::pair<std::string, uint32_t>> days_;
};

class ResourceList {
 public:
  // Adds {id, kind, group, unavailable} unless a resource with that id exists.
  void add(const std::string& id, const char* kind, const std::string* group = nullptr,
           json::Ordered unavailable = json::Ordered::array());
  json::Ordered take() { return std::move(list_); }

 private:
  json::Ordered list_ = json::Ordered::array();
  std::unordered_set<std::string> ids_;
};

struct ProblemDraft {
  ProblemDays days;
  ResourceList resources;
  json::Ordered events = json::Ordered::array();
  json::Ordered placements = json::Ordered::array();
  std::vector<std::string> notes;
};

// The tail of a note about one slot: "{id}（{day} {period}限）".
std::string slot_text(std::string_view id, std::string_view day, double period);

}  // namespace tt::solve
