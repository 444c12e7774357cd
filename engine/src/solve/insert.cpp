// Insertion: push the sessions construction left out into the timetable with
// ejection chains, longest and most demanding first, round after round while
// a round places something. One budget of work units bounds the whole phase.
#include <algorithm>
#include <cassert>

#include "solve/search.hpp"

namespace tt::solve {
namespace {

constexpr int64_t phaseWork = 8000;    // work units for the whole phase
constexpr int64_t attemptBudget = 300;  // settle calls per attempt
constexpr int insertDepth = 3;

}  // namespace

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
      if (in_.occLength[a] != in_.occLength[b]) return in_.occLength[a] > in_.occLength[b];
      return in_.eventResources(in_.occEvent[a]).size() > in_.eventResources(in_.occEvent[b]).size();
    });
    for (int32_t o : pending) {
      assert(!state_.placed(o));
      for (SlotSet starts = state_.static_starts(o); !starts.empty();) {
        const int s = starts.lowest();
        starts.reset(s);
        if (work >= phaseWork) return;
        const size_t mark = state_.mark();
        int64_t budget = attemptBudget;
        const int64_t before = violations();
        if (move_with_ejection(o, s, insertDepth, budget) && violations() <= before) {
          state_.commit();
          ++stats_.construct.pushed;
          work += attemptBudget - budget + 1;
          progress = true;
          break;
        }
        work += attemptBudget - budget;
        state_.undo_to(mark);
        work += 1;
      }
    }
  }
}

}  // namespace tt::solve
