// Pull-out lessons measured on the present cells. Nothing about coverage is
// stored: every answer is worked out from the occupants of the source
// classes' rows, so it is right after any change and any undo.
#include <cassert>

#include "solve/state.hpp"

namespace tt::solve {

// A free cell counts as uncovered. The test x >= 0 has to come first, since a free cell gives a
// negative occupant, which must not index occ_event.
bool State::pull_covered(int32_t p, int32_t k, int32_t c) const {
  assert(0 <= p && static_cast<size_t>(p) < in_->pulls.size());
  assert(0 <= k && static_cast<size_t>(k) < in_->pulls[p].sources.size());
  assert(0 <= c && static_cast<size_t>(c) < slots_);
  const PullSource& source = in_->pulls[p].sources[k];
  const int32_t x = occupant(source.resource, c);
  return x >= 0 && source.allowed[in_->occ_event[x]] != 0;
}

// The test of pull_covered for the source's whole row at once: bit s stands for slot s, so
// pull_ok_cells can intersect the sets of several sources.
SlotSet State::covered_cells(int32_t p, int32_t k) const {
  const PullSource& source = in_->pulls[p].sources[k];
  const std::span<const int32_t> cells = row(source.resource);
  SlotSet covered;
  for (size_t s = 0; s < cells.size(); ++s) {
    if (cells[s] >= 0 && source.allowed[in_->occ_event[cells[s]]] != 0) covered.set(static_cast<int>(s));
  }
  return covered;
}

// Counts pairs of cell and source, not cells: a lesson of length 2 with three sources, one of them
// uncovered in both cells, gives 2. The result lies between 0 and length times the number of
// sources.
int64_t State::pull_uncovered_at(int32_t p, int32_t start, uint32_t length) const {
  assert(start >= 0 && static_cast<size_t>(start) + length <= slots_);
  const int32_t sources = static_cast<int32_t>(in_->pulls[p].sources.size());
  int64_t uncovered = 0;
  for (int32_t c = start; c < start + static_cast<int32_t>(length); ++c) {
    for (int32_t k = 0; k < sources; ++k) uncovered += pull_covered(p, k, c) ? 0 : 1;
  }
  return uncovered;
}

// Unplaced occurrences add nothing here; objective() charges them through unplaced_periods_ and
// multiplies this count by pullout_penalty.
int64_t State::pullout_violations() const {
  int64_t violations = 0;
  for (size_t p = 0; p < in_->pulls.size(); ++p) {
    for (int32_t o : in_->event_occurrences(in_->pulls[p].event)) {
      if (placed(o)) violations += pull_uncovered_at(static_cast<int32_t>(p), starts_[o], in_->occ_length[o]);
    }
  }
  return violations;
}

SlotSet State::pull_blocked_cells(int32_t e, bool fixed_only) const {
  SlotSet blocked;
  for (int32_t p : in_->blocking_pulls(e)) {
    for (int32_t o : in_->event_occurrences(in_->pulls[p].event)) {
      // With fixed_only, occurrences that can still move block nothing, so the result holds
      // wherever they go.
      if (placed(o) && (!fixed_only || in_->fixed_start[o] >= 0))
        blocked |= SlotSet::range(starts_[o], in_->occ_length[o]);
    }
  }
  return blocked;
}

// fixed_only narrows just the blocked cells; coverage is read from the present rows either way.
// For an event that is no pull-out the blocked cells are the only limit, otherwise a cell must
// also be covered in every source.
SlotSet State::pull_ok_cells(int32_t o, bool fixed_only) const {
  const int32_t e = in_->occ_event[o];
  SlotSet ok = SlotSet::below(static_cast<int>(slots_)).without(pull_blocked_cells(e, fixed_only));
  const int32_t p = in_->pull_of_event[e];
  if (p < 0) return ok;
  for (size_t k = 0; k < in_->pulls[p].sources.size(); ++k) ok &= covered_cells(p, static_cast<int32_t>(k));
  return ok;
}

void State::drop_uncovered_pullouts() {
  for (size_t p = 0; p < in_->pulls.size(); ++p) {
    for (int32_t o : in_->event_occurrences(in_->pulls[p].event)) {
      // Fixed occurrences stay even when uncovered, so pullout_violations() can still be above 0
      // afterwards.
      if (placed(o) && in_->fixed_start[o] < 0 &&
          pull_uncovered_at(static_cast<int32_t>(p), starts_[o], in_->occ_length[o]) > 0) {
        remove(o);
      }
    }
  }
}

}  // namespace tt::solve
