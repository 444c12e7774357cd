// The search state: the working timetable of one solver operation.
//
// Every change goes through one primitive (apply) that keeps the cells, the
// free sets, the group loads and the dirty marks of the objective in step;
// the search changes the timetable only through logged changes (place,
// remove), tries a move, asks cost(), and either commits or undoes to a mark.
//
// Layout. Everything is a flat vector indexed by dense numbers:
//   - cells_ is the occupant table, resource-major (r × N + s): the row of a
//     resource is contiguous, because the objective is measured row by row
//     and conflicts read a few cells of each of an event's resources;
//   - free_ and static_free_ hold one 128-bit set per resource, so a start set
//     is a handful of AND and shift operations over an event's resources;
//   - group_day_load_ is group-major (g × days + d) for the same reason,
//     and so are the per-resource-day vectors (day_load_, the day parts),
//     with a day count rounded up to a power of two so that an index is
//     taken apart into resource and day with a shift and a mask;
//   - event_uses_ holds the sums an event's terms are made of, so an event's
//     part costs the same to refresh however many sessions it has;
//   - each cost part is cached with a dirty flag and a list of the dirty
//     indices, so cost() recomputes exactly the parts touched since it last
//     ran. A resource's part is split by day (the terms of its
//     cells that day, and a class's prefer counters of the day) plus one
//     part for the terms of its whole week (balance from the daily loads,
//     adjacentPrefer from the prefer counters), because a move changes one
//     or two days of each resource it touches and a day is a fraction of the
//     row; rooms take part in no term and are never marked;
//   - the marks at which cost() ran are kept with the cached values before
//     each later refresh, so a tried move undone to such a mark puts them
//     back instead of recomputing them on the next cost();
//   - the undo log is a vector of 12-byte records; commit only clears it, so
//     after the first moves it no longer allocates.
// No member allocates per move: the dirty lists are reserved at their full
// size and conflicts() fills a vector the caller keeps.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "solve/instance.hpp"
#include "solve/slot_set.hpp"
#include "solve/solver.hpp"

namespace tt::solve {

struct InitialState;

class State {
 public:
  // The starts of every occurrence (−1: unplaced), as taken by snapshot().
  using Snapshot = std::vector<int32_t>;

  // Added to the objective per uncovered pull-out period and source.
  static constexpr int64_t pullout_penalty = 1'000'000;

  // Every occurrence unplaced. The instance must outlive the state.
  explicit State(const Instance& instance);

  // ---- The timetable -------------------------------------------------------

  const Instance& instance() const { return *in_; }
  int32_t start(int32_t o) const { return starts_[o]; }  // −1: unplaced
  bool placed(int32_t o) const { return starts_[o] >= 0; }
  int32_t occupant(int32_t r, int32_t s) const { return cells_[index(r, s)]; }  // −1: free
  std::span<const int32_t> row(int32_t r) const { return std::span(cells_).subspan(index(r, 0), slots_); }
  // Slots available to r and not occupied.
  SlotSet free_slots(int32_t r) const { return free_[r]; }
  // Slots available to r and not occupied by a fixed occurrence placed at the start.
  SlotSet static_free(int32_t r) const { return static_free_[r]; }
  int64_t group_day_load(int32_t g, int32_t d) const { return group_day_load_[g * days_ + d]; }
  int64_t unplaced_periods() const { return unplaced_periods_; }

  // ---- Logged changes and the undo log in 'state.cpp' ----------------------

  // Puts unplaced o at start; the caller has made sure its cells are free.
  void place(int32_t o, int32_t start);
  // Takes placed o out.
  void remove(int32_t o);
  size_t mark() const { return log_.size(); }
  // The occurrence changed by logged change i (i < mark()).
  int32_t logged_occurrence(size_t i) const { return log_[i].occurrence; }
  // Takes back every change logged after the mark, newest first.
  void undo_to(size_t mark);
  // Keeps the changes and empties the log.
  void commit();
  const Snapshot& snapshot() const { return starts_; }
  // Moves and places occurrences (unlogged) until the starts equal the
  // snapshot; empties the log.
  void restore(const Snapshot& snapshot);

  // ---- Start sets and conflicts in 'state_starts.cpp' ----------------------
  //
  // Each start set holds the slots at which o fits within one day with all
  // its cells in the given sets of every resource of its event.

  // On free cells, where pull-outs allow it in the present timetable.
  SlotSet feasible_starts(int32_t o) const;
  // On cells not taken by placed fixed occurrences, where fixed pull-outs
  // allow it.
  SlotSet static_starts(int32_t o) const;
  // On cells not taken by placed fixed occurrences, ignoring pull-outs: the
  // sites a pull-out lesson itself may take.
  SlotSet site_starts(int32_t o) const;
  // The occurrences that must go before o can start at `start`, each once:
  // the occupants of o's cells there (resources in event order, slots in
  // order), then the placed non-fixed pull-out lessons that o's event may not
  // coincide with and that overlap those slots. Replaces the content of out.
  void conflicts(int32_t o, int32_t start, std::vector<int32_t>& out) const;

