/*
 * Derives lookups, limits and repeat-free lists from store records. The teacher table points into
 * the vector it was built from, which must outlive it and not be resized.
 */
#include <algorithm>
#include <unordered_set>

#include "generate/store.hpp"

namespace tt::generate {

TeacherTable teacher_table(const std::vector<TeacherRecord>& teachers) {
  TeacherTable table;
  for (const TeacherRecord& t : teachers) table[t.id] = &t;
  return table;
}

double consecutive_limit(const std::vector<std::string>& teacher_ids, const TeacherTable& teachers) {
  constexpr double default_limit = 3;
  if (teacher_ids.empty()) return default_limit;
  double limit = 0;
  for (size_t i = 0; i < teacher_ids.size(); ++i) {
    auto it = teachers.find(teacher_ids[i]);
    const double own = it == teachers.end() ? default_limit : it->second->max_consecutive.value_or(default_limit);
    // The first teacher seeds the minimum, as the initial 0 would beat every positive limit: 4 and
    // an unset value give min(4, 3) = 3.
    limit = i == 0 ? own : std::min(limit, own);
  }
  return limit;
}

std::vector<std::string> unique_in_order(const std::vector<std::string>& items) {
  std::vector<std::string> out;
  std::unordered_set<std::string> seen;
  for (const std::string& s : items) {
    if (seen.insert(s).second) out.push_back(s);
  }
  return out;
}

}  // namespace tt::generate
