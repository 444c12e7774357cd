// Why a session is left out: the first explanation that holds, from the
// hardest (its resources are never free together) to the softest (the
// search ran out of moves), with the resources that have the least room.
#include <algorithm>

#include "solve/messages.hpp"
#include "solve/search.hpp"

namespace tt::solve {
namespace {

constexpr size_t tightest_shown = 5;

// Counts the free slots of each resource of event e, sorts by that count and cuts the list, so
// front() is the scarcest resource; explain relies on that.
std::vector<ResourceRoom> tightest(const State& state, int32_t e) {
  const Instance& in = state.instance();
  std::vector<ResourceRoom> rooms;
  for (int32_t r : in.event_resources(e)) {
    rooms.push_back({in.resource_ids[r], static_cast<uint32_t>(state.free_slots(r).count())});
  }
  // Stable, so resources with equal counts stay in event_resources order.
  std::stable_sort(rooms.begin(), rooms.end(),
                   [](const ResourceRoom& a, const ResourceRoom& b) { return a.free < b.free; });
  if (rooms.size() > tightest_shown) rooms.resize(tightest_shown);
  return rooms;
}

// Starts at which o's resources are all available, whatever is placed.
SlotSet available_starts(const Instance& in, int32_t o) {
  SlotSet cells = SlotSet::below(in.slot_count);
  // A start must suit all resources at once, hence the intersection before run is applied with the
  // session's length.
  for (int32_t r : in.event_resources(in.occ_event[o])) cells &= in.available[r];
  return run(cells, in.occ_length[o]) & in.starts_within_day(in.occ_length[o]);
}

Unplaced explain(const State& state, int32_t o) {
  const Instance& in = state.instance();
  const int32_t e = in.occ_event[o];
  // The emptiness test comes first, so pull_of_event is not indexed in an instance without pulls.
  const bool is_pull = !in.pulls.empty() && in.pull_of_event[e] >= 0;
  const SlotSet starts = is_pull ? state.site_starts(o) : state.static_starts(o);
  const std::string& id = in.event_ids[e];
  const std::string length = number_text(in.occ_length[o]);
  Unplaced u;
  u.event_id = id;
  u.session = static_cast<uint64_t>(in.occ_session[o]);
  u.length = in.occ_length[o];
  u.static_starts = static_cast<uint32_t>(starts.count());
  u.tightest = tightest(state, e);
  // The order of the tests matters: when no available start exists, starts may be empty too, and
  // testing that first would blame the fixed placements.
  if (available_starts(in, o).empty()) {
    u.reason = "noPlace";
    u.message = id + ": 資源の使えないコマだけで、" + length + "コマ続きを置ける場所がありません";
  } else if (starts.empty()) {
    u.reason = "blockedByFixed";
    u.message = id + ": 固定の配置で、" + length + "コマ続きを置ける場所がなくなっています";
  } else if (is_pull) {
    u.reason = "pulloutNoCover";
    u.message = id + ": 対象のクラスすべてが、抜けてよい授業になるコマを作れませんでした（取り出しの決まり）";
  } else if (!u.tightest.empty() && u.tightest.front().free < in.occ_length[o]) {
    // The list is sorted, so if its front has enough slots, all resources do. With length 2, one
    // free slot ends here; two free slots fall through to noCommonSlot even when they are not
    // adjacent, because only the count is compared.
    u.reason = "resourceFull";
    u.message = id + ": " + u.tightest.front().resource_id + " の空きコマが " + number_text(u.tightest.front().free) +
                " で、" + length + "コマに足りません";
  } else {
    u.reason = "noCommonSlot";
    u.message = id +
                ": 資源それぞれには空きがありますが、同時に空くコマがありません"
                "（玉突きでも、決めた手数では作れませんでした）";
  }
  return u;
}

}  // namespace

std::vector<Unplaced> explain_unplaced(const State& state) {
  std::vector<Unplaced> out;
  for (int32_t o = 0; o < state.instance().occurrence_count(); ++o) {
    if (!state.placed(o)) out.push_back(explain(state, o));
  }
  return out;
}

}  // namespace tt::solve
