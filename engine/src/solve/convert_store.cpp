/*
 * Turns a store into a problem through a ProblemDraft that the steps fill in turn. The days and
 * the listed resources go in first, because the event maker resolves slots against those days and
 * adds a resource only where the store's own lists lack it. The items are then read and planned
 * into events, and each plan adds its event and placements. At the end the draft's parts are moved
 * into the output object. The text form adds parsing, unwrapping of the input and error envelopes
 * around this.
 */
#include "convert_store.hpp"

#include "api.hpp"
#include "solve/convert_store_draft.hpp"
#include "solve/convert_store_events.hpp"
#include "solve/convert_store_items.hpp"
#include "timetable_core.h"

namespace tt::solve {
namespace {

// The order here decides each day's position in ProblemDays and with it the order of the problem's
// days.
constexpr const char* day_keys[] = {"mon", "tue", "wed", "thu", "fri", "sat", "sun"};

ProblemDays problem_days(const json::Ordered& periods_per_day) {
  ProblemDays days;
  for (const char* key : day_keys) {
    // A day with a count of 0 is not added and takes no position: with periods on mon and wed
    // only, wed is at position 1. Slots on a day left out later fail to resolve.
    if (uint32_t periods = count(member(periods_per_day, key))) days.add(key, periods);
  }
  return days;
}

// A problem slot's period is a u32: a larger one names no period of any day,
// so it is left out rather than written as an unreadable number.
json::Ordered unavailable_slots(const json::Ordered& teacher) {
  json::Ordered list = json::Ordered::array();
  for (const StoreSlot& slot : slots(teacher, "unavailableSlots")) {
    if (slot.period > max_count) continue;
    json::Ordered entry = json::Ordered::object();
    entry["day"] = slot.day;
    // The bound check above has to come before this cast, which could not keep a larger period's
    // value.
    entry["period"] = static_cast<uint32_t>(slot.period);
    list.push_back(std::move(entry));
  }
  return list;
}

// Calls f(entry, id) for each entry of the list member `list` with a string id.
template <typename F>
void each_with_id(const json::Ordered& store, const char* list, F&& f) {
  const json::Ordered* entries = list_member(store, list);
  if (entries == nullptr) return;
  for (const json::Ordered& entry : *entries) {
    if (const std::string* id = string_member(entry, "id")) f(entry, *id);
  }
}

void listed_resources(const json::Ordered& store, ResourceList& resources) {
  each_with_id(store, "teachers", [&](const json::Ordered& teacher, const std::string& id) {
    const std::string* group = string_member(teacher, "subject");
    // The teacher's subject serves as the group, and an empty one counts as none. The pointer
    // leads into the store; add copies the text.
    resources.add("t:" + id, "teacher", group != nullptr && !group->empty() ? group : nullptr,
                  unavailable_slots(teacher));
  });
  each_with_id(store, "classes", [&](const json::Ordered&, const std::string& id) { resources.add("c:" + id, "class"); });
  each_with_id(store, "rooms", [&](const json::Ordered&, const std::string& id) { resources.add("r:" + id, "room"); });
}

// Collects the cells under their assignment id, the key by which the event maker looks them up
// with an item's id. Cells without an assignment or a readable slot are passed over, and several
// cells of one assignment keep their order.
SavedCells saved_cells(const json::Ordered& store) {
  SavedCells cells;
  const json::Ordered* timetable = list_member(store, "timetable");
  if (timetable == nullptr) return cells;
  for (const json::Ordered& cell : *timetable) {
    const std::string* assignment = string_member(cell, "assignmentId");
    const json::Ordered* slot = member(cell, "slot");
    if (assignment == nullptr || slot == nullptr) continue;
    if (std::optional<StoreSlot> read = slot_of(*slot)) cells[*assignment].push_back(std::move(*read));
  }
  return cells;
}

// Moves the contents out of the draft, so this must be its last use.
json::Ordered assemble(const json::Ordered& settings, ProblemDraft& draft) {
  const std::string* school = string_member(settings, "schoolName");
  json::Ordered problem = json::Ordered::object();
  problem["format"] = "timetable-problem";
  problem["version"] = 1;
  problem["name"] = school != nullptr ? *school : std::string();
  problem["days"] = draft.days.to_json();
  problem["resources"] = draft.resources.take();
  problem["events"] = std::move(draft.events);
  problem["options"] = json::Ordered::object();  // every option at its default
  problem["notes"] = std::move(draft.notes);
  problem["placements"] = std::move(draft.placements);
  return problem;
}

}  // namespace

StoreConversion problem_from_store_with(const json::Ordered& store, bool keep_timetable) {
  const json::Ordered* settings = member(store, "settings");
  const json::Ordered* periods_per_day = settings != nullptr ? member(*settings, "periodsPerDay") : nullptr;
  if (periods_per_day == nullptr) return {json::Ordered(), "settings.periodsPerDay がありません"};

  ProblemDraft draft;
  draft.days = problem_days(*periods_per_day);
  listed_resources(store, draft.resources);
  std::vector<Item> items = read_items(store, draft.notes);
  // A plan holds indices into items, so the items must keep their order from here on.
  std::vector<std::vector<size_t>> plans = plan_events(items, draft.notes);
  SavedCells saved = keep_timetable ? saved_cells(store) : SavedCells();
  // The maker keeps the pointer to saved, which therefore has to outlive it. A null pointer turns
  // the placing of saved cells off.
  EventMaker events(items, keep_timetable ? &saved : nullptr, draft);
  for (const std::vector<size_t>& members : plans) events.add(members);
  return {assemble(*settings, draft), ""};
}

std::string problem_from_store_json(std::string_view text) {
  json::Parsed parsed = json::parse(text);
  if (!parsed.ok()) return error_envelope("保存データを読めません: " + parsed.error);
  const json::Ordered& input = parsed.value;
  const json::Ordered* store = &input;
  bool keep = false;
  const json::Ordered* wrapped = member(input, "store");
  // Settings at the top level win: an input with both members is read as a store itself. In that
  // case keep stays false, so a bare store never brings its timetable along.
  if (member(input, "settings") == nullptr && wrapped != nullptr && wrapped->is_object()) {
    store = wrapped;
    const json::Ordered* use = member(input, "useTimetable");
    // Only a boolean true switches this on; a 1 or a "true" in quotes leaves it off.
    keep = use != nullptr && use->is_boolean() && use->get<bool>();
  }
  StoreConversion conversion = problem_from_store_with(*store, keep);
  return conversion.ok() ? json::dump(conversion.problem) : error_envelope(conversion.error);
}

}  // namespace tt::solve

extern "C" void tt_problem_from_store(uint8_t* ptr, uint32_t len) {
  tt::run_operation(ptr, len, tt::solve::problem_from_store_json);
}
