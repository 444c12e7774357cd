/*
 * Resolves store slots to day positions, keeps one resource per id and writes both days and
 * resources in the order they were added.
 */
#include "convert_store_draft.hpp"

#include "json/number.hpp"

namespace tt::solve {

std::optional<DayPeriod> ProblemDays::resolve(const StoreSlot& slot) const {
  for (size_t i = 0; i < days_.size(); ++i) {
    if (days_[i].first != slot.day) continue;
    // The bound is inclusive: on a day of 6 periods, 6 resolves and 7 does not.
    if (slot.period > days_[i].second) return std::nullopt;
    return DayPeriod{static_cast<uint32_t>(i), static_cast<uint32_t>(slot.period)};
  }
  return std::nullopt;
}

json::Ordered ProblemDays::to_json() const {
  json::Ordered list = json::Ordered::array();
  for (const auto& [id, periods] : days_) {
    json::Ordered day = json::Ordered::object();
    day["id"] = id;
    day["periods"] = periods;
    list.push_back(std::move(day));
  }
  return list;
}

void ResourceList::add(const std::string& id, const char* kind, const std::string* group,
                       json::Ordered unavailable) {
  // A repeated id leaves before list_ is touched, so a teacher listed by the store keeps its group
  // and unavailable slots when the event maker adds the same id without them.
  if (!ids_.insert(id).second) return;
  json::Ordered resource = json::Ordered::object();
  resource["id"] = id;
  resource["kind"] = kind;
  if (group != nullptr) resource["group"] = *group;
  resource["unavailable"] = std::move(unavailable);
  list_.push_back(std::move(resource));
}

std::string slot_text(std::string_view id, std::string_view day, double period) {
  std::string text(id);
  text += "（";
  text += day;
  text += " ";
  text += json::number_text(period);
  text += "限）";
  return text;
}

}  // namespace tt::solve
