// Compilation of a Problem into an Instance.
//
// The stages run in a fixed order and collect every message of a stage
// before a checkpoint stops them, so the user sees all faults of one kind at
// once: days (stop when the week has too many slots), resources and events
// (checkpoint), starts within a day, movable events and placements
// (checkpoint), adjacency rules (stop when too many; checkpoint), pull-outs
// (checkpoint), and finally the pulls each event may not coincide with.
#include <algorithm>
#include <cassert>
#include <unordered_set>

#include "solve/messages.hpp"
#include "solve/solver.hpp"

namespace tt::solve {
namespace {

// Matches the three names exactly, case included. Anything else gives nullopt, which resources()
// turns into a message.
std::optional<Kind> kind_named(std::string_view kind) {
  if (kind == "teacher") return Kind::teacher;
  if (kind == "class") return Kind::school_class;
  if (kind == "room") return Kind::room;
  return std::nullopt;
}

#ifndef NDEBUG
// The sizes and ranges every reader of an instance relies on: per-index
// tables of one length, offsets that cover their lists, indices in range,
// occurrences of an event contiguous, starts of whole sessions within a day.
bool well_formed(const Instance& in) {
  const auto days = static_cast<size_t>(in.day_count()), slots = static_cast<size_t>(in.slot_count);
  const auto resources = static_cast<size_t>(in.resource_count()), events = static_cast<size_t>(in.event_count());
  const auto occurrences = static_cast<size_t>(in.occurrence_count());
  const auto all_sized = [](size_t n, const auto&... tables) { return ((tables.size() == n) && ...); };
  // An offset table has one entry more than there are events: the items of event e lie from
  // begin[e] up to begin[e + 1], and the last entry equals the length of the list.
  const auto offsets = [events](const std::vector<int32_t>& begin, size_t total) {
    return begin.size() == events + 1 && begin.front() == 0 && std::is_sorted(begin.begin(), begin.end()) &&
           static_cast<size_t>(begin.back()) == total;
  };
  const auto below = [](const std::vector<int32_t>& list, size_t n) {
    return std::all_of(list.begin(), list.end(), [n](int32_t x) { return 0 <= x && static_cast<size_t>(x) < n; });
  };
  // A negative start means that the occurrence has none, which is allowed.
  const auto whole_session = [&](size_t o, int32_t start) {
    return start < 0 || in.starts_within_day(in.occ_length[o]).test(start);
  };
  // Sizes and index ranges are tested first. The loops below index the tables without further
  // checks, and run only while ok still holds. valid_starts has at least two entries even for a
  // problem without sessions, since valid_starts() fills the entry for length 1 regardless.
  bool ok = in.slot_count <= max_slots && in.rule_count <= max_rules && in.valid_starts.size() >= 2 &&
            all_sized(days, in.day_start, in.day_periods) && all_sized(slots, in.slot_day, in.slot_period) &&
            all_sized(resources, in.resource_kind, in.resource_group, in.available, in.available_days) &&
            all_sized(events, in.event_subject, in.allow_same_day, in.movable, in.first_rules, in.second_rules,
                      in.pull_of_event) &&
            all_sized(occurrences, in.occ_session, in.occ_length, in.fixed_start, in.initial_start) &&
            offsets(in.event_resource_begin, in.event_resource_list.size()) &&
            offsets(in.event_occurrence_begin, occurrences) &&
            offsets(in.blocking_pull_begin, in.blocking_pull_list.size()) && below(in.slot_day, days) &&
            below(in.event_resource_list, resources) && below(in.occ_event, events) &&
            below(in.blocking_pull_list, in.pulls.size());
  for (int32_t e = 0; ok && e < in.event_count(); ++e) {
    for (int32_t o : in.event_occurrences(e)) ok = ok && in.occ_event[o] == e;
  }
  for (size_t o = 0; ok && o < occurrences; ++o) {
    // An occurrence may have a fixed start or an initial one, but not both; placements() writes
    // just one of them.
    ok = in.occ_length[o] >= 1 && whole_session(o, in.fixed_start[o]) && whole_session(o, in.initial_start[o]) &&
         (in.fixed_start[o] < 0 || in.initial_start[o] < 0);
  }
  for (size_t p = 0; ok && p < in.pulls.size(); ++p) {
    const Pull& pull = in.pulls[p];
    // pulls and pull_of_event must point at each other, and a pull-out event may not itself use a
    // class it takes students from.
    ok = 0 <= pull.event && static_cast<size_t>(pull.event) < events &&
         in.pull_of_event[pull.event] == static_cast<int32_t>(p) &&
         std::all_of(pull.sources.begin(), pull.sources.end(), [&](const PullSource& s) {
           return 0 <= s.resource && static_cast<size_t>(s.resource) < resources && s.allowed.size() == events &&
                  !in.uses(pull.event, s.resource);
         });
  }
  return ok;
}
#endif

// Carries the half-built instance, the messages so far and the resource index from stage to stage.
// Later stages read the tables of earlier ones: placements() needs the valid starts and the
// movable flags, and blocking_pulls() needs the finished pull list. The results are moved out at
// the end, so one object serves one run.
class Compiler {
 public:
  explicit Compiler(const Problem& problem) : problem_(problem) {}

