// Random traces of changes on seeded random problems: after every step the
// incremental objective must equal the objective computed from scratch, the
// state's invariants must hold, and undoing to a mark or restoring a snapshot
// must give back exactly the state recorded then.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "solve/solver.hpp"
#include "solve/state.hpp"
#include "solve/wrapping.hpp"

namespace tt::solve {
namespace {

// xorshift64*: the tests' own generator, seeded per problem.
struct Rng {
  // Must not be zero: shifts and xors alone would keep a zero state at zero forever.
  uint64_t state;
  uint64_t next() {
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    return state * 0x2545F4914F6CDD1DULL;
  }
  // Scales the upper 32 bits of a draw to 0 … n-1 with a multiplication instead of a modulo. An
  // upper half of 0x80000000 with n = 6 gives 3. For n = 0 the result is 0, so callers must rule
  // out empty ranges themselves.
  int32_t below(size_t n) { return static_cast<int32_t>(((next() >> 32) * n) >> 32); }
  bool chance(int percent) { return below(100) < percent; }
};

struct Shape {
  uint64_t seed;
  bool pullouts;
  bool lunch;
  bool huge_weights;  // products and sums that leave the i64 range
};

std::string id(const char* prefix, int i) {
  std::string out = prefix;
  out += std::to_string(i);
  return out;
}

// Five school days and a day without periods; six teachers in two groups (one
// without), four classes, two rooms; about thirty lessons of one to four
// sessions of one to three periods; adjacency rules; fixed and proposed
// placements, some of which collide or do not fit.
Problem random_problem(const Shape& shape) {
  // All choices come from this one generator, so a shape always gives the same problem. Adding,
  // removing or reordering a draw changes all later ones. Several draws in one record stand inside
  // braces, where C++ fixes the order from left to right; as plain function arguments their order
  // would be up to the compiler.
  Rng rng{shape.seed};
  Problem problem;
  const uint32_t periods[] = {6, 6, 7, 5, 6, 0};
  for (int d = 0; d < 6; ++d) problem.days.push_back({id("d", d), periods[d]});
  const char* groups[] = {"A", "A", "B", "B", nullptr, "A"};
  for (int t = 0; t < 6; ++t) {
    Resource teacher{id("t", t), "teacher", groups[t] ? std::optional<std::string>(groups[t]) : std::nullopt, {}};
    // Days are drawn from d0 … d4, so the day without periods is never named. Period 7 exists only
    // on d2, so some entries lie past the end of their day, and the problem must still compile.
    for (int k = 0; k < 3; ++k) teacher.unavailable.push_back({id("d", rng.below(5)), 1 + static_cast<uint32_t>(rng.below(7))});
    problem.resources.push_back(teacher);
  }
  for (int c = 0; c < 4; ++c) problem.resources.push_back({id("c", c), "class", std::nullopt, {}});
  for (int r = 0; r < 2; ++r) problem.resources.push_back({id("r", r), "room", std::nullopt, {}});

  for (int e = 0; e < 30; ++e) {
    Event event{id("e", e), std::nullopt, {id("c", rng.below(4))}, {}, rng.chance(15)};
    if (!rng.chance(30)) event.subject = id("s", rng.below(6));
    // May draw the class that is already listed, as the second teacher below may repeat the first.
    // Events with a repeated resource are part of the mix.
    if (rng.chance(15)) event.resources.push_back(id("c", rng.below(4)));
    event.resources.push_back(id("t", rng.below(6)));
    if (rng.chance(20)) event.resources.push_back(id("t", rng.below(6)));
    if (rng.chance(30)) event.resources.push_back(id("r", rng.below(2)));
    // One to four sessions. A length of 1 comes up in 70% of the draws, 2 in 24% (80% of the rest)
    // and 3 in 6%.
    for (int k = 1 + rng.below(4); k > 0; --k) event.sessions.push_back(rng.chance(70) ? 1 : rng.chance(80) ? 2 : 3);
    problem.events.push_back(event);
  }
  Options& options = problem.options;
  options.max_consecutive = 3;
  if (shape.lunch) options.lunch_after = 4;
  for (int i = 0; i < 6; ++i) {
    AdjacencyRule rule{rng.chance(50) ? "avoid" : "prefer", {}, {}, rng.chance(60)};
    // The two sides are drawn independently, so a rule may name an event twice or have the same
    // event on both sides.
    for (int k = 0; k < 3; ++k) rule.first.push_back(id("e", rng.below(30)));
    for (int k = 0; k < 3; ++k) rule.second.push_back(id("e", rng.below(30)));
    options.adjacency.push_back(rule);
  }
  if (shape.pullouts) {
    // Teacher-only lessons that take students out of classes c0 … c2.
    problem.events.push_back({"pull0", std::nullopt, {"t4"}, {1, 1}, false});
    problem.events.push_back({"pull1", std::nullopt, {"t5"}, {2}, false});
    // The second pull-out has two sources, so each of its periods can be uncovered twice over.
    Pullout first{"pull0", {{"c0", {}}}}, second{"pull1", {{"c1", {}}, {"c2", {}}}};
    for (Pullout* pull : {&first, &second}) {
      for (PulloutSource& source : pull->sources) {
        for (int e = 0; e < 30; ++e) {
          // Each source allows about half of the thirty ordinary lessons. This leaves both covered
          // and uncovered periods for the trace to run into.
          if (rng.chance(50)) source.allowed.push_back(id("e", e));
        }
      }
    }
    options.pullouts = {first, second};
  }
  for (size_t i = 0; i < term_count; ++i) {
    // Each term gets a different weight, so a cost booked under the wrong term changes the total.
    // The huge weights lie just under a third of the i64 maximum: three units of a term still fit,
    // and a fourth already overflows.
    options.weights.value[i] = shape.huge_weights
                                   ? std::numeric_limits<int64_t>::max() / 3 - 977 * static_cast<int64_t>(i)
                                   : 3 + 7 * static_cast<int64_t>(i);
  }
  // Runs after the pull-out lessons were added, so they get proposed placements as well.
  for (const Event& event : problem.events) {
    for (size_t k = 0; k < event.sessions.size(); ++k) {
      if (!rng.chance(60)) continue;
      // Nothing here checks that the session fits: period 6 does not exist on d3, and a long
      // session may run past the end of its day.
      problem.placements.push_back({event.id, k, id("d", rng.below(5)), 1 + static_cast<uint32_t>(rng.below(6)),
                                    rng.chance(8)});
    }
  }
  return problem;
}

// The pull-out violations worked out from the starts alone.
int64_t pullout_violations_of(const Instance& in, std::span<const int32_t> starts) {
  // Looks for the occurrence that occupies the source's resource in slot c. The first hit decides,
  // because a resource holds at most one occurrence per slot. If the resource is idle in that
  // slot, the pull-out is not covered.
  const auto covers = [&](const PullSource& source, int32_t c) {
    for (int32_t o = 0; o < in.occurrence_count(); ++o) {
      const int32_t e = in.occ_event[o];
      if (starts[o] >= 0 && starts[o] <= c && c < starts[o] + static_cast<int32_t>(in.occ_length[o]) &&
          in.uses(e, source.resource)) {
        return source.allowed[e] != 0;
      }
    }
    return false;
  };
  int64_t violations = 0;
  for (const Pull& pull : in.pulls) {
    for (int32_t o : in.event_occurrences(pull.event)) {
      // A negative start means unplaced, and the first half of the condition then skips the loop.
      for (int32_t c = starts[o]; starts[o] >= 0 && c < starts[o] + static_cast<int32_t>(in.occ_length[o]); ++c) {
        // One violation for each period and source: a two-period session with two uncovered
        // sources counts 4.
        for (const PullSource& source : pull.sources) violations += covers(source, c) ? 0 : 1;
      }
    }
  }
  return violations;
}

int64_t cost_from_scratch(const Instance& in, const State& state, const Tally& tally) {
  const int64_t total = report(in, tally).total;
  // The penalty for pull-outs is not part of the report's total and is added here. With huge
  // weights the sums leave the i64 range, where plain signed arithmetic would be undefined; the
  // wrapping helpers give a defined value that can still be compared with the incremental one.
  return wrapping_add(total, wrapping_mul(State::pullout_penalty, pullout_violations_of(in, state.snapshot())));
}

// Cells, free sets, group loads and unplaced periods agree with the starts.
void expect_invariants(const Instance& in, const State& state, const Tally& tally) {
  for (int32_t r = 0; r < in.resource_count(); ++r) {
    // Rebuilt from the cells, so that the free set kept by the state can be checked against it.
    SlotSet occupied;
    for (int32_t s = 0; s < in.slot_count; ++s) {
      const int32_t o = state.occupant(r, s);
      if (o < 0) continue;
      occupied.set(s);
      // From cell to start: whoever sits in a cell must be placed and must span that slot.
      ASSERT_TRUE(state.placed(o) && state.start(o) <= s &&
                  s < state.start(o) + static_cast<int32_t>(in.occ_length[o]));
    }
    ASSERT_EQ(state.free_slots(r), in.available[r].without(occupied)) << in.resource_ids[r];
  }
  for (int32_t o = 0; o < in.occurrence_count(); ++o) {
    if (!state.placed(o)) continue;
    // From start to cell: a placed occurrence must be found in each of its event's resources.
    for (int32_t r : in.event_resources(in.occ_event[o])) ASSERT_EQ(state.occupant(r, state.start(o)), o);
  }
  for (int32_t g = 0; g < in.group_count(); ++g) {
    for (int32_t d = 0; d < in.day_count(); ++d) ASSERT_EQ(state.group_day_load(g, d), tally.groups[g].loads[d]);
  }
  ASSERT_EQ(state.unplaced_periods(), tally.counts[Term::unplaced]);
}

// A state recorded together with the mark taken at that moment.
struct Saved {
  // Usable only until the next commit or restore; Trace empties its list of marks at both.
  size_t mark;
  State state;
};

struct Counters {
  int placed = 0, removed = 0, ejected = 0, undone = 0, restored = 0;
  std::array<bool, term_count> term_seen{};  // the term was non-zero after some step
};

// A random walk over one State. run draws an operation, applies it and compares the state with
// values computed from its starts alone. The saved marks are kept in the order they were taken,
// which undo relies on. The Instance is held by reference and must outlive the trace.
class Trace {
 public:
  Trace(const Instance& in, uint64_t seed) : in_(in), rng_{seed}, state_(initial_state(in, true).state) {}