  // ---- Pull-out lessons on the present cells in 'state_pullout.cpp' --------

  // Whether the class of source k of pull p has a lesson at slot c that its
  // students may miss.
  bool pull_covered(int32_t p, int32_t k, int32_t c) const;
  // The (slot, source) pairs of start … start + length − 1 not covered.
  int64_t pull_uncovered_at(int32_t p, int32_t start, uint32_t length) const;
  // Uncovered pairs summed over the placed lessons of every pull.
  int64_t pullout_violations() const;
  // Slots of the placed pull-out lessons (only the fixed ones with fixed_only)
  // that event e may not coincide with.
  SlotSet pull_blocked_cells(int32_t e, bool fixed_only) const;
  // Where pull-outs let o be: not on blocked cells and, for a pull-out lesson,
  // only where every source is covered.
  SlotSet pull_ok_cells(int32_t o, bool fixed_only) const;
  // Takes out (logged) every placed non-fixed pull-out lesson not fully covered.
  void drop_uncovered_pullouts();

  // ---- The objective in 'state_cost.cpp' -----------------------------------

  // The weighted terms of the present timetable, the unplaced periods and the
  // pull-out penalty; recomputes only the parts changed since the last call.
  int64_t cost();
  // cost() as it would be with unplaced o placed at `start` (its cells there
  // free), the state left as it is: the parts o changes are measured without
  // logging, marking or storing anything, which makes trying the starts of a
  // session cheaper than place, cost() and undo_to. Only right after cost()
  // (no part dirty).
  int64_t cost_if_placed(int32_t o, int32_t start);

  // Every field equal, caches and log included (used to check undo).
  bool operator==(const State&) const = default;

 private:
  friend InitialState initial_state(const Instance& instance, bool keep_placements);

  struct Change {
    int32_t occurrence;
    int32_t start;
    bool added;  // undone by a removal; a removal is undone by adding it back
    bool operator==(const Change&) const = default;
  };

  // Indices whose cost part is stale, each listed once. The list has room
  // for every index, so adding never allocates; the flags are words rather
  // than bytes, whose stores the compiler must assume to alias every other
  // member.
  struct DirtyList {
    std::vector<int32_t> list;
    std::vector<uint32_t> listed;
    size_t count = 0;
    explicit DirtyList(size_t size) : list(size), listed(size, 0) {}
    void add(int32_t i) {
      if (listed[i] != 0) return;
      listed[i] = 1;
      list[count++] = i;
    }
    int32_t pop() {  // the last added, or −1
      if (count == 0) return -1;
      const int32_t i = list[--count];
      listed[i] = 0;
      return i;
    }
    void clear() {
      while (count > 0) listed[list[--count]] = 0;
    }
    bool empty() const { return count == 0; }
    bool operator==(const DirtyList& other) const {
      return listed == other.listed && std::equal(list.begin(), list.begin() + count, other.list.begin(),
                                                   other.list.begin() + other.count);
    }
  };

  // One of the vectors of cached values: cost parts or prefer counters.
  using Parts = std::vector<int64_t> State::*;

  // A cached value before a refresh.
  struct PartChange {
    Parts parts;
    int32_t index;
    int64_t before;
    bool operator==(const PartChange&) const = default;
  };

  // A mark at which no part was dirty, the length of the part log and the
  // cached total then.
  struct CleanMark {
    size_t mark;
    size_t part_changes;
    int64_t cost;
    bool operator==(const CleanMark&) const = default;
  };

  size_t index(int32_t r, int32_t s) const { return static_cast<size_t>(r) * slots_ + s; }
  // The index of resource r's day d in the per-resource-day vectors.
  int32_t resource_day(int32_t r, int32_t d) const { return (r << day_shift_) | d; }