  Compiled run() {
    const Options& options = problem_.options;
    in_.lunch = options.lunch_after;
    in_.max_consecutive = options.max_consecutive;
    in_.weights = options.weights;
    // Only too many slots stops the run here. A repeated day id returns true, and its message
    // comes out together with those about resources and events at the next checkpoint.
    if (!days()) return finish();
    resources();
    events();
    if (!errors_.empty()) return finish();
    valid_starts();
    movable_events();
    placements();
    // Past this point event and session references in placements are sound, and in_ has an
    // occurrence for every listed session.
    if (!errors_.empty()) return finish();
    if (!adjacency() || !errors_.empty()) return finish();
    pullouts();
    if (!errors_.empty()) return finish();
    blocking_pulls();
    // well_formed exists only when NDEBUG is not defined, which is also when assert evaluates its
    // argument.
    assert(well_formed(in_));
    return finish();
  }

 private:
  void error(std::string message) { errors_.push_back(std::move(message)); }

  // The instance is handed over only when there are no messages, so a caller never gets a
  // half-built one. The errors are moved first because out.ok() looks at out, not at this object.
  Compiled finish() {
    Compiled out;
    out.errors = std::move(errors_);
    if (out.ok()) out.instance = std::move(in_);
    return out;
  }

  // Stage 1. The total is added up before any slot table is built, so that
  // a huge `periods` costs nothing.
  bool days() {
    // Summed in 64 bits, so that large day lengths do not wrap round and slip under the limit.
    uint64_t total = 0;
    for (const Day& day : problem_.days) {
      // The index stored for an id is its position in day_ids, because the id is appended right
      // after. A repeated day is skipped whole and its periods are not counted.
      if (!in_.day_index.emplace(day.id, in_.day_count()).second) {
        error("曜日の id が重なっています: " + day.id);
        continue;
      }
      in_.day_ids.push_back(day.id);
      in_.day_periods.push_back(day.periods);
      total += day.periods;
    }
    if (total > static_cast<uint64_t>(max_slots)) {
      error("コマの数が多すぎます: " + number_text(total) + "（上限 " + number_text(max_slots) + "）");
      return false;
    }
    // Slots are numbered through the week without gaps. Days of 6 and 5 periods start at slots 0
    // and 6, so slot 7 is period 2 of the second day. A day with 0 periods adds no slots but still
    // gets a start.
    for (int32_t d = 0; d < in_.day_count(); ++d) {
      in_.day_start.push_back(in_.slot_count);
      for (uint32_t p = 1; p <= in_.day_periods[d]; ++p) {
        in_.slot_day.push_back(d);
        in_.slot_period.push_back(p);
      }
      in_.slot_count += static_cast<int32_t>(in_.day_periods[d]);
    }
    assert(static_cast<uint64_t>(in_.slot_count) == total);
    return true;
  }

