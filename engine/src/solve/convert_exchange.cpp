/*
 * Rebuilds the events behind a finished timetable by grouping its lessons twice: by slot and link
 * into units, then by equal classes, subject, teachers and rooms into events. The id lookups are
 * built once per file and handed to the later steps. Writing the events also fills the placements
 * array, so that array may be moved into the problem only afterwards. Both groupings use ordered
 * maps, which makes the event numbers independent of the order of the lessons in the file.
 */
#include "solve/convert_exchange.hpp"

#include <algorithm>
#include <map>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "api.hpp"
#include "exchange/read.hpp"
#include "timetable_core.h"

namespace tt::solve {
namespace {

using exchange::ExchangeFile;
using exchange::Lesson;
using Strings = std::vector<std::string>;

// (day position, period); the position is the day's place in the file's list.
using Slot = std::pair<size_t, int64_t>;

// Units and events are found through ordered keys: their order is the order
// in which they are numbered and written.
using UnitKey = std::tuple<size_t, int64_t, std::string>;                // slot and tag
using EventKey = std::tuple<Strings, std::string, Strings, Strings>;  // classes, subject, teachers, rooms

struct Lookups {
  std::unordered_map<std::string, size_t> day_position;
  std::unordered_map<std::string, std::string> subject_name;
  std::unordered_map<std::string, std::string> subject_group;  // subjects with a non-empty group
  std::unordered_map<std::string, std::string> class_label;
};

// Builds the id maps with emplace, which keeps an existing entry, so of two records with one id
// the first wins.
Lookups lookups_of(const ExchangeFile& file) {
  Lookups out;
  // The position doubles as an index into file.days, which sessions_of uses to get the day's id
  // back.
  for (size_t i = 0; i < file.days.size(); ++i) out.day_position.emplace(file.days[i].id, i);
  for (const exchange::Subject& s : file.subjects) {
    out.subject_name.emplace(s.id, s.name);
    // A subject without a group gets no entry at all, so teacher_groups passes over its lessons on
    // a failed find.
    if (s.group && !s.group->empty()) out.subject_group.emplace(s.id, *s.group);
  }
  for (const exchange::Class& c : file.classes) out.class_label.emplace(c.id, c.label);
  return out;
}

// The result refers either into the map or to the id passed in, so it must not outlive either of
// them; a temporary id would leave it dangling.
const std::string& lookup_or_id(const std::unordered_map<std::string, std::string>& map, const std::string& id) {
  auto it = map.find(id);
  return it == map.end() ? id : it->second;
}

// The sort has to come first, because std::unique drops only equal neighbours.
void sort_unique(Strings& list) {
  std::sort(list.begin(), list.end());
  list.erase(std::unique(list.begin(), list.end()), list.end());
}

std::string joined(const Strings& parts, const char* separator) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += separator;
    out += parts[i];
  }
  return out;
}

// Lessons with one link id in one slot are one unit; any other lesson is a
// unit of its own.
std::map<UnitKey, std::vector<const Lesson*>> units_of(const ExchangeFile& file, const Lookups& lookups) {
  std::map<UnitKey, std::vector<const Lesson*>> units;
  for (const Lesson& lesson : file.lessons) {
    // The prefixes keep the two id spaces apart: a link id "7" and a lesson id "7" in one slot
    // become "link:7" and "lesson:7", two different units.
    std::string tag = lesson.link_id ? "link:" + *lesson.link_id : "lesson:" + lesson.id;
    // Reading guarantees that every lesson's day is one of the file's days.
    size_t day = lookups.day_position.find(lesson.day)->second;
    // The units hold pointers into file.lessons, so the file must outlive them and its lesson list
    // must not change meanwhile.
    units[{day, lesson.period, std::move(tag)}].push_back(&lesson);
  }
  return units;
}

// Merges the lists of the unit's lessons into one key. Sorting and removing repeats make the key
// independent of how the lessons spell it: the classes b, a in one unit and a, b, b in another
// both give a, b, and the units can meet in one event.
EventKey event_key_of(const std::vector<const Lesson*>& unit, const Lookups& lookups) {
  Strings classes, subjects, teachers, rooms;
  for (const Lesson* lesson : unit) {
    classes.insert(classes.end(), lesson->class_ids.begin(), lesson->class_ids.end());
    teachers.insert(teachers.end(), lesson->teacher_ids.begin(), lesson->teacher_ids.end());
    rooms.insert(rooms.end(), lesson->room_ids.begin(), lesson->room_ids.end());
    // The key takes the subject's name, not its id, so two subject ids with the same name count as
    // one subject.
    if (lesson->subject_id) subjects.push_back(lookup_or_id(lookups.subject_name, *lesson->subject_id));
  }
  for (Strings* list : {&classes, &subjects, &teachers, &rooms}) sort_unique(*list);
  return {std::move(classes), joined(subjects, "/"), std::move(teachers), std::move(rooms)};
}

