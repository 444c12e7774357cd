// Why a session is left out: the first explanation that holds, from the
// hardest (its resources are never free together) to the softest (the
// search ran out of moves), with the resources that have the least room.
#include <algorithm>

#include "solve/messages.hpp"
#include "solve/search.hpp"

namespace tt::solve {
namespace {

constexpr size_t tightestShown = 5;

std::vector<ResourceRoom> tightest(const State& state, int32_t e) {
  const Instance& in = state.instance();
  std::vector<ResourceRoom> rooms;
  for (int32_t r : in.eventResources(e)) {
    rooms.push_back({in.resourceIds[r], static_cast<uint32_t>(state.free_slots(r).count())});
  }
  std::stable_sort(rooms.begin(), rooms.end(),
                   [](const ResourceRoom& a, const ResourceRoom& b) { return a.free < b.free; });
  if (rooms.size() > tightestShown) rooms.resize(tightestShown);
  return rooms;
}

// Starts at which o's resources are all available, whatever is placed.
SlotSet available_starts(const Instance& in, int32_t o) {
  SlotSet cells = SlotSet::below(in.slotCount);
  for (int32_t r : in.eventResources(in.occEvent[o])) cells &= in.available[r];
  return run(cells, in.occLength[o]) & in.starts_within_day(in.occLength[o]);
}

Unplaced explain(const State& state, int32_t o) {
  const Instance& in = state.instance();
  const int32_t e = in.occEvent[o];
  const bool isPull = !in.pulls.empty() && in.pullOfEvent[e] >= 0;
  const SlotSet starts = isPull ? state.site_starts(o) : state.static_starts(o);
  const std::string& id = in.eventIds[e];
  const std::string length = number_text(in.occLength[o]);
  Unplaced u;
  u.eventId = id;
  u.session = static_cast<uint64_t>(in.occSession[o]);
  u.length = in.occLength[o];
  u.staticStarts = static_cast<uint32_t>(starts.count());
  u.tightest = tightest(state, e);
  if (available_starts(in, o).empty()) {
    u.reason = "noPlace";
    u.message = id + ": 資源の使えないコマだけで、" + length + "コマ続きを置ける場所がありません";
  } else if (starts.empty()) {
    u.reason = "blockedByFixed";
    u.message = id + ": 固定の配置で、" + length + "コマ続きを置ける場所がなくなっています";
  } else if (isPull) {
    u.reason = "pulloutNoCover";
    u.message = id + ": 対象のクラスすべてが、抜けてよい授業になるコマを作れませんでした（取り出しの決まり）";
  } else if (!u.tightest.empty() && u.tightest.front().free < in.occLength[o]) {
    u.reason = "resourceFull";
    u.message = id + ": " + u.tightest.front().resourceId + " の空きコマが " +
                number_text(u.tightest.front().free) + " で、" + length + "コマに足りません";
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