  // Stage 2.
  void resources() {
    std::unordered_set<std::string> balanced;
    if (problem_.options.balance_groups)
      balanced.insert(problem_.options.balance_groups->begin(), problem_.options.balance_groups->end());
    std::unordered_map<std::string, int32_t> group_index;
    for (const Resource& res : problem_.resources) {
      // A repeated resource is skipped before any table grows, which keeps all the per-resource
      // tables at one length. Events that name the id refer to its first entry.
      if (!resource_index_.emplace(res.id, in_.resource_count()).second) {
        error("資源の id が重なっています: " + res.id);
        continue;
      }
      const std::optional<Kind> kind = kind_named(res.kind);
      if (!kind) {
        // Still accepted, so that events naming it get no second message.
        error("資源の種類が teacher / class / room のどれでもありません: " + res.kind + "（" + res.id + "）");
      }
      int32_t group = -1;
      // Only teachers get a group. Without balance_groups every group a teacher names counts; with
      // it, only the listed ones do, so an empty list leaves all resources at -1.
      if (kind == Kind::teacher && res.group && (!problem_.options.balance_groups || balanced.count(*res.group) != 0)) {
        // A known name returns its old index. A new one gets the current group count, and that
        // equality is how the next line knows to record the name.
        group = group_index.emplace(*res.group, in_.group_count()).first->second;
        if (group == in_.group_count()) in_.group_names.push_back(*res.group);
      }
      in_.resource_ids.push_back(res.id);
      // An unknown kind is stored as a room only to keep the tables aligned; the message above
      // prevents the instance from being handed out.
      in_.resource_kind.push_back(kind.value_or(Kind::room));
      in_.resource_group.push_back(group);
      in_.available.push_back(available_slots(res));
      // Reads the set appended on the line before, so the order of these two matters.
      in_.available_days.push_back(days_with_slots(in_.available.back()));
    }
  }

  // All slots minus the `unavailable` entries that name a real period.
  SlotSet available_slots(const Resource& res) const {
    SlotSet set = SlotSet::below(in_.slot_count);
    for (const Slot& slot : res.unavailable) {
      auto day = in_.day_index.find(slot.day);
      if (day == in_.day_index.end()) continue;
      const int32_t d = day->second;
      if (slot.period >= 1 && slot.period <= in_.day_periods[d]) {
        // Periods count from 1 and slots from 0: period 3 of a day that starts at slot 6 is slot
        // 8.
        set.reset(in_.day_start[d] + static_cast<int32_t>(slot.period) - 1);
      }
    }
    return set;
  }

  // Counts the days on which at least one slot of the set remains. A day without periods has an
  // empty range and does not count.
  int32_t days_with_slots(SlotSet set) const {
    int32_t n = 0;
    for (int32_t d = 0; d < in_.day_count(); ++d) {
      if (!(set & SlotSet::range(in_.day_start[d], in_.day_periods[d])).empty()) ++n;
    }
    return n;
  }

