// Insertion: push the sessions construction left out into the timetable with
// ejection chains, longest and most demanding first, round after round while
// a round places something. One budget of work units bounds the whole phase.
#include <algorithm>
#include <cassert>

#include "solve/search.hpp"
#include "solve/tuning.hpp"

namespace tt::solve {
void Search::insert_remaining() {
  int64_t work = 0;
  std::vector<int32_t> pending;
  for (bool progress = true; progress;) {
    progress = false;
    pending.clear();
    for (int32_t o = 0; o < in_.occurrence_count(); ++o) {
      if (!state_.placed(o) && !is_fixed(o)) pending.push_back(o);
    }
    std::stable_sort(pending.begin(), pending.end(), [this](int32_t a, int32_t b) {
      if (in_.occ_length[a] != in_.occ_length[b]) return in_.occ_length[a] > in_.occ_length[b];
      return in_.event_resources(in_.occ_event[a]).size() > in_.event_resources(in_.occ_event[b]).size();
    });
    for (int32_t o : pending) {
      assert(!state_.placed(o));
      for (SlotSet starts = state_.static_starts(o); !starts.empty();) {
        const int s = starts.lowest();
        starts.reset(s);
        if (work >= tuning::insert_phase_work) return;
        const size_t mark = state_.mark();
        int64_t budget = tuning::insert_attempt_budget;
        const int64_t before = violations();
        if (move_with_ejection(o, s, tuning::insert_depth, budget) && violations() <= before) {
          state_.commit();
          ++stats_.construct.pushed;
          work += tuning::insert_attempt_budget - budget + 1;
          progress = true;
          break;
        }
        work += tuning::insert_attempt_budget - budget;
        state_.undo_to(mark);
        work += 1;
      }
    }
  }
}

}  // namespace tt::solve