// Every event with the slots of its units, numbered in key order.
std::map<EventKey, std::vector<Slot>> events_of(const ExchangeFile& file, const Lookups& lookups) {
  std::map<EventKey, std::vector<Slot>> events;
  for (const auto& [key, unit] : units_of(file, lookups)) {
    // Two units of one event in the same slot add that slot twice; sessions_of removes the repeat.
    events[event_key_of(unit, lookups)].push_back({std::get<0>(key), std::get<1>(key)});
  }
  return events;
}

// "1-1・1-2 数学", or "1-1ほか2 数学" from three classes on.
std::string event_label(const Strings& classes, const std::string& subject, const Lookups& lookups) {
  Strings labels;
  for (const std::string& id : classes) labels.push_back(lookup_or_id(lookups.class_label, id));
  // The number counts the classes beyond the one named, so four classes give ほか3. front() is
  // reached only with three labels or more; an empty list goes through joined.
  std::string head = labels.size() >= 3 ? labels.front() + "ほか" + std::to_string(labels.size() - 1)
                                        : joined(labels, "・");
  return head + " " + subject;
}

// The prefixes must match those in resources_json, since the events refer to the resources by
// these ids.
json::Ordered event_resources(const EventKey& key) {
  const auto& [classes, subject, teachers, rooms] = key;
  json::Ordered out = json::Ordered::array();
  for (const std::string& id : teachers) out.push_back("t:" + id);
  for (const std::string& id : classes) out.push_back("c:" + id);
  for (const std::string& id : rooms) out.push_back("r:" + id);
  return out;
}

// The session is a zero-based index into the event's sessions array.
json::Ordered placement(const std::string& event_id, size_t session, const std::string& day, int64_t period) {
  json::Ordered out = json::Ordered::object();
  out["eventId"] = event_id;
  out["session"] = session;
  out["day"] = day;
  out["period"] = period;
  out["fixed"] = false;
  return out;
}

// Runs of consecutive periods on one day become sessions; each session's
// first period is its placement.
json::Ordered sessions_of(std::vector<Slot> slots, const std::string& event_id, const ExchangeFile& file,
                          json::Ordered& placements) {
  // Runs can be found by comparing neighbours only once the slots are in day and period order.
  // Repeats must go as well: a second copy of a period is not the previous one plus 1 and would
  // open a session of its own.
  std::sort(slots.begin(), slots.end());
  slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
  std::vector<int64_t> lengths;
  for (size_t i = 0; i < slots.size(); ++i) {
    // Periods 1, 2 and 4 on day 0 and period 5 on day 1 give the lengths 2, 1, 1 and placements at
    // periods 1, 4 and 5 for sessions 0, 1 and 2. The day test keeps a run from crossing into the
    // next day.
    if (i > 0 && slots[i].first == slots[i - 1].first && slots[i].second == slots[i - 1].second + 1) {
      ++lengths.back();
      continue;
    }
    // The session number is lengths.size() before the new length is added, so this line must stay
    // ahead of the push_back below.
    placements.push_back(placement(event_id, lengths.size(), file.days[slots[i].first].id, slots[i].second));
    lengths.push_back(1);
  }
  return lengths;
}

json::Ordered events_json(const ExchangeFile& file, const Lookups& lookups, json::Ordered& placements) {
  json::Ordered events = json::Ordered::array();
  size_t number = 0;
  // The reference is not const so that the slots can be moved out below; the key stays intact and
  // is read until the event is complete.
  for (auto& [key, slots] : events_of(file, lookups)) {
    const std::string id = "ev" + std::to_string(++number);
    const std::string& subject = std::get<1>(key);
    json::Ordered event = json::Ordered::object();
    event["id"] = id;
    event["label"] = event_label(std::get<0>(key), subject, lookups);
    if (!subject.empty()) event["subject"] = subject;
    event["resources"] = event_resources(key);
    // Appends this event's placements as a side effect, so the placements come out in event order.
    event["sessions"] = sessions_of(std::move(slots), id, file, placements);
    event["allowSameDay"] = false;
    events.push_back(std::move(event));
  }
  return events;
}