  // Stage 3.
  void events() {
    std::unordered_map<std::string, int32_t> subject_index;
    // Holding the event's index instead of a flag means the table needs no clearing between
    // events: an entry left by event 3 simply differs from 4.
    std::vector<int32_t> listed_by(in_.resource_ids.size(), -1);  // event that last listed the resource
    in_.event_resource_begin.push_back(0);
    in_.event_occurrence_begin.push_back(0);
    for (const Event& ev : problem_.events) {
      const int32_t e = in_.event_count();
      // A repeated event is skipped before its resources and sessions are read, so faults inside
      // it are not reported.
      if (!in_.event_index.emplace(ev.id, e).second) {
        error("出来事の id が重なっています: " + ev.id);
        continue;
      }
      in_.event_ids.push_back(ev.id);
      for (const std::string& id : ev.resources) {
        auto res = resource_index_.find(id);
        if (res == resource_index_.end()) {
          // The event stays in the tables with its other resources, so that further faults in the
          // same list are reported too.
          error("出来事 " + ev.id + " が、存在しない資源を指しています: " + id);
        } else if (listed_by[res->second] != e) {
          listed_by[res->second] = e;
          in_.event_resource_list.push_back(res->second);
        }
      }
      in_.event_resource_begin.push_back(static_cast<int32_t>(in_.event_resource_list.size()));
      // The prefixes keep the two sorts of key apart: an event with id x and no subject gets a
      // subject of its own, even if another event has a subject called x.
      const std::string key = ev.subject ? "s:" + *ev.subject : "e:" + ev.id;
      // The size is read before the insertion, so a new key gets the next free number and a known
      // key keeps its old one.
      in_.event_subject.push_back(subject_index.emplace(key, static_cast<int32_t>(subject_index.size())).first->second);
      in_.allow_same_day.push_back(ev.allow_same_day ? 1 : 0);
      for (size_t k = 0; k < ev.sessions.size(); ++k) {
        if (ev.sessions[k] == 0) {
          error("出来事 " + ev.id + " の回の長さが 0 です");
          continue;
        }
        in_.occ_event.push_back(e);
        // k is the position in the event's list. It equals the occurrence's rank within the event
        // only when no session was skipped, which the checkpoint after this stage ensures.
        in_.occ_session.push_back(static_cast<int32_t>(k));
        in_.occ_length.push_back(ev.sessions[k]);
        in_.required_periods += ev.sessions[k];
      }
      in_.event_occurrence_begin.push_back(in_.occurrence_count());
    }
  }

  // Stage 5.
  void valid_starts() {
    uint32_t longest = 0;
    for (uint32_t length : in_.occ_length) longest = std::max(longest, length);
    // The cap keeps one huge session length from blowing up the table. When it applies, the last
    // entry is for max_slots + 1 periods, which no accepted week can hold, so its set stays empty.
    const uint32_t top = std::min<uint32_t>(longest, max_slots) + 1;
    in_.valid_starts.assign(top + 1, SlotSet{});
    for (uint32_t length = 1; length <= top; ++length) {
      for (int32_t s = 0; s + static_cast<int32_t>(length) <= in_.slot_count; ++s) {
        // Slots are in day order, so comparing the first and last slot is enough. With days of 6
        // and 5 periods and length 2, start 4 covers slots 4 and 5 and is valid, while start 5
        // would run into the next day.
        if (in_.slot_day[s] == in_.slot_day[s + length - 1]) in_.valid_starts[length].set(s);
      }
    }
  }

  // Stage 6.
  void movable_events() {
    const auto& listed = problem_.options.movable_events;
    // No list at all makes every event movable; a list that is present but empty makes none
    // movable.
    in_.movable.assign(in_.event_ids.size(), listed ? 0 : 1);
    if (!listed) return;
    for (const std::string& id : *listed) {
      auto ev = in_.event_index.find(id);
      if (ev == in_.event_index.end()) {
        error("movableEvents が、存在しない出来事を指しています: " + id);
      } else {
        in_.movable[ev->second] = 1;
      }
    }
  }

  // Stage 7. No session has length 0 here (stage 4), so session k of an event
  // is its k-th occurrence.
  void placements() {
    // -1 stands for no start. An occurrence without a placement keeps it in both tables.
    in_.fixed_start.assign(in_.occ_event.size(), -1);
    in_.initial_start.assign(in_.occ_event.size(), -1);
    std::vector<uint8_t> seen(in_.occ_event.size(), 0);
    for (const Placement& pl : problem_.placements) {
      auto ev = in_.event_index.find(pl.event_id);
      if (ev == in_.event_index.end()) {
        error("配置が、存在しない出来事を指しています: " + pl.event_id);
        continue;
      }
      const int32_t e = ev->second;
      if (pl.session >= in_.event_occurrences(e).size()) {
        error("配置が、存在しない回を指しています: " + pl.event_id + " の " + number_text(pl.session) + " 番目");
        continue;
      }
      auto day = in_.day_index.find(pl.day);
      if (day == in_.day_index.end()) {
        error("配置が、存在しない曜日を指しています: " + pl.day + "（" + pl.event_id + "）");
        continue;
      }
      // Valid because an event's occurrences are contiguous and the session number was checked
      // against their count above.
      const int32_t o = in_.event_occurrence_begin[e] + static_cast<int32_t>(pl.session);
      if (seen[o] != 0) {
        error("同じ回の配置が2つあります: " + pl.event_id + " の " + number_text(pl.session) + " 番目");
        continue;
      }
      // Marked before the fit is tested, so a second placement of the same session is a fault even
      // when the first one did not fit its day.
      seen[o] = 1;
      // An event that may not move holds all its placements in place, whether or not they are
      // marked fixed. This is why movable_events() has to run first.
      const bool fixed = pl.fixed || in_.movable[e] == 0;
      const int32_t start = fitting_start(day->second, pl.period, in_.occ_length[o]);
      // A placement that does not fit its day is no error. A fixed one is recorded in
      // dropped_fixed; a movable one is passed over, and its session has no initial start.
      if (start >= 0) {
        (fixed ? in_.fixed_start : in_.initial_start)[o] = start;
      } else if (fixed) {
        in_.dropped_fixed.push_back({o, day->second, pl.period});
      }
    }
  }