  void run(int steps) {
    for (int step = 0; step < steps; ++step) {
      // Out of 100 draws: 30 place, 18 remove, 15 eject, 10 save a mark, 12 undo, 4 commit, 3 take
      // a snapshot, 4 restore and 4 drop uncovered pull-outs. An operation that finds nothing to
      // do returns without counting, but the checks below still run.
      const int kind = rng_.below(100);
      if (kind < 30) {
        place_somewhere();
      } else if (kind < 48) {
        remove_one();
      } else if (kind < 63) {
        eject();
      } else if (kind < 73) {
        // cost() is called before a state is stored and again before it is compared, so both sides
        // of the comparison have been through the same call.
        state_.cost();
        marks_.push_back({state_.mark(), state_});
      } else if (kind < 85) {
        undo();
      } else if (kind < 89) {
        state_.commit();
        marks_.clear();
      } else if (kind < 92) {
        take_snapshot();
      } else if (kind < 96) {
        restore();
      } else {
        state_.drop_uncovered_pullouts();
      }
      // A fatal assertion in a helper leaves only that helper. Without this test the walk would
      // carry on from a broken state.
      if (::testing::Test::HasFailure()) return;
      const Tally tally = score_all(in_, state_.snapshot());
      ASSERT_EQ(state_.cost(), cost_from_scratch(in_, state_, tally)) << "step " << step << ", kind " << kind;
      ASSERT_NO_FATAL_FAILURE(expect_invariants(in_, state_, tally)) << "step " << step;
      for (size_t i = 0; i < term_count; ++i) counters.term_seen[i] |= tally.counts.value[i] != 0;
    }
  }

