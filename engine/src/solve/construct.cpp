// Construction: place the sessions one by one, most constrained first.
//
// A session with free starts takes the cheapest of them. A session without
// one takes the static start whose occupants are cheapest to evict, the price
// of an occupant rising with every eviction it has suffered (so the phase
// does not cycle over the same few sessions); the evicted ones go back to the
// end of the queue. The fewest unplaced periods seen are kept.
#include <algorithm>
#include <cassert>
#include <utility>
#include <vector>

#include "solve/search.hpp"

namespace tt::solve {
namespace {

// What the choice of the next session compares, per queued session. A queued
// session is unplaced, so its free starts depend only on its event and its
// length: the sessions are sorted into kinds, one per (event, length), and
// each kind's free starts are counted once per scan, which keeps a scan over
// thousands of sessions of one event cheap. Two sessions of one kind compare
// equal, so a session of the best one's kind is a tie at once.
class QueueKeys {
 public:
  explicit QueueKeys(const State& state) : state_(state) {
    const Instance& in = state.instance();
    kind_.resize(static_cast<size_t>(in.occurrence_count()));
    weight_.resize(kind_.size());
    std::vector<std::pair<uint32_t, int32_t>> lengths;  // of the event: (length, kind)
    for (int32_t e = 0; e < in.event_count(); ++e) {
      lengths.clear();
      const auto resources = static_cast<int64_t>(in.event_resources(e).size());
      for (int32_t o : in.event_occurrences(e)) {
        const uint32_t length = in.occ_length[o];
        auto it = std::find_if(lengths.begin(), lengths.end(), [length](const auto& l) { return l.first == length; });
        if (it == lengths.end()) {
          lengths.emplace_back(length, static_cast<int32_t>(witness_.size()));
          witness_.push_back(o);
          it = lengths.end() - 1;
        }
        kind_[o] = it->second;
        weight_[o] = resources * length;
      }
    }
    scan_.assign(witness_.size(), 0);
    count_.assign(witness_.size(), 0);
  }

  void next_scan() { ++scans_; }
  int32_t kind(int32_t o) const { return kind_[o]; }
  int64_t weight(int32_t o) const { return weight_[o]; }
  int count(int32_t kind) {
    if (scan_[kind] != scans_) {
      scan_[kind] = scans_;
      count_[kind] = state_.feasible_starts(witness_[kind]).count();
    }
    return count_[kind];
  }

 private:
  const State& state_;
  uint64_t scans_ = 1;
  std::vector<int32_t> kind_;     // per occurrence
  std::vector<int64_t> weight_;   // per occurrence: resources × length
  std::vector<int32_t> witness_;  // per kind: one of its occurrences
  std::vector<uint64_t> scan_;    // per kind: the scan its count is from
  std::vector<int> count_;
};

// The queue entry that goes next: the fewest free starts, then the most
// cells (resources × length), then a tie choice.
size_t most_constrained(const std::vector<int32_t>& queue, QueueKeys& keys, Random& rng) {
  keys.next_scan();
  size_t best = 0;
  int32_t best_kind = keys.kind(queue[0]);
  int best_count = keys.count(best_kind);
  int64_t best_weight = keys.weight(queue[0]);
  uint64_t ties = 1;
  for (size_t i = 1; i < queue.size(); ++i) {
    const int32_t o = queue[i];
    const int32_t kind = keys.kind(o);
    if (kind == best_kind) {
      if (rng.take_tie(++ties)) best = i;
      continue;
    }
    const int count = keys.count(kind);
    const int64_t weight = keys.weight(o);
    if (count < best_count || (count == best_count && weight > best_weight)) {
      best = i;
      best_kind = kind;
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
  QueueKeys keys(state_);
  uint64_t& steps = stats_.construct.steps;
  while (!queue.empty() && steps < max_steps) {
    ++steps;
    const size_t i = most_constrained(queue, keys, rng_);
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