  // The start slot of a session of `length` at `period` of day d, or −1 when
  // it does not fit that day.
  int32_t fitting_start(int32_t d, uint32_t period, uint32_t length) const {
    // Without this test a period past the end of the day would land in the next one: with days of
    // 6 and 5 periods, period 7 of the first day would be slot 6, a valid start on the second. It
    // also keeps the cast below in range.
    if (period < 1 || period > in_.day_periods[d]) return -1;
    const int32_t start = in_.day_start[d] + static_cast<int32_t>(period) - 1;
    return in_.starts_within_day(length).test(start) ? start : -1;
  }

  // Stage 9.
  bool adjacency() {
    const auto& rules = problem_.options.adjacency;
    // Returns before any mask is built, because rule i is held as bit i and the shift below needs
    // i to stay within RuleSet.
    if (rules.size() > static_cast<size_t>(max_rules)) {
      error("続きの決まりが多すぎます: " + number_text(rules.size()) + "（上限 " + number_text(max_rules) + "）");
      return false;
    }
    in_.rule_count = static_cast<int32_t>(rules.size());
    in_.first_rules.assign(in_.event_ids.size(), 0);
    in_.second_rules.assign(in_.event_ids.size(), 0);
    for (size_t i = 0; i < rules.size(); ++i) {
      const AdjacencyRule& rule = rules[i];
      // Each event's masks collect the rules that name it: one listed as first in rules 0 and 2
      // ends up with first_rules 5.
      const RuleSet bit = RuleSet{1} << i;
      if (rule.kind == "avoid") {
        in_.avoid_rules |= bit;
      } else if (rule.kind == "prefer") {
        in_.prefer_rules |= bit;
      } else {
        // The bit goes into neither kind mask, but both sides are still checked, so unknown events
        // in this rule are reported as well.
        error("続きの決まりの種類が avoid / prefer のどちらでもありません: " + rule.kind);
      }
      if (!rule.ordered) in_.unordered_rules |= bit;
      mark_rule_side(rule.first, in_.first_rules, bit);
      mark_rule_side(rule.second, in_.second_rules, bit);
    }
    return true;
  }

  // Adds the rule's bit to every event listed on one side. An id listed twice sets the same bit
  // again, and an event may stand on both sides, as these are separate tables.
  void mark_rule_side(const std::vector<std::string>& ids, std::vector<RuleSet>& side, RuleSet bit) {
    for (const std::string& id : ids) {
      auto ev = in_.event_index.find(id);
      if (ev == in_.event_index.end()) {
        error("続きの決まりが、存在しない出来事を指しています: " + id);
      } else {
        side[ev->second] |= bit;
      }
    }
  }