  // The unlogged change behind every other one ('state.cpp'); without
  // mark_dirty it leaves the cost parts to the caller.
  void apply(int32_t o, int32_t start, bool add, bool mark_dirty = true);
  // The slots in every set[r] of o's event's resources ('state_starts.cpp').
  SlotSet common(int32_t o, const std::vector<SlotSet>& sets) const;
  // Starts at which o lies within one day on the given cells.
  SlotSet starts_on(int32_t o, SlotSet cells) const;
  // The slots where source k of pull p is covered ('state_pullout.cpp').
  SlotSet covered_cells(int32_t p, int32_t k) const;
  // ---- The cached parts ('state_cost.cpp') ----
  // Sets a cost part and the total.
  void refresh(Parts parts, int32_t i, int64_t value);
  // Sets a cached value that is not itself a cost part.
  void keep(Parts values, int32_t i, int64_t value);
  // Logs the value before a refresh while a clean mark may be undone to.
  void log_part(Parts parts, int32_t i);
  // The class day measured last within one cost(), and its values.
  struct DayMemo {
    std::span<const int32_t> cells;
    int64_t part = 0;
    std::array<int64_t, 3 * max_rules> prefer;
  };
  // The parts as the cells and loads stand: of resource day i (a class's
  // prefer counters of the day go to the memo), of resource r's week, of
  // group g, of event e.
  int64_t day_part(int32_t i, DayMemo& memo) const;
  int64_t week_part(int32_t r) const;
  int64_t group_part(int32_t g) const;
  int64_t event_part(const EventUses& uses) const;
  // Stores the day part of resource day i and a class's prefer counters.
  void refresh_day(int32_t i, DayMemo& memo);
  // The objective from the sum of the parts.
  int64_t objective(int64_t parts) const;
  // The change of class r's day part when unplaced o is placed at `start`
  // (the cells there free), from the day as it stands: classHole from its
  // taught periods and the last one, sameDay 1 more when a session of o's
  // subject (both without allowSameDay) is taught that day already. Only
  // without adjacency rules, whose counts depend on the neighbours.
  int64_t class_day_insertion(int32_t r, int32_t o, int32_t start) const;
  // cost_if_placed the long way: place, cost() and undo_to.
  int64_t cost_through_log(int32_t o, int32_t start);
  // Back to the parts at a clean mark, once the changes after it are undone.
  void restore_parts(const CleanMark& clean);
  // Drops the part log after unlogged changes; the present state becomes the
  // clean mark when no part is dirty.
  void forget_parts();
#ifndef NDEBUG
  int64_t cost_from_scratch() const;
#endif

  const Instance* in_;
  size_t slots_;  // N, the length of a row
  int32_t days_;
  int day_shift_;  // log2 of days_ rounded up: r and d are taken apart by shifts
  int64_t group_days_;  // days with periods: the n of groupDayBalance

  std::vector<int32_t> starts_;       // per occurrence
  std::vector<int32_t> cells_;        // r × N + s
  std::vector<SlotSet> free_;         // per resource
  std::vector<SlotSet> static_free_;  // per resource, set by initial_state
  std::vector<int64_t> group_day_load_;  // g × days + d
  std::vector<int64_t> day_load_;        // per resource day: periods a teacher teaches
  int64_t unplaced_periods_;

  std::vector<EventUses> event_uses_;  // per event, kept by apply

  int64_t cached_cost_ = 0;  // Σ of the parts below as last computed
  // Parts: per resource day, per resource (its week terms), per group, per
  // event.
  std::vector<int64_t> day_cost_, resource_cost_, group_cost_, event_cost_;
  // A class's prefer counters per day, prefer_stride_ (3 × rules, or 0
  // without prefer rules) entries from resource_day(r, d) × prefer_stride_.
  size_t prefer_stride_;
  std::vector<int64_t> prefer_;
  DirtyList dirty_days_, dirty_resources_, dirty_groups_, dirty_events_;
  // Ascending marks of the present log, and the parts refreshed since the
  // first of them, oldest first (empty without a clean mark).
  std::vector<CleanMark> clean_marks_;
  std::vector<PartChange> part_log_;

  std::vector<Change> log_;

  // Per event, its resources that take part in some term, by kind (rooms
  // take part in none): apply marks each kind in a loop of its own instead
  // of asking every resource for its kind. Event e's classes are
  // scored_list_[scored_begin_[2e] …], its teachers follow up to
  // scored_begin_[2e + 2].
  std::vector<int32_t> scored_list_;
  std::vector<int32_t> scored_begin_;
  std::span<const int32_t> scored_classes(int32_t e) const { return scored(2 * static_cast<size_t>(e)); }
  std::span<const int32_t> scored_teachers(int32_t e) const { return scored(2 * static_cast<size_t>(e) + 1); }
  std::span<const int32_t> scored(size_t at) const {
    return std::span(scored_list_).subspan(scored_begin_[at], scored_begin_[at + 1] - scored_begin_[at]);
  }

  // Scratch of conflicts(): per occurrence (from −1, the free cell), the
  // stamp of the last call that met it, and room for the occupants of the
  // most cells one session covers. Not part of the timetable, so every two
  // states compare equal in it.
  struct Noted {
    std::vector<uint32_t> stamp;
    std::vector<int32_t> list;
    uint32_t call = 0;
    bool operator==(const Noted&) const { return true; }
  };
  mutable Noted noted_;
};

// The state a search starts from: the fixed occurrences that fit (a later
// one that collides with an earlier one stays out), then, with
// keepPlacements, the non-fixed placements of the problem that still fit,
// non-pull-out lessons first; those that do not fit are counted.
struct InitialState {
  State state;
  uint64_t dropped_placements = 0;
};

InitialState initial_state(const Instance& instance, bool keep_placements);

}  // namespace tt::solve
