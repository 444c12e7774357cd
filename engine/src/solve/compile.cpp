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

std::optional<Kind> kind_named(std::string_view kind) {
  if (kind == "teacher") return Kind::Teacher;
  if (kind == "class") return Kind::Class;
  if (kind == "room") return Kind::Room;
  return std::nullopt;
}

class Compiler {
 public:
  explicit Compiler(const Problem& problem) : problem_(problem) {}

  Compiled run() {
    const Options& options = problem_.options;
    in_.lunch = options.lunchAfter;
    in_.maxConsecutive = options.maxConsecutive;
    in_.weights = options.weights;
    if (!days()) return finish();
    resources();
    events();
    if (!errors_.empty()) return finish();
    valid_starts();
    movable_events();
    placements();
    if (!errors_.empty()) return finish();
    if (!adjacency() || !errors_.empty()) return finish();
    pullouts();
    if (!errors_.empty()) return finish();
    blocking_pulls();
    assert(in_.fixedStart.size() == in_.occEvent.size() && in_.validStarts.size() >= 2);
    return finish();
  }

 private:
  void error(std::string message) { errors_.push_back(std::move(message)); }

  Compiled finish() {
    Compiled out;
    out.errors = std::move(errors_);
    if (out.ok()) out.instance = std::move(in_);
    return out;
  }

  // Stage 1. The total is added up before any slot table is built, so that
  // a huge `periods` costs nothing.
  bool days() {
    uint64_t total = 0;
    for (const Day& day : problem_.days) {
      if (!in_.dayIndex.emplace(day.id, in_.day_count()).second) {
        error("曜日の id が重なっています: " + day.id);
        continue;
      }
      in_.dayIds.push_back(day.id);
      in_.dayPeriods.push_back(day.periods);
      total += day.periods;
    }
    if (total > static_cast<uint64_t>(maxSlots)) {
      error("コマの数が多すぎます: " + number_text(total) + "（上限 " + number_text(maxSlots) + "）");
      return false;
    }
    for (int32_t d = 0; d < in_.day_count(); ++d) {
      in_.dayStart.push_back(in_.slotCount);
      for (uint32_t p = 1; p <= in_.dayPeriods[d]; ++p) {
        in_.slotDay.push_back(d);
        in_.slotPeriod.push_back(p);
      }
      in_.slotCount += static_cast<int32_t>(in_.dayPeriods[d]);
    }
    assert(static_cast<uint64_t>(in_.slotCount) == total);
    return true;
  }

  // Stage 2.
  void resources() {
    std::unordered_set<std::string> balanced;
    if (problem_.options.balanceGroups) balanced.insert(problem_.options.balanceGroups->begin(),
                                                        problem_.options.balanceGroups->end());
    std::unordered_map<std::string, int32_t> groupIndex;
    for (const Resource& res : problem_.resources) {
      if (!resourceIndex_.emplace(res.id, in_.resource_count()).second) {
        error("資源の id が重なっています: " + res.id);
        continue;
      }
      const std::optional<Kind> kind = kind_named(res.kind);
      if (!kind) {
        // Still accepted, so that events naming it get no second message.
        error("資源の種類が teacher / class / room のどれでもありません: " + res.kind + "（" + res.id + "）");
      }
      int32_t group = -1;
      if (kind == Kind::Teacher && res.group &&
          (!problem_.options.balanceGroups || balanced.count(*res.group) != 0)) {
        group = groupIndex.emplace(*res.group, in_.group_count()).first->second;
        if (group == in_.group_count()) in_.groupNames.push_back(*res.group);
      }
      in_.resourceIds.push_back(res.id);
      in_.resourceKind.push_back(kind.value_or(Kind::Room));
      in_.resourceGroup.push_back(group);
      in_.available.push_back(available_slots(res));
      in_.availableDays.push_back(days_with_slots(in_.available.back()));
    }
  }

  // All slots minus the `unavailable` entries that name a real period.
  SlotSet available_slots(const Resource& res) const {
    SlotSet set = SlotSet::below(in_.slotCount);
    for (const Slot& slot : res.unavailable) {
      auto day = in_.dayIndex.find(slot.day);
      if (day == in_.dayIndex.end()) continue;
      const int32_t d = day->second;
      if (slot.period >= 1 && slot.period <= in_.dayPeriods[d]) {
        set.reset(in_.dayStart[d] + static_cast<int32_t>(slot.period) - 1);
      }
    }
    return set;
  }

  int32_t days_with_slots(SlotSet set) const {
    int32_t n = 0;
    for (int32_t d = 0; d < in_.day_count(); ++d) {
      if (!(set & SlotSet::range(in_.dayStart[d], in_.dayPeriods[d])).empty()) ++n;
    }
    return n;
  }

