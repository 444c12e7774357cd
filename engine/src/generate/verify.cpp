// verify: each cell in list order is checked against the store and against
// the cells before it; weekly counts and consecutive runs are checked after
// all cells. Slots are compared as (day string, period) pairs.
#include "generate/verify.hpp"

#include <algorithm>
#include <map>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "api.hpp"
#include "generate/day_label.hpp"
#include "generate/result_writer.hpp"
#include "json/number.hpp"

namespace tt::generate {
namespace {

// The reader accepts any string as a day, so one without a label is shown as it stands.
std::string day_text(const std::string& day) { return std::string(day_label(day).value_or(day)); }

std::string slot_label(const TimeSlot& t) { return day_text(t.day) + json::number_text(t.period) + "限"; }

// Who first took a (slot, resource) pair.
using Holders = std::map<std::tuple<std::string, int64_t, std::string>, std::string>;

// Gathers violations over a run of cells. check_cell has to see the whole list before the weekly
// and consecutive checks, which work on the counts and groups it fills. The maps hold pointers
// into the store's records, so the store must outlive the verifier and stay unchanged.
class Verifier {
 public:
  explicit Verifier(const StoreRecords& store) : teachers_(teacher_table(store.teachers)) {
    for (const AssignmentRecord& a : store.assignments) assignments_[a.id] = &a;
    rooms_.insert(store.room_ids.begin(), store.room_ids.end());
  }

  void check_cell(const Cell& cell);
  void check_weekly_counts();
  void check_consecutive_runs();
  std::vector<Violation> violations;

 private:
  void add(const char* kind, std::string message) { violations.push_back({kind, std::move(message)}); }
  // Records `id` as holder of (slot, resource), or reports the first holder.
  void hold(Holders& holders, const TimeSlot& t, const std::string& resource, const std::string& id, const char* kind,
            const char* text);
  void check_teachers(const AssignmentRecord& a, const TimeSlot& t);
  void check_same_day(const AssignmentRecord& a, const TimeSlot& t);

  struct Count {
    const AssignmentRecord* assignment;
    int64_t cells;
  };
  // One assignment's periods on one day, in cell order until check_consecutive_runs sorts them.
  struct Group {
    const AssignmentRecord* assignment;
    std::string day;
    std::vector<int64_t> periods;
  };