  Counters counters;

 private:
  int32_t any_occurrence() { return rng_.below(in_.occurrence_count()); }

  // A random member of a non-empty set.
  int32_t any_slot(SlotSet set) {
    // Drops the k lowest members and takes the next one: from {3, 64, 100} with k = 2 that is 100.
    // k stays below the count, so a non-empty set never runs out.
    for (int32_t k = rng_.below(set.count()); k > 0; --k) set.reset(set.lowest());
    return set.lowest();
  }

  void place_somewhere() {
    const int32_t o = any_occurrence();
    const SlotSet starts = state_.feasible_starts(o);
    if (state_.placed(o) || starts.empty()) return;
    state_.place(o, any_slot(starts));
    ++counters.placed;
  }

  void remove_one() {
    const int32_t o = any_occurrence();
    if (!state_.placed(o)) return;
    state_.remove(o);
    ++counters.removed;
  }

  // Moves an occurrence to a static start, taking out whatever is in the way.
  void eject() {
    const int32_t o = any_occurrence();
    const SlotSet starts = state_.static_starts(o);
    if (starts.empty()) return;
    const int32_t s = any_slot(starts);
    // Taken out first, so that the occurrence is not in its own way and place gets an unplaced
    // one.
    if (state_.placed(o)) state_.remove(o);
    // The conflicts are collected before the first removal, because the removals change the state
    // they are read from.
    state_.conflicts(o, s, conflicts_);
    for (int32_t c : conflicts_) state_.remove(c);
    state_.place(o, s);
    ++counters.ejected;
  }

