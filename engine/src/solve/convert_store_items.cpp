/*
 * Turns the store's assignment list into items and then groups item indices into events. Reading
 * comes first, because the plans hold positions in the item vector, which must keep its order for
 * as long as they are used. Problems never stop the work: each is answered with a fallback and a
 * line appended to the caller's notes.
 */
#include "convert_store_items.hpp"

#include <map>
#include <unordered_map>

#include "json/number.hpp"

namespace tt::solve {
namespace {

using SubjectNames = std::unordered_map<std::string, std::string>;

// A subject lacking a string id or name is skipped, and when an id repeats, the later name
// overwrites the earlier one.
SubjectNames subject_names(const json::Ordered& store) {
  SubjectNames names;
  const json::Ordered* subjects = list_member(store, "subjects");
  if (subjects == nullptr) return names;
  for (const json::Ordered& subject : *subjects) {
    const std::string* id = string_member(subject, "id");
    const std::string* name = string_member(subject, "name");
    if (id != nullptr && name != nullptr) names[*id] = *name;
  }
  return names;
}

std::string subject_label(const json::Ordered& assignment, const SubjectNames& names) {
  const std::string* id = string_member(assignment, "subjectId");
  if (id == nullptr) return {};
  auto it = names.find(*id);
  return it == names.end() ? *id : it->second;
}

uint32_t weekly_periods(const json::Ordered& assignment, const std::string& id, std::vector<std::string>& notes) {
  uint32_t weekly = count(member(assignment, "weeklyPeriods"));
  // A count of exactly 128 passes without a note; 200 becomes 128, and the note still quotes 200.
  if (weekly <= max_weekly_periods) return weekly;
  notes.push_back("週コマ数が1週間に置ける上限を超えているので、" + std::to_string(max_weekly_periods) +
                  " コマとして扱いました: " + id + "（週 " + json::number_text(weekly) + " コマ）");
  return max_weekly_periods;
}

Item read_item(const json::Ordered& assignment, const std::string& id, const SubjectNames& names,
               std::vector<std::string>& notes) {
  Item item;
  item.id = id;
  item.teachers = strings(assignment, "teacherIds");
  item.classes = strings(assignment, "classIds");
  item.rooms = room_list(assignment);
  item.weekly = weekly_periods(assignment, id, notes);
  // Must follow the line above: the sessions are cut from the capped weekly count, not from the
  // raw one in the store.
  item.sessions = session_lengths(member(assignment, "sessionLengths"), item.weekly);
  item.subject = subject_label(assignment, names);
  item.fixed = slots(assignment, "fixedSlots");
  if (const std::string* group = string_member(assignment, "linkGroup")) item.link_group = *group;
  const json::Ordered* same_day = member(assignment, "allowSameDay");
  // Only a JSON boolean true switches this on; a missing member, a number or a string leaves it
  // false.
  item.allow_same_day = same_day != nullptr && same_day->is_boolean() && same_day->get<bool>();
  return item;
}

std::string joined(const std::vector<size_t>& members, const std::vector<Item>& items) {
  std::string text;
  for (size_t m : members) {
    if (!text.empty()) text += "、";
    text += items[m].id;
  }
  return text;
}

}  // namespace

std::vector<Item> read_items(const json::Ordered& store, std::vector<std::string>& notes) {
  std::vector<Item> items;
  const json::Ordered* assignments = list_member(store, "assignments");
  if (assignments == nullptr) return items;
  // Index of the last entry for each id, filled before any item is read so that the second pass
  // can tell which copy to keep. The kept item takes the place of its last definition: ids a, b, a
  // give items b, a and one note.
  std::unordered_map<std::string, size_t> last;
  for (size_t i = 0; i < assignments->size(); ++i) {
    if (const std::string* id = string_member((*assignments)[i], "id")) last[*id] = i;
  }
  const SubjectNames names = subject_names(store);
  for (size_t i = 0; i < assignments->size(); ++i) {
    const json::Ordered& assignment = (*assignments)[i];
    const std::string* id = string_member(assignment, "id");
    if (id == nullptr) continue;
    if (last[*id] != i) {
      notes.push_back("授業の id が重なっています: " + *id + "（最後の定義だけを使いました）");
      continue;
    }
    items.push_back(read_item(assignment, *id, names, notes));
  }
  return items;
}

std::vector<std::vector<size_t>> plan_events(const std::vector<Item>& items, std::vector<std::string>& notes) {
  // The ordered map makes the notes below come out in the same order on every run.
  std::map<std::string, std::vector<size_t>> groups;  // by name in byte order
  for (size_t i = 0; i < items.size(); ++i) {
    if (!items[i].link_group.empty()) groups[items[i].link_group].push_back(i);
  }
  // For each item: the members of the event it leads; empty for an item that
  // moves with an earlier one.
  std::vector<std::vector<size_t>> led(items.size());
  for (size_t i = 0; i < items.size(); ++i) led[i] = {i};
  for (const auto& [name, members] : groups) {
    if (members.size() < 2) continue;
    const Item& first = items[members.front()];
    bool alike = true;
    // Equal weekly counts are not enough: sessions 2+2 and 2+1+1 both make 4 periods, yet cannot
    // move together.
    for (size_t m : members) alike = alike && items[m].weekly == first.weekly && items[m].sessions == first.sessions;
    if (!alike) {
      notes.push_back("同時に動かす組「" + name + "」は、週コマ数か回の切り方がそろっていないので、別々の授業として扱いました: " +
                      joined(members, items));
      continue;
    }
    // Clear first, then assign, since the leader is itself a member. With items 0 and 2 linked and
    // 1 alone, led becomes {0,2}, {1}, {} and the plans are {0,2}, {1}.
    for (size_t m : members) led[m].clear();
    led[members.front()] = members;
  }
  std::vector<std::vector<size_t>> plans;
  for (std::vector<size_t>& members : led) {
    if (!members.empty()) plans.push_back(std::move(members));
  }
  return plans;
}

}  // namespace tt::solve