// The group a teacher teaches most lessons of; the first name in byte order
// among equal counts.
std::map<std::string, std::string> teacher_groups(const ExchangeFile& file, const Lookups& lookups) {
  std::map<std::string, std::map<std::string, int64_t>> counts;
  for (const Lesson& lesson : file.lessons) {
    if (!lesson.subject_id) continue;
    auto group = lookups.subject_group.find(*lesson.subject_id);
    if (group == lookups.subject_group.end()) continue;
    // Works on a sorted copy without repeats, so that a teacher listed twice in one lesson is
    // counted once for it.
    Strings teachers = lesson.teacher_ids;
    sort_unique(teachers);
    for (const std::string& teacher : teachers) ++counts[teacher][group->second];
  }
  std::map<std::string, std::string> out;
  for (const auto& [teacher, by_group] : counts) {
    // max_element returns the first of equal maxima and the map runs in byte order, so counts of A
    // 3, B 3, C 1 give A. by_group is never empty, as a teacher's entry is created together with
    // its first count.
    auto most = std::max_element(by_group.begin(), by_group.end(),
                                 [](const auto& a, const auto& b) { return a.second < b.second; });
    out.emplace(teacher, most->first);
  }
  return out;
}

json::Ordered resource(const std::string& id, const char* kind) {
  json::Ordered out = json::Ordered::object();
  out["id"] = id;
  out["kind"] = kind;
  return out;
}

json::Ordered resources_json(const ExchangeFile& file, const Lookups& lookups) {
  const std::map<std::string, std::string> groups = teacher_groups(file, lookups);
  json::Ordered out = json::Ordered::array();
  for (const exchange::NamedRecord& teacher : file.teachers) {
    json::Ordered r = resource("t:" + teacher.id, "teacher");
    // A teacher with no lesson in a grouped subject gets no group member at all, rather than an
    // empty one.
    if (auto group = groups.find(teacher.id); group != groups.end()) r["group"] = group->second;
    json::Ordered unavailable = json::Ordered::array();
    for (const exchange::Block& block : file.blocks) {
      // Each teacher scans the whole block list, which keeps the teacher's blocks in file order. A
      // block with a period below 1 is left out.
      if (block.teacher_id != teacher.id || block.period < 1) continue;
      unavailable.push_back({{"day", block.day}, {"period", block.period}});
    }
    r["unavailable"] = std::move(unavailable);
    out.push_back(std::move(r));
  }
  for (const exchange::Class& c : file.classes) out.push_back(resource("c:" + c.id, "class"));
  for (const exchange::NamedRecord& room : file.rooms) out.push_back(resource("r:" + room.id, "room"));
  return out;
}

json::Ordered days_json(const ExchangeFile& file) {
  json::Ordered out = json::Ordered::array();
  for (const exchange::Day& day : file.days) out.push_back({{"id", day.id}, {"periods", day.periods}});
  return out;
}

}  // namespace

json::Ordered problem_from_exchange(const ExchangeFile& file) {
  const Lookups lookups = lookups_of(file);
  json::Ordered placements = json::Ordered::array();
  json::Ordered problem = json::Ordered::object();
  problem["format"] = "timetable-problem";
  problem["version"] = 1;
  problem["name"] = file.name;
  problem["days"] = days_json(file);
  problem["resources"] = resources_json(file, lookups);
  problem["events"] = events_json(file, lookups, placements);
  problem["options"] = json::Ordered::object();  // every option at its default
  problem["notes"] = json::Ordered::array();
  problem["placements"] = std::move(placements);
  return problem;
}

std::string problem_from_exchange_json(std::string_view text) {
  exchange::Reading reading = exchange::parse_exchange_file(text);
  // The conversion must not run on a failed reading: units_of dereferences the day lookup without
  // a check and relies on what the reading guarantees.
  if (!reading.ok()) return exchange::validation_failure_json(reading.errors);
  return json::dump(problem_from_exchange(reading.file));
}

}  // namespace tt::solve

extern "C" void tt_problem_from_exchange(uint8_t* ptr, uint32_t len) {
  tt::run_operation(ptr, len, tt::solve::problem_from_exchange_json);
}