  void undo() {
    if (marks_.empty()) return;
    // Any saved mark may be chosen, not just the latest, so one undo can reach back over several
    // marks.
    const size_t keep = rng_.below(marks_.size());
    state_.undo_to(marks_[keep].mark);
    state_.cost();
    ASSERT_TRUE(state_ == marks_[keep].state) << "undo to mark " << marks_[keep].mark;
    // Later marks point at changes that no longer exist. The chosen one stays and can be undone to
    // again: with four marks and keep = 1, the last two go.
    marks_.erase(marks_.begin() + static_cast<ptrdiff_t>(keep) + 1, marks_.end());
    ++counters.undone;
  }

  void take_snapshot() {
    state_.commit();
    marks_.clear();
    state_.cost();
    // The mark is a filler here, since restore reads only the state.
    snapshot_ = Saved{0, state_};
  }

  void restore() {
    if (!snapshot_) return;
    // Only the starts are handed over. Everything else in the state has to be rebuilt from them,
    // and the comparison below covers the whole state.
    state_.restore(snapshot_->state.snapshot());
    state_.cost();
    ASSERT_TRUE(state_ == snapshot_->state) << "restore";
    // The marks belong to the history before the restore. The snapshot itself stays and can be
    // restored again.
    marks_.clear();
    ++counters.restored;
  }

  const Instance& in_;
  Rng rng_;
  State state_;
  std::vector<Saved> marks_;
  std::optional<Saved> snapshot_;
  std::vector<int32_t> conflicts_;
};

TEST(StateProperty, IncrementalCostAndUndoAgreeWithRecomputation) {
  const Shape shapes[] = {
      {0x5eed0001, false, true, false},
      {0x5eed0002, true, true, false},
      {0x5eed0003, true, false, true},
      {0x5eed0004, false, false, false},
  };
  std::array<bool, term_count> term_seen{};
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(::testing::Message() << "seed " << shape.seed);
    const Compiled compiled = compile(random_problem(shape));
    // The message is evaluated only on failure, when errors has an entry to show.
    ASSERT_TRUE(compiled.ok()) << compiled.errors.front();
    // The multiplier gives the walk a different random sequence from the one that built the
    // problem.
    Trace trace(compiled.instance, shape.seed * 7919);
    trace.run(10000);
    // The trace did real work of every kind.
    EXPECT_GT(trace.counters.placed, 500);
    EXPECT_GT(trace.counters.removed, 500);
    EXPECT_GT(trace.counters.ejected, 500);
    EXPECT_GT(trace.counters.undone, 300);
    EXPECT_GT(trace.counters.restored, 50);
    // A term need not turn up in every shape, since some depend on options such as lunch. It is
    // enough that one of the four traces makes it non-zero.
    for (size_t i = 0; i < term_count; ++i) term_seen[i] |= trace.counters.term_seen[i];
  }
  for (size_t i = 0; i < term_count; ++i) EXPECT_TRUE(term_seen[i]) << terms[i].name << " never counted";
}

}  // namespace
}  // namespace tt::solve
