/*
 * Turns an exchange file into a sorted list of issues. Lessons are first grouped by slot and
 * resource; a group of two or more is a conflict unless a shared link id allows it. The teacher
 * groups are used a second time to match blocked periods, and a separate grouping by content finds
 * lessons entered twice. The steps only append, so one faulty slot can yield several issues, and
 * the final sort settles their order. The JSON entry point gives reading errors instead of issues
 * when the file is refused.
 */
#include "conflicts.hpp"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>

#include "api.hpp"
#include "exchange/read.hpp"
#include "json/json.hpp"
#include "timetable_core.h"

namespace tt::conflicts {
namespace {

using exchange::ExchangeFile;
using exchange::Lesson;
using Positions = std::vector<size_t>;  // lessons by position in the file

// (day id, period, resource id): std::map keeps the keys in ascending order,
// which is the order issues of one step are found in.
using ResourceKey = std::tuple<std::string, int64_t, std::string>;
using ResourceLessons = std::map<ResourceKey, Positions>;

// A list without repeats, first occurrences kept.
std::vector<std::string> unique(const std::vector<std::string>& ids) {
  std::vector<std::string> out;
  for (const std::string& id : ids) {
    if (std::find(out.begin(), out.end(), id) == out.end()) out.push_back(id);
  }
  return out;
}

// Gives lists that differ only in order or repeats one form, so {B, A, B} and {A, B} both become
// {A, B} and compare equal.
std::vector<std::string> sorted_unique(const std::vector<std::string>& ids) {
  std::vector<std::string> out = ids;
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

std::vector<std::string> lesson_ids(const ExchangeFile& file, const Positions& positions) {
  std::vector<std::string> out;
  out.reserve(positions.size());
  for (size_t p : positions) out.push_back(file.lessons[p].id);
  return out;
}

// The member pointer picks the id list to group by. Lessons are visited in file order, so the
// positions under a key ascend and the issues built from them list their lessons in file order.
ResourceLessons lessons_by_resource(const ExchangeFile& file, std::vector<std::string> Lesson::*resources) {
  ResourceLessons out;
  for (size_t p = 0; p < file.lessons.size(); ++p) {
    const Lesson& lesson = file.lessons[p];
    // Without unique, a lesson naming teacher T1 twice would put its position under T1 twice and
    // count as a conflict with itself.
    for (const std::string& id : unique(lesson.*resources)) out[{lesson.day, lesson.period, id}].push_back(p);
  }
  return out;
}

// Lessons that all carry one link id are taught together (parallel
// electives, for example) and may share a class or a room.
bool taught_together(const ExchangeFile& file, const Positions& positions) {
  // positions must not be empty, since the first lesson's link is what the others are compared
  // with; a first lesson without one already means false.
  const std::optional<std::string>& link = file.lessons[positions.front()].link_id;
  return link && std::all_of(positions.begin(), positions.end(),
                             [&](size_t p) { return file.lessons[p].link_id == link; });
}

void add_shared(std::vector<Issue>& issues, IssueKind kind, const ExchangeFile& file,
                const ResourceLessons& lessons, bool linked_may_share) {
  for (const auto& [key, positions] : lessons) {
    // The exemption covers a whole group or nothing: when an unlinked lesson joins two linked
    // ones, the issue names all three.
    if (positions.size() < 2 || (linked_may_share && taught_together(file, positions))) continue;
    const auto& [day, period, resource] = key;
    issues.push_back({kind, day, period, resource, lesson_ids(file, positions)});
  }
}

void add_blocked(std::vector<Issue>& issues, const ExchangeFile& file, const ResourceLessons& teachers) {
  std::set<ResourceKey> seen;
  for (const exchange::Block& block : file.blocks) {
    ResourceKey key{block.day, block.period, block.teacher_id};
    // A block entered twice for the same teacher and slot is looked at once, so it gives one
    // issue.
    if (!seen.insert(key).second) continue;
    auto taught = teachers.find(key);
    if (taught == teachers.end()) continue;
    issues.push_back({IssueKind::teacher_blocked, block.day, block.period, block.teacher_id,
                      lesson_ids(file, taught->second)});
  }
}

// Lessons in one slot with equal subject, teachers, classes and rooms.
void add_duplicates(std::vector<Issue>& issues, const ExchangeFile& file) {
  using Key = std::tuple<std::string, int64_t, std::optional<std::string>, std::vector<std::string>,
                         std::vector<std::string>, std::vector<std::string>>;
  std::map<Key, Positions> same;
  for (size_t p = 0; p < file.lessons.size(); ++p) {
    const Lesson& l = file.lessons[p];
    // The link id is not in the key, so linked lessons with equal content are still duplicates,
    // and two lessons without a subject count as having the same one.
    same[{l.day, l.period, l.subject_id, sorted_unique(l.teacher_ids), sorted_unique(l.class_ids),
          sorted_unique(l.room_ids)}]
        .push_back(p);
  }
  for (const auto& [key, positions] : same) {
    if (positions.size() < 2) continue;
    issues.push_back({IssueKind::duplicate_lesson, std::get<0>(key), std::get<1>(key), std::nullopt,
                      lesson_ids(file, positions)});
  }
}

// Days in file order, unlisted days after them; then day id, period, kind and
// resource (none first). Ties keep the order in which they were found.
void sort_issues(std::vector<Issue>& issues, const ExchangeFile& file) {
  std::unordered_map<std::string, size_t> day_position;
  for (size_t i = 0; i < file.days.size(); ++i) day_position.emplace(file.days[i].id, i);
  auto position = [&](const std::string& day) {
    auto it = day_position.find(day);
    // Every unlisted day gets the same position, one past the last listed day; the day id,
    // compared next, then separates them.
    return it == day_position.end() ? file.days.size() : it->second;
  };
  // Sorting positions with the found order as the last key keeps the sort
  // stable without std::stable_sort.
  std::vector<size_t> order(issues.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](size_t i, size_t j) {
    const Issue& a = issues[i];
    const Issue& b = issues[j];
    // kind compares in the order of the enum, and an empty resource_id sorts before any id. i and
    // j differ for distinct issues, so no two compare equal.
    return std::forward_as_tuple(position(a.day), a.day, a.period, a.kind, a.resource_id, i) <
           std::forward_as_tuple(position(b.day), b.day, b.period, b.kind, b.resource_id, j);
  });
  std::vector<Issue> sorted;
  sorted.reserve(issues.size());
  // Moving out of issues has to wait until the sort is over, because the comparison reads them
  // through their positions.
  for (size_t i : order) sorted.push_back(std::move(issues[i]));
  issues = std::move(sorted);
}

const char* kind_name(IssueKind kind) {
  switch (kind) {
    case IssueKind::teacher_conflict: return "teacher_conflict";
    case IssueKind::class_conflict: return "class_conflict";
    case IssueKind::room_conflict: return "room_conflict";
    case IssueKind::teacher_blocked: return "teacher_blocked";
    case IssueKind::duplicate_lesson: return "duplicate_lesson";
  }
  return "";
}

json::Ordered issue_json(const Issue& issue) {
  json::Ordered out = json::Ordered::object();
  out["kind"] = kind_name(issue.kind);
  out["severity"] = "error";
  out["day"] = issue.day;
  out["period"] = issue.period;
  out["resourceId"] = issue.resource_id ? json::Ordered(*issue.resource_id) : json::Ordered(nullptr);
  out["lessonIds"] = issue.lesson_ids;
  return out;
}

}  // namespace

std::vector<Issue> find_conflicts(const ExchangeFile& file) {
  std::vector<Issue> issues;
  // Kept in a variable because add_blocked looks up the same groups later.
  ResourceLessons teachers = lessons_by_resource(file, &Lesson::teacher_ids);
  // A teacher can never teach two lessons at once, linked or not.
  add_shared(issues, IssueKind::teacher_conflict, file, teachers, false);
  add_shared(issues, IssueKind::class_conflict, file, lessons_by_resource(file, &Lesson::class_ids), true);
  add_shared(issues, IssueKind::room_conflict, file, lessons_by_resource(file, &Lesson::room_ids), true);
  add_blocked(issues, file, teachers);
  add_duplicates(issues, file);
  sort_issues(issues, file);
  return issues;
}

std::string conflicts_json(std::string_view text) {
  exchange::Reading reading = exchange::parse_exchange_file(text);
  json::Ordered out = json::Ordered::object();
  out["ok"] = reading.ok();
  if (!reading.ok()) {
    out["errors"] = reading.errors;
    return json::dump(out);
  }
  json::Ordered issues = json::Ordered::array();
  for (const Issue& issue : find_conflicts(reading.file)) issues.push_back(issue_json(issue));
  out["issues"] = std::move(issues);
  return json::dump(out);
}

}  // namespace tt::conflicts

extern "C" void tt_conflicts(uint8_t* ptr, uint32_t len) { tt::run_operation(ptr, len, tt::conflicts::conflicts_json); }