  // Stage 11. A pull-out naming an unknown event, or a second one for the
  // same event, is reported and its sources are still checked, so that all
  // faults of the stage come out together.
  void pullouts() {
    // -1 marks an event that is not a pull-out. The table also serves to detect a second pull-out
    // for the same event below.
    in_.pull_of_event.assign(in_.event_ids.size(), -1);
    for (const Pullout& po : problem_.options.pullouts) {
      auto ev = in_.event_index.find(po.event);
      const int32_t e = ev == in_.event_index.end() ? -1 : ev->second;
      bool accepted = true;
      if (e < 0) {
        error("取り出しが、存在しない出来事を指しています: " + po.event);
        accepted = false;
      } else if (in_.pull_of_event[e] >= 0) {
        error("同じ出来事の取り出しが2つあります: " + po.event);
        accepted = false;
      }
      Pull pull{e, {}};
      // pull is passed along while it is being filled, so that pull_source() can compare a new
      // source with those before it.
      for (const PulloutSource& source : po.sources) pull.sources.push_back(pull_source(po, e, pull, source));
      if (accepted) {
        // The index is taken before the append, so it is the position the pull is about to get.
        in_.pull_of_event[e] = static_cast<int32_t>(in_.pulls.size());
        in_.pulls.push_back(std::move(pull));
      }
    }
  }

  // Resolves one source into a resource index and a table with one flag per event, set for the
  // lessons students may miss. Faults are only reported: the source is returned anyway, and the
  // checkpoint after the stage stops the run.
  PullSource pull_source(const Pullout& po, int32_t e, const Pull& pull, const PulloutSource& source) {
    PullSource out{-1, std::vector<uint8_t>(in_.event_ids.size(), 0)};
    auto res = resource_index_.find(source.resource);
    if (res == resource_index_.end()) {
      error("取り出し " + po.event + " が、存在しない資源を指しています: " + source.resource);
    } else {
      out.resource = res->second;
      const bool repeated = std::any_of(pull.sources.begin(), pull.sources.end(),
                                        [&](const PullSource& s) { return s.resource == out.resource; });
      // e is -1 for an unknown event, which has no resources to compare with. The test rejects a
      // source class that already attends the pull-out itself.
      if (e >= 0 && in_.uses(e, out.resource)) {
        error("取り出し " + po.event + " の対象に、その授業自身の資源が入っています: " + source.resource);
      } else if (repeated) {
        error("取り出し " + po.event + " の対象に、同じ資源が2回あります: " + source.resource);
      }
    }
    for (const std::string& id : source.allowed) {
      auto ev = in_.event_index.find(id);
      if (ev == in_.event_index.end()) {
        error("取り出し " + po.event + " が、存在しない出来事を指しています: " + id);
      } else {
        out.allowed[ev->second] = 1;
      }
    }
    return out;
  }

  // Stage 13: pull p blocks event e when e is a lesson of one of p's source
  // classes that the students may not miss.
  void blocking_pulls() {
    // Same layout as the other per-event lists: the pulls that block event e lie from begin[e] up
    // to begin[e + 1], in ascending order.
    in_.blocking_pull_begin.push_back(0);
    for (int32_t e = 0; e < in_.event_count(); ++e) {
      for (size_t p = 0; p < in_.pulls.size(); ++p) {
        const Pull& pull = in_.pulls[p];
        if (pull.event == e) continue;
        // Example: pull 0 takes students from class A and allows only event 2. Another lesson of
        // class A, say event 5, gets pull 0 in its list; event 2 does not, nor does an event that
        // class A has no part in.
        const bool blocks = std::any_of(pull.sources.begin(), pull.sources.end(), [&](const PullSource& s) {
          return s.allowed[e] == 0 && in_.uses(e, s.resource);
        });
        if (blocks) in_.blocking_pull_list.push_back(static_cast<int32_t>(p));
      }
      in_.blocking_pull_begin.push_back(static_cast<int32_t>(in_.blocking_pull_list.size()));
    }
  }

  // Held by reference, so the problem must outlive the compiler; compile() uses it within a single
  // expression.
  const Problem& problem_;
  Instance in_;
  std::vector<std::string> errors_;
  // Resource id to index, used by events() and pull_source(). It is kept outside the instance and
  // goes away with the compiler.
  std::unordered_map<std::string, int32_t> resource_index_;
};

}  // namespace

Compiled compile(const Problem& problem) { return Compiler(problem).run(); }

}  // namespace tt::solve