  // Stage 3.
  void events() {
    std::unordered_map<std::string, int32_t> subjectIndex;
    std::vector<int32_t> listedBy(in_.resourceIds.size(), -1);  // event that last listed the resource
    in_.eventResourceBegin.push_back(0);
    in_.eventOccurrenceBegin.push_back(0);
    for (const Event& ev : problem_.events) {
      const int32_t e = in_.event_count();
      if (!in_.eventIndex.emplace(ev.id, e).second) {
        error("出来事の id が重なっています: " + ev.id);
        continue;
      }
      in_.eventIds.push_back(ev.id);
      for (const std::string& id : ev.resources) {
        auto res = resourceIndex_.find(id);
        if (res == resourceIndex_.end()) {
          error("出来事 " + ev.id + " が、存在しない資源を指しています: " + id);
        } else if (listedBy[res->second] != e) {
          listedBy[res->second] = e;
          in_.eventResourceList.push_back(res->second);
        }
      }
      in_.eventResourceBegin.push_back(static_cast<int32_t>(in_.eventResourceList.size()));
      const std::string key = ev.subject ? "s:" + *ev.subject : "e:" + ev.id;
      in_.eventSubject.push_back(
          subjectIndex.emplace(key, static_cast<int32_t>(subjectIndex.size())).first->second);
      in_.allowSameDay.push_back(ev.allowSameDay ? 1 : 0);
      for (size_t k = 0; k < ev.sessions.size(); ++k) {
        if (ev.sessions[k] == 0) {
          error("出来事 " + ev.id + " の回の長さが 0 です");
          continue;
        }
        in_.occEvent.push_back(e);
        in_.occSession.push_back(static_cast<int32_t>(k));
        in_.occLength.push_back(ev.sessions[k]);
        in_.requiredPeriods += ev.sessions[k];
      }
      in_.eventOccurrenceBegin.push_back(in_.occurrence_count());
    }
  }

  // Stage 5.
  void valid_starts() {
    uint32_t longest = 0;
    for (uint32_t length : in_.occLength) longest = std::max(longest, length);
    const uint32_t top = std::min<uint32_t>(longest, maxSlots) + 1;
    in_.validStarts.assign(top + 1, SlotSet{});
    for (uint32_t length = 1; length <= top; ++length) {
      for (int32_t s = 0; s + static_cast<int32_t>(length) <= in_.slotCount; ++s) {
        if (in_.slotDay[s] == in_.slotDay[s + length - 1]) in_.validStarts[length].set(s);
      }
    }
  }

  // Stage 6.
  void movable_events() {
    const auto& listed = problem_.options.movableEvents;
    in_.movable.assign(in_.eventIds.size(), listed ? 0 : 1);
    if (!listed) return;
    for (const std::string& id : *listed) {
      auto ev = in_.eventIndex.find(id);
      if (ev == in_.eventIndex.end()) {
        error("movableEvents が、存在しない出来事を指しています: " + id);
      } else {
        in_.movable[ev->second] = 1;
      }
    }
  }

  // Stage 7. No session has length 0 here (stage 4), so session k of an event
  // is its k-th occurrence.
  void placements() {
    in_.fixedStart.assign(in_.occEvent.size(), -1);
    in_.initialStart.assign(in_.occEvent.size(), -1);
    std::vector<uint8_t> seen(in_.occEvent.size(), 0);
    for (const Placement& pl : problem_.placements) {
      auto ev = in_.eventIndex.find(pl.eventId);
      if (ev == in_.eventIndex.end()) {
        error("配置が、存在しない出来事を指しています: " + pl.eventId);
        continue;
      }
      const int32_t e = ev->second;
      if (pl.session >= in_.eventOccurrences(e).size()) {
        error("配置が、存在しない回を指しています: " + pl.eventId + " の " + number_text(pl.session) + " 番目");
        continue;
      }
      auto day = in_.dayIndex.find(pl.day);
      if (day == in_.dayIndex.end()) {
        error("配置が、存在しない曜日を指しています: " + pl.day + "（" + pl.eventId + "）");
        continue;
      }
      const int32_t o = in_.eventOccurrenceBegin[e] + static_cast<int32_t>(pl.session);
      if (seen[o] != 0) {
        error("同じ回の配置が2つあります: " + pl.eventId + " の " + number_text(pl.session) + " 番目");
        continue;
      }
      seen[o] = 1;
      const bool fixed = pl.fixed || in_.movable[e] == 0;
      const int32_t start = fitting_start(day->second, pl.period, in_.occLength[o]);
      if (start >= 0) {
        (fixed ? in_.fixedStart : in_.initialStart)[o] = start;
      } else if (fixed) {
        in_.droppedFixed.push_back({o, day->second, pl.period});
      }
    }
  }