  TeacherTable teachers_;
  std::unordered_map<std::string, const AssignmentRecord*> assignments_;  // the last record of each id
  std::unordered_set<std::string> rooms_;
  std::vector<Count> counts_;  // in order of first appearance
  std::unordered_map<std::string, size_t> count_index_;
  std::vector<Group> groups_;  // (assignment, day), in order of first appearance
  std::map<std::pair<std::string, std::string>, size_t> group_index_;
  // One map per kind of resource, so a class and a room with the same id do not clash.
  Holders cells_seen_, classes_, teachers_held_, rooms_held_;
  std::map<std::tuple<std::string, std::string, std::string>, std::string> same_day_;  // (class, day, subject)
};

void Verifier::hold(Holders& holders, const TimeSlot& t, const std::string& resource, const std::string& id,
                    const char* kind, const char* text) {
  // try_emplace leaves an existing entry alone, so the first holder stays. With A, B and C in one
  // room and slot, the reports are A with B and A with C, never B with C.
  auto [it, added] = holders.try_emplace({t.day, t.period, resource}, id);
  if (!added) add(kind, text + resource + "（" + slot_label(t) + "）" + it->second + " と " + id);
}

void Verifier::check_teachers(const AssignmentRecord& a, const TimeSlot& t) {
  // Repeats are dropped first; an assignment naming a teacher twice would otherwise be reported as
  // overlapping itself.
  for (const std::string& teacher : unique_in_order(a.teacher_ids)) {
    hold(teachers_held_, t, teacher, a.id, "teacher-overlap", "教員が重なっています: ");
    auto it = teachers_.find(teacher);
    // Without a record no slot is known to be blocked, but the teacher has already been held
    // above, so overlaps are still found.
    if (it == teachers_.end()) continue;
    const std::vector<TimeSlot>& blocked = it->second->unavailable_slots;
    if (std::any_of(blocked.begin(), blocked.end(),
                    [&t](const TimeSlot& b) { return b.day == t.day && b.period == t.period; })) {
      add("teacher-unavailable", "教員の授業不可コマに置かれています: " + teacher + "（" + slot_label(t) + "）" + a.id);
    }
  }
}

// Only cells of avoid-same-day assignments record keys, so two periods of
// one such assignment on one day clash with each other.
void Verifier::check_same_day(const AssignmentRecord& a, const TimeSlot& t) {
  if (!a.avoid_same_day) return;
  for (const std::string& c : unique_in_order(a.class_ids)) {
    // The key has no period and no assignment id, so two different assignments of one subject also
    // clash when they share a class and a day.
    auto [it, added] = same_day_.try_emplace({c, t.day, a.subject_id}, a.id);
    if (!added) {
      add("same-day", "同日重複回避の授業が同じ日に2回あります: " + c + " " + day_text(t.day) + " " + it->second + " と " + a.id);
    }
  }
}

void Verifier::check_cell(const Cell& cell) {
  const TimeSlot& t = cell.slot;
  auto found = assignments_.find(cell.assignment_id);
  if (found == assignments_.end()) {
    add("unknown-assignment", "存在しない授業ID: " + cell.assignment_id + "（" + slot_label(t) + "）");
    return;
  }
  const AssignmentRecord& a = *found->second;
  // The next free index of counts_ is offered and stored only for a new id; the push right after
  // keeps map and vector in step.
  auto [count, first] = count_index_.try_emplace(a.id, counts_.size());
  if (first) counts_.push_back({&a, 0});
  // Counted before the duplicate test, so a repeated cell still adds to the weekly total.
  ++counts_[count->second].cells;
  // A repeated cell ends here. Going on would report the assignment as overlapping itself and put
  // its period into the group twice, where equal neighbours restart the run.
  if (!cells_seen_.try_emplace({t.day, t.period, a.id}, a.id).second) {
    add("duplicate-cell", "同じ授業が同じコマに2回あります: " + a.id + "（" + slot_label(t) + "）");
    return;
  }
  for (const std::string& c : unique_in_order(a.class_ids)) hold(classes_, t, c, a.id, "class-overlap", "学級が重なっています: ");
  check_teachers(a, t);
  if (rooms_.count(a.room_id) == 0) {
    add("unknown-room", "未登録の教室の授業が置かれています: " + a.room_id + "（" + slot_label(t) + "）" + a.id);
  }
  // An unregistered room is held as well, so one cell can bring both an unknown-room and a
  // room-overlap report.
  hold(rooms_held_, t, a.room_id, a.id, "room-overlap", "教室が重なっています: ");
  check_same_day(a, t);
  auto [group, new_group] = group_index_.try_emplace({a.id, t.day}, groups_.size());
  if (new_group) groups_.push_back({&a, t.day, {}});
  groups_[group->second].periods.push_back(t.period);
}

void Verifier::check_weekly_counts() {
  for (const Count& c : counts_) {
    // The limit may be fractional: 2.5 allows two cells and the third is reported. Only too many
    // cells count as a fault, and an assignment without cells has no entry here at all.
    if (static_cast<double>(c.cells) <= c.assignment->weekly_periods) continue;
    add("over-weekly", "週コマ数を超えて置かれています: " + c.assignment->id + "（週" +
                           json::number_text(c.assignment->weekly_periods) + "コマに対して" +
                           json::number_text(c.cells) + "コマ）");
  }
}

void Verifier::check_consecutive_runs() {
  for (Group& g : groups_) {
    const double limit = consecutive_limit(g.assignment->teacher_ids, teachers_);
    // The run test compares neighbours only, so the periods must be in ascending order, whatever
    // the order of the cells.
    std::sort(g.periods.begin(), g.periods.end());
    int64_t longest = 0, run = 0;
    for (size_t i = 0; i < g.periods.size(); ++i) {
      // A gap restarts the run at 1: periods 1, 2, 4, 5, 6 give runs 1, 2, 1, 2, 3 and a longest
      // of 3.
      run = i > 0 && g.periods[i] == g.periods[i - 1] + 1 ? run + 1 : 1;
      longest = std::max(longest, run);
    }
    // Reaching the limit is already a violation: with a limit of 3, two in a row pass and three
    // are reported.
    if (static_cast<double>(longest) < limit) continue;
    add("consecutive", "連続上限に達しています: " + g.assignment->id + " " + day_text(g.day) + "（" +
                           json::number_text(longest) + "連続、上限" + json::number_text(limit) + "）");
  }
}

}  // namespace

std::vector<Violation> verify(const StoreRecords& store, const std::vector<Cell>& cells) {
  Verifier v(store);
  for (const Cell& cell : cells) v.check_cell(cell);
  v.check_weekly_counts();
  v.check_consecutive_runs();
  // A member of a local object is not moved implicitly on return, so without std::move the whole
  // list would be copied.
  return std::move(v.violations);
}

json::Ordered violations_json(const std::vector<Violation>& violations) {
  json::Ordered list = json::Ordered::array();
  for (const Violation& v : violations) {
    json::Ordered record = json::Ordered::object();
    record["kind"] = v.kind;
    record["message"] = v.message;
    list.push_back(std::move(record));
  }
  return list;
}

std::string verify_json(std::string_view input) {
  constexpr const char* prefix = "入力を読めません: ";
  json::Parsed parsed = json::parse(input);
  if (!parsed.ok()) return error_envelope(prefix + parsed.error);
  // The store is read before the timetable, so when both are faulty only the store's fault is
  // reported.
  ReadResult<StoreRecords> store = read_store_member(parsed.value, "$", "store");
  if (!store.ok()) return error_envelope(prefix + store.error);
  ReadResult<std::vector<Cell>> cells = read_cells(parsed.value, "$", "timetable");
  if (!cells.ok()) return error_envelope(prefix + cells.error);
  // Broken rules are a normal result, not an error: the list is empty when none were found, and
  // the error envelope is kept for input or text that cannot be handled.
  return write_result(violations_json(verify(store.value, cells.value)));
}

}  // namespace tt::generate
