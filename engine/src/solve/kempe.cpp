// Kempe swaps: exchange two periods s and t for the connected set of
// single-period sessions that alternate between them through shared
// resources. Afterwards every session of the chain that was in s is in t and
// vice versa, so the swap never double-books a resource; it is built first
// and changes the timetable only when the whole chain is valid.
#include <algorithm>
#include <cassert>

#include "solve/search.hpp"

namespace tt::solve {

bool Search::kempe(int32_t o, int32_t t, int limit) {
  const int32_t s = state_.start(o);
  if (s < 0 || s == t) return false;
  assert(0 <= t && t < in_.slot_count && limit >= 1);
  kempe_chain_.clear();
  kempe_chain_.push_back({o, t});
  kempe_visited_[o] = 1;
  bool ok = true;
  for (size_t i = 0; ok && i < kempe_chain_.size(); ++i) {
    const auto [q, to] = kempe_chain_[i];
    const int32_t e = in_.occ_event[q];
    if (is_fixed(q) || in_.occ_length[q] != 1) ok = false;
    if (ok && has_pulls() && (is_pullout(q) || state_.pull_blocked_cells(e, false).test(to))) ok = false;
    const int32_t other = to == t ? s : t;
    for (int32_t r : in_.event_resources(e)) {
      if (!ok) break;
      if (!in_.available[r].test(to)) {
        ok = false;
        break;
      }
      const int32_t x = state_.occupant(r, to);
      if (x < 0 || kempe_visited_[x]) continue;
      if (kempe_chain_.size() >= static_cast<size_t>(limit)) {
        ok = false;
        break;
      }
      kempe_visited_[x] = 1;
      kempe_chain_.push_back({x, other});
    }
  }
  for (const auto& [q, to] : kempe_chain_) kempe_visited_[q] = 0;
  if (!ok) return false;
  // Every member goes from one of the two periods to the other.
  assert(kempe_chain_.size() <= static_cast<size_t>(limit));
  assert(std::all_of(kempe_chain_.begin(), kempe_chain_.end(), [&](const std::pair<int32_t, int32_t>& m) {
    return (state_.start(m.first) == s && m.second == t) || (state_.start(m.first) == t && m.second == s);
  }));
  for (const auto& [q, to] : kempe_chain_) state_.remove(q);
  for (const auto& [q, to] : kempe_chain_) state_.place(q, to);
  return true;
}

}  // namespace tt::solve
