// Construction: place the sessions one by one, most constrained first.
//
// A session with free starts takes the cheapest of them. A session without
// one takes the static start whose occupants are cheapest to evict, the price
// of an occupant rising with every eviction it has suffered (so the phase
// does not cycle over the same few sessions); the evicted ones go back to the
// end of the queue. The fewest unplaced periods seen are kept.
#include <cassert>

#include "solve/search.hpp"

namespace tt::solve {
namespace {

// Free-start counts of queued sessions. A queued session is unplaced, so its
// free starts depend only on its event and its length: each (event, length)
// is counted once per scan, which keeps a scan over thousands of sessions of
// one event cheap.
class StartCounts {
 public:
  explicit StartCounts(const State& state)
      : state_(state), scan_(state.instance().event_count(), 0), length_(scan_.size()), count_(scan_.size()) {}

  void next_scan() { ++scans_; }

  int of(int32_t o) {
    const Instance& in = state_.instance();
    const auto e = static_cast<size_t>(in.occ_event[o]);
    if (scan_[e] != scans_ || length_[e] != in.occ_length[o]) {
      scan_[e] = scans_;
      length_[e] = in.occ_length[o];
      count_[e] = state_.feasible_starts(o).count();
    }
    return count_[e];
  }

 private:
  const State& state_;
  uint64_t scans_ = 1;
  std::vector<uint64_t> scan_;    // per event: the scan its count is from
  std::vector<uint32_t> length_;  // per event: the length it was counted for
  std::vector<int> count_;
};

// The queue entry that goes next: the fewest free starts, then the most
// cells (resources × length), then a tie choice.
size_t most_constrained(const State& state, const std::vector<int32_t>& queue, StartCounts& counts, Random& rng) {
  const Instance& in = state.instance();
  counts.next_scan();
  size_t best = 0;
  int best_count = 0;
  int64_t best_weight = 0;
  uint64_t ties = 0;
  for (size_t i = 0; i < queue.size(); ++i) {
    const int32_t o = queue[i];
    const int count = counts.of(o);
    const int64_t weight = static_cast<int64_t>(in.event_resources(in.occ_event[o]).size()) * in.occ_length[o];
    if (i == 0 || count < best_count || (count == best_count && weight > best_weight)) {
      best = i;
      best_count = count;
      best_weight = weight;
      ties = 1;
    } else if (count == best_count && weight == best_weight && rng.take_tie(++ties)) {
      best = i;
    }
  }
  return best;
}

}  // namespace

void Search::construct(uint64_t max_steps) {
  if (max_steps == 0) return;
  std::vector<int32_t> queue;
  for (int32_t o = 0; o < in_.occurrence_count(); ++o) {
    if (state_.placed(o) || state_.static_starts(o).empty() || (has_pulls() && is_pullout(o))) continue;
    queue.push_back(o);
  }
  if (queue.empty()) return;

  std::vector<uint64_t> evictions(in_.occurrence_count(), 0);
  int64_t best = state_.unplaced_periods();
  State::Snapshot snapshot = state_.snapshot();
  ScratchList displaced(*this);
  ScratchList chosen(*this);
  StartCounts counts(state_);
  uint64_t& steps = stats_.construct.steps;
  while (!queue.empty() && steps < max_steps) {
    ++steps;
    const size_t i = most_constrained(state_, queue, counts, rng_);
    const int32_t o = queue[i];
    queue[i] = queue.back();
    queue.pop_back();

    const SlotSet free = state_.feasible_starts(o);
    if (!free.empty()) {
      state_.place(o, cheapest_start(o, free, true));
    } else {
      int32_t start = -1;
      uint64_t best_price = 0, ties = 0;
      for_each_slot(state_.static_starts(o), [&](int s) {
        state_.conflicts(o, s, *displaced);
        uint64_t price = 0;
        for (int32_t c : *displaced) price += (evictions[c] + 1) * in_.occ_length[c];
        if (start < 0 || price < best_price) {
          start = s;
          best_price = price;
          ties = 1;
          *chosen = *displaced;
        } else if (price == best_price && rng_.take_tie(++ties)) {
          start = s;
          *chosen = *displaced;
        }
      });
      assert(start >= 0);  // the queue holds only sessions with static starts
      for (int32_t c : *chosen) {
        state_.remove(c);
        ++evictions[c];
        ++stats_.construct.evictions;
        if (!(has_pulls() && is_pullout(c))) queue.push_back(c);
      }
      state_.place(o, start);
    }
    if (has_pulls()) state_.drop_uncovered_pullouts();
    state_.commit();
    if (state_.unplaced_periods() < best) {
      best = state_.unplaced_periods();
      snapshot = state_.snapshot();
    }
  }
  if (state_.unplaced_periods() > best) state_.restore(snapshot);
}

}  // namespace tt::solve
