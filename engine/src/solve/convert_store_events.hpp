// Making the problem's events from planned items: the event itself, its
// resources, its fixed placements and (when the saved timetable is kept) its
// free placements, with notes on every fixed slot that had to be dropped.
#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "solve/convert_store_draft.hpp"
#include "solve/convert_store_items.hpp"

namespace tt::solve {

// Saved timetable cells by assignment id, in cell order.
using SavedCells = std::unordered_map<std::string, std::vector<StoreSlot>>;

class EventMaker {
 public:
  // `saved` is nullptr when the saved timetable is not kept.
  EventMaker(const std::vector<Item>& items, const SavedCells* saved, ProblemDraft& draft);

  // Adds the event of `members` (item indices, the leader first).
  void add(const std::vector<size_t>& members);

 private:
  struct Fixed;

  std::string event_id(const std::vector<size_t>& members);
  json::Ordered event_json(const std::string& id, const std::vector<size_t>& members);
  json::Ordered event_resources(const std::vector<size_t>& members);
  Fixed fixed_slots(const std::vector<size_t>& members);
  void check_group_fixed(const std::vector<size_t>& members, const Fixed& fixed);
  void place_fixed(const std::string& id, const std::vector<uint32_t>& sessions, const Fixed& fixed,
                   std::vector<bool>& used);
  void place_saved(const std::string& id, const std::vector<size_t>& members, const std::vector<uint32_t>& sessions,
                   const Fixed& fixed, std::vector<bool>& used);
  void add_placement(const std::string& id, const PeriodRun& run, const Covering& covering, bool fixed);

  const std::vector<Item>& items_;
  const SavedCells* saved_;
  ProblemDraft& draft_;
  std::unordered_set<std::string> taken_ids_;  // item ids and the ids of events made so far
};

}  // namespace tt::solve