  // The start slot of a session of `length` at `period` of day d, or −1 when
  // it does not fit that day.
  int32_t fitting_start(int32_t d, uint32_t period, uint32_t length) const {
    if (period < 1 || period > in_.dayPeriods[d]) return -1;
    const int32_t start = in_.dayStart[d] + static_cast<int32_t>(period) - 1;
    return in_.starts_within_day(length).test(start) ? start : -1;
  }

  // Stage 9.
  bool adjacency() {
    const auto& rules = problem_.options.adjacency;
    if (rules.size() > static_cast<size_t>(maxRules)) {
      error("続きの決まりが多すぎます: " + number_text(rules.size()) + "（上限 " + number_text(maxRules) + "）");
      return false;
    }
    in_.ruleCount = static_cast<int32_t>(rules.size());
    in_.firstRules.assign(in_.eventIds.size(), 0);
    in_.secondRules.assign(in_.eventIds.size(), 0);
    for (size_t i = 0; i < rules.size(); ++i) {
      const AdjacencyRule& rule = rules[i];
      const RuleSet bit = RuleSet{1} << i;
      if (rule.kind == "avoid") {
        in_.avoidRules |= bit;
      } else if (rule.kind == "prefer") {
        in_.preferRules |= bit;
      } else {
        error("続きの決まりの種類が avoid / prefer のどちらでもありません: " + rule.kind);
      }
      if (!rule.ordered) in_.unorderedRules |= bit;
      mark_rule_side(rule.first, in_.firstRules, bit);
      mark_rule_side(rule.second, in_.secondRules, bit);
    }
    return true;
  }

  void mark_rule_side(const std::vector<std::string>& ids, std::vector<RuleSet>& side, RuleSet bit) {
    for (const std::string& id : ids) {
      auto ev = in_.eventIndex.find(id);
      if (ev == in_.eventIndex.end()) {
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
    in_.pullOfEvent.assign(in_.eventIds.size(), -1);
    for (const Pullout& po : problem_.options.pullouts) {
      auto ev = in_.eventIndex.find(po.event);
      const int32_t e = ev == in_.eventIndex.end() ? -1 : ev->second;
      bool accepted = true;
      if (e < 0) {
        error("取り出しが、存在しない出来事を指しています: " + po.event);
        accepted = false;
      } else if (in_.pullOfEvent[e] >= 0) {
        error("同じ出来事の取り出しが2つあります: " + po.event);
        accepted = false;
      }
      Pull pull{e, {}};
      for (const PulloutSource& source : po.sources) pull.sources.push_back(pull_source(po, e, pull, source));
      if (accepted) {
        in_.pullOfEvent[e] = static_cast<int32_t>(in_.pulls.size());
        in_.pulls.push_back(std::move(pull));
      }
    }
  }

  PullSource pull_source(const Pullout& po, int32_t e, const Pull& pull, const PulloutSource& source) {
    PullSource out{-1, std::vector<uint8_t>(in_.eventIds.size(), 0)};
    auto res = resourceIndex_.find(source.resource);
    if (res == resourceIndex_.end()) {
      error("取り出し " + po.event + " が、存在しない資源を指しています: " + source.resource);
    } else {
      out.resource = res->second;
      const bool repeated = std::any_of(pull.sources.begin(), pull.sources.end(),
                                        [&](const PullSource& s) { return s.resource == out.resource; });
      if (e >= 0 && in_.uses(e, out.resource)) {
        error("取り出し " + po.event + " の対象に、その授業自身の資源が入っています: " + source.resource);
      } else if (repeated) {
        error("取り出し " + po.event + " の対象に、同じ資源が2回あります: " + source.resource);
      }
    }
    for (const std::string& id : source.allowed) {
      auto ev = in_.eventIndex.find(id);
      if (ev == in_.eventIndex.end()) {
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
    in_.blockingPullBegin.push_back(0);
    for (int32_t e = 0; e < in_.event_count(); ++e) {
      for (size_t p = 0; p < in_.pulls.size(); ++p) {
        const Pull& pull = in_.pulls[p];
        if (pull.event == e) continue;
        const bool blocks = std::any_of(pull.sources.begin(), pull.sources.end(), [&](const PullSource& s) {
          return s.allowed[e] == 0 && in_.uses(e, s.resource);
        });
        if (blocks) in_.blockingPullList.push_back(static_cast<int32_t>(p));
      }
      in_.blockingPullBegin.push_back(static_cast<int32_t>(in_.blockingPullList.size()));
    }
  }

  const Problem& problem_;
  Instance in_;
  std::vector<std::string> errors_;
  std::unordered_map<std::string, int32_t> resourceIndex_;
};

}  // namespace

Compiled compile(const Problem& problem) { return Compiler(problem).run(); }

}  // namespace tt::solve
