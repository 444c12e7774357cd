/*
 * Writes one event for each planned list of items, with its placements, into the shared draft. The
 * members' fixed slots are gathered first, split into runs and covered with the event's sessions;
 * saved cells then get what sessions remain. The vector of used sessions carries that state
 * between the two steps, so the fixed ones must be placed first. Session lengths and weekly
 * periods are read from the first member, which stands for the whole list. Fixed slots that cannot
 * be kept are dropped with a note.
 */
#include "convert_store_events.hpp"

#include <set>

namespace tt::solve {

// The fixed slots an event holds, and each member's own in-range slots.
struct EventMaker::Fixed {
  // Each slot once, in the order found, and no more of them than the weekly periods.
  std::vector<DayPeriod> slots;
  std::vector<std::set<DayPeriod>> listed;  // per member, in member order
};

EventMaker::EventMaker(const std::vector<Item>& items, const SavedCells* saved, ProblemDraft& draft)
    : items_(items), saved_(saved), draft_(draft) {
  // An event of one item takes the item's id unchanged, so every item id is reserved before the
  // first group id is made.
  for (const Item& item : items) taken_ids_.insert(item.id);
}

// The members are indices into items_ and there must be at least one, as front() is read without a
// check.
void EventMaker::add(const std::vector<size_t>& members) {
  const std::vector<uint32_t>& sessions = items_[members.front()].sessions;
  std::string id = event_id(members);
  draft_.events.push_back(event_json(id, members));
  Fixed fixed = fixed_slots(members);
  // A single member cannot disagree with itself, since the kept slots all come from its own list.
  if (members.size() > 1) check_group_fixed(members, fixed);
  std::vector<bool> used(sessions.size(), false);
  place_fixed(id, sessions, fixed, used);
  if (saved_ != nullptr) place_saved(id, members, sessions, fixed, used);
}

json::Ordered EventMaker::event_json(const std::string& id, const std::vector<size_t>& members) {
  std::string subject;
  std::unordered_set<std::string> subjects;
  json::Ordered member_ids = json::Ordered::array();
  bool allow_same_day = false;
  for (size_t m : members) {
    const Item& item = items_[m];
    if (!item.subject.empty() && subjects.insert(item.subject).second) {
      // Names are joined in member order, each once: 数学, 英語, 数学 gives "数学/英語".
      subject += subject.empty() ? item.subject : "/" + item.subject;
    }
    member_ids.push_back(item.id);
    // One member that allows it is enough for the whole event.
    allow_same_day = allow_same_day || item.allow_same_day;
  }
  json::Ordered event = json::Ordered::object();
  event["id"] = id;
  if (!subject.empty()) event["subject"] = subject;
  event["resources"] = event_resources(members);
  event["sessions"] = items_[members.front()].sessions;
  event["allowSameDay"] = allow_same_day;
  event["members"] = std::move(member_ids);
  return event;
}

// A linked group's event is "link:" + its name, lengthened with "#" until no
// item and no earlier event has that id.
std::string EventMaker::event_id(const std::vector<size_t>& members) {
  const Item& leader = items_[members.front()];
  if (members.size() == 1) return leader.id;
  // If an item is already called "link:A", group A becomes "link:A#", and a later group of the
  // same name "link:A##".
  std::string id = "link:" + leader.link_group;
  while (taken_ids_.count(id) != 0) id += "#";
  taken_ids_.insert(id);
  return id;
}

json::Ordered EventMaker::event_resources(const std::vector<size_t>& members) {
  struct Kind {
    std::vector<std::string> Item::*ids;
    const char* prefix;
    const char* name;
  };
  static const Kind kinds[] = {
      {&Item::teachers, "t:", "teacher"}, {&Item::classes, "c:", "class"}, {&Item::rooms, "r:", "room"}};
  json::Ordered resources = json::Ordered::array();
  // The set spans all members, so a teacher shared by two of them is listed once. The prefixes
  // keep a teacher and a class with the same store id apart.
  std::unordered_set<std::string> seen;
  for (const Kind& kind : kinds) {
    for (size_t m : members) {
      for (const std::string& store_id : items_[m].*kind.ids) {
        std::string id = kind.prefix + store_id;
        if (!seen.insert(id).second) continue;
        draft_.resources.add(id, kind.name);  // unknown to the store: made here
        // The id is moved only here, after add has read it.
        resources.push_back(std::move(id));
      }
    }
  }
  return resources;
}

// Collects the members' fixed slots, member by member, dropping (with a note)
// those out of range, repeated by one member, or beyond the weekly periods.
EventMaker::Fixed EventMaker::fixed_slots(const std::vector<size_t>& members) {
  const uint32_t weekly = items_[members.front()].weekly;
  Fixed fixed;
  // held covers the whole event, while listed below covers one member; the difference separates a
  // repeat within a member from agreement between members.
  std::set<DayPeriod> held;
  for (size_t m : members) {
    const Item& item = items_[m];
    // This reference stays valid only until the next emplace_back, which comes with the next
    // member.
    std::set<DayPeriod>& listed = fixed.listed.emplace_back();
    for (const StoreSlot& slot : item.fixed) {
      std::optional<DayPeriod> at = draft_.days.resolve(slot);
      // The order of the tests decides the outcome. With 2 weekly periods, a first member fixing
      // periods 1, 2, 2 and 3 of a day keeps 1 and 2, gets the repeat note for the second 2 and
      // the excess note for 3. A second member fixing 1 then passes silently, because held is
      // tested before the weekly limit.
      const char* fault = nullptr;
      if (!at) {
        fault = "固定スロットが時限の枠の外にあるので外しました: ";
      } else if (!listed.insert(*at).second) {
        fault = "同じ固定スロットが2回あるので1つにしました: ";
      } else if (held.count(*at) != 0) {
        continue;  // fixed by another member already
      } else if (fixed.slots.size() >= weekly) {
        fault = "固定スロットが週コマ数を超えているので外しました: ";
      } else {
        held.insert(*at);
        fixed.slots.push_back(*at);
        continue;
      }
      draft_.notes.push_back(fault + slot_text(item.id, slot.day, slot.period));
    }
  }
  return fixed;
}

// Compares only the kept slots with each member's list, so a slot dropped earlier does not count
// as a difference. If one member fixes periods 1 and 2 and another only 1, the note is written,
// but both slots stay fixed for the group.
void EventMaker::check_group_fixed(const std::vector<size_t>& members, const Fixed& fixed) {
  bool alike = true;
  for (const std::set<DayPeriod>& listed : fixed.listed) {
    for (const DayPeriod& slot : fixed.slots) alike = alike && listed.count(slot) != 0;
  }
  if (alike) return;
  std::string text = "同時に動かす組の中で、固定スロットがそろっていません。どれかの授業で固定したコマに、組ごと置きます: ";
  for (size_t i = 0; i < members.size(); ++i) text += (i == 0 ? "" : "、") + items_[members[i]].id;
  draft_.notes.push_back(std::move(text));
}

void EventMaker::place_fixed(const std::string& id, const std::vector<uint32_t>& sessions, const Fixed& fixed,
                             std::vector<bool>& used) {
  // fixed.slots has to stay intact here, because place_saved reads it afterwards.
  for (const PeriodRun& run : runs_of(fixed.slots)) {
    RunCover cover = cover_run(run, sessions, used);
    for (const Covering& covering : cover.coverings) add_placement(id, run, covering, true);
    // The uncovered periods are the tail of the run. A run from period 2 with length 3 and 1
    // uncovered gives k = 2 alone, so the note names period 4.
    for (uint32_t k = run.length - cover.uncovered; k < run.length; ++k) {
      draft_.notes.push_back("固定スロットが回の切り方に当てはまらないので外しました: " +
                             slot_text(id, draft_.days.id(run.day), run.first + k) +
                             "。続きコマの回は、続くコマをすべて固定してください");
    }
  }
}

// Saved cells of the members that are in range and not fixed become free
// placements as far as the sessions left over by the fixed ones cover them.
void EventMaker::place_saved(const std::string& id, const std::vector<size_t>& members,
                             const std::vector<uint32_t>& sessions, const Fixed& fixed, std::vector<bool>& used) {
  // One set does two jobs: it starts with the fixed slots and grows with each accepted cell, so a
  // cell that is fixed or already saved by another member is skipped.
  std::set<DayPeriod> skip(fixed.slots.begin(), fixed.slots.end());
  std::vector<DayPeriod> cells;
  for (size_t m : members) {
    auto it = saved_->find(items_[m].id);
    if (it == saved_->end()) continue;
    for (const StoreSlot& slot : it->second) {
      std::optional<DayPeriod> at = draft_.days.resolve(slot);
      if (at && skip.insert(*at).second) cells.push_back(*at);
    }
  }
  for (const PeriodRun& run : runs_of(std::move(cells))) {
    // Unlike in place_fixed, periods that no session covers are dropped without a note.
    for (const Covering& covering : cover_run(run, sessions, used).coverings) add_placement(id, run, covering, false);
  }
}

// Only the day is taken from the run. The period is the covering's own, since one run can hold
// several sessions that start at different periods.
void EventMaker::add_placement(const std::string& id, const PeriodRun& run, const Covering& covering, bool fixed) {
  json::Ordered placement = json::Ordered::object();
  placement["eventId"] = id;
  placement["session"] = covering.session;
  placement["day"] = draft_.days.id(run.day);
  placement["period"] = covering.period;
  placement["fixed"] = fixed;
  draft_.placements.push_back(std::move(placement));
}

}  // namespace tt::solve
