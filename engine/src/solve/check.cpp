// The placement check: a list of placements against the hard rules, worked
// out from the placements themselves and not from any search state, so that
// it can vouch for the solver's own result.
//
// It runs on a problem that compiled, so every resource an event names
// exists and is listed once; the placements under check may still name
// unknown events, sessions or days, or repeat a session.
#include <algorithm>
#include <cassert>

#include "solve/messages.hpp"
#include "solve/solver.hpp"

namespace tt::solve {
namespace {

// What a placement names, as far as it can be resolved.
struct Resolved {
  enum Fault { none, unknown_event, unknown_session, unknown_day } fault = none;
  int32_t event = -1;
  int32_t occurrence = -1;
  int32_t day = -1;
  bool fits = false;  // its periods lie within the day
};

class Checker {
 public:
  Checker(const Instance& in, const Problem& problem)
      : in_(in),
        problem_(problem),
        seen_day_(in.occurrence_count(), -1),
        seen_period_(in.occurrence_count(), 0),
        occupant_(static_cast<size_t>(in.resource_count()) * in.slot_count, -1) {}

  CheckResult run(std::span<const Placement> placements) {
    out_.required_periods = in_.required_periods;
    for (const Placement& pl : placements) place(pl);
    if (!in_.pulls.empty()) pullouts(placements);
    fixed_moved();
    out_.unplaced_periods = std::max<int64_t>(0, out_.required_periods - out_.placed_periods);
    return std::move(out_);
  }

 private:
  Resolved resolve(const Placement& pl) const {
    Resolved at;
    auto ev = in_.event_index.find(pl.event_id);
    if (ev == in_.event_index.end()) return {Resolved::unknown_event};
    at.event = ev->second;
    if (pl.session >= in_.event_occurrences(at.event).size()) return {Resolved::unknown_session};
    at.occurrence = in_.event_occurrence_begin[at.event] + static_cast<int32_t>(pl.session);
    auto day = in_.day_index.find(pl.day);
    if (day == in_.day_index.end()) return {Resolved::unknown_day};
    at.day = day->second;
    at.fits = pl.period >= 1 && uint64_t{pl.period} + in_.occ_length[at.occurrence] - 1 <= in_.day_periods[at.day];
    return at;
  }

  void report(const Placement& pl, const char* kind, uint32_t period, std::optional<std::string> resource_id,
              std::string message) {
    out_.violations.push_back(
        {kind, pl.event_id, pl.session, std::move(resource_id), pl.day, period, std::move(message)});
  }

  std::string session_text(const Placement& pl) const {
    return pl.event_id + " の " + number_text(pl.session) + " 番目";
  }

  int32_t slot(int32_t day, uint32_t period) const { return in_.day_start[day] + static_cast<int32_t>(period) - 1; }

  // One placement: an unknown reference, a repeated session or a session
  // outside its day ends its check; otherwise each of its cells is checked.
  void place(const Placement& pl) {
    const Resolved at = resolve(pl);
    switch (at.fault) {
      case Resolved::unknown_event:
        return report(pl, "unknownReference", pl.period, std::nullopt, "存在しない出来事: " + pl.event_id);
      case Resolved::unknown_session:
        return report(pl, "unknownReference", pl.period, std::nullopt, "存在しない回: " + session_text(pl));
      case Resolved::unknown_day:
        return report(pl, "unknownReference", pl.period, std::nullopt, "存在しない曜日: " + pl.day);
      case Resolved::none:
        break;
    }
    const int32_t o = at.occurrence;
    if (seen_day_[o] >= 0) {
      return report(pl, "duplicateSession", pl.period, std::nullopt, "同じ回が2回置かれています: " + session_text(pl));
    }
    seen_day_[o] = at.day;
    seen_period_[o] = pl.period;
    const uint32_t length = in_.occ_length[o];
    if (!at.fits) {
      return report(pl, "outOfRange", pl.period, std::nullopt,
                    "時限の枠に収まりません: " + pl.event_id + "（" + slot_text(pl.day, pl.period) + "から" +
                        number_text(length) + "コマ、その日は" + number_text(in_.day_periods[at.day]) + "限まで）");
    }
    for (uint32_t p = pl.period; p < pl.period + length; ++p) {
      const int32_t s = slot(at.day, p);
      for (int32_t r : in_.event_resources(at.event)) occupy(pl, o, r, s, p);
    }
    out_.placed_periods += length;
  }

  void occupy(const Placement& pl, int32_t o, int32_t r, int32_t s, uint32_t p) {
    const std::string& rid = in_.resource_ids[r];
    if (!in_.available[r].test(s)) {
      report(pl, "unavailable", p, rid,
             "使えないコマに置かれています: " + rid + "（" + slot_text(pl.day, p) + "）" + pl.event_id);
    }
    int32_t& occupant = occupant_[static_cast<size_t>(r) * in_.slot_count + s];
    if (occupant < 0) {
      occupant = o;
      return;
    }
    assert(occupant != o);  // an event lists a resource once; a repeated session stops earlier
    report(pl, "overlap", p, rid,
           "資源が重なっています: " + rid + "（" + slot_text(pl.day, p) + "）" +
               in_.event_ids[in_.occ_event[occupant]] + " と " + pl.event_id);
  }

  // Every period of a pull-out lesson needs each source class in a lesson
  // the students may miss. Lessons are collected from every placement that
  // resolves and fits its day.
  void pullouts(std::span<const Placement> placements) {
    std::vector<std::vector<int32_t>> held(static_cast<size_t>(in_.resource_count()) * in_.slot_count);
    for (const Placement& pl : placements) {
      const Resolved at = resolve(pl);
      if (!at.fits) continue;
      for (uint32_t p = pl.period; p < pl.period + in_.occ_length[at.occurrence]; ++p) {
        for (int32_t r : in_.event_resources(at.event)) {
          std::vector<int32_t>& events = held[static_cast<size_t>(r) * in_.slot_count + slot(at.day, p)];
          if (std::find(events.begin(), events.end(), at.event) == events.end()) events.push_back(at.event);
        }
      }
    }
    for (const Pull& pull : in_.pulls) {
      for (const Placement& pl : placements) {
        const Resolved at = resolve(pl);
        if (!at.fits || at.event != pull.event) continue;
        for (uint32_t p = pl.period; p < pl.period + in_.occ_length[at.occurrence]; ++p) {
          for (const PullSource& source : pull.sources) {
            cover(pl, source, p, held[static_cast<size_t>(source.resource) * in_.slot_count + slot(at.day, p)]);
          }
        }
      }
    }
  }

  void cover(const Placement& pl, const PullSource& source, uint32_t p, const std::vector<int32_t>& lessons) {
    std::string reason;
    if (lessons.empty()) {
      reason = "授業がありません";
    } else {
      std::string missed;
      for (int32_t e : lessons) {
        if (source.allowed[e] != 0) continue;
        if (!missed.empty()) missed += "、";
        missed += in_.event_ids[e];
      }
      if (missed.empty()) return;
      reason = "抜けてよい授業ではありません（" + missed + "）";
    }
    const std::string& rid = in_.resource_ids[source.resource];
    report(pl, "pulloutUncovered", p, rid,
           "取り出し " + pl.event_id + " のコマ（" + slot_text(pl.day, p) + "）で、" + rid + " は" + reason);
  }

  // Fixed placements of the problem that the checked list moved or left out.
  void fixed_moved() {
    for (const Placement& pl : problem_.placements) {
      const Resolved at = resolve(pl);
      if (at.fault != Resolved::none || !(pl.fixed || in_.movable[at.event] == 0)) continue;
      const int32_t o = at.occurrence;
      if (seen_day_[o] == at.day && seen_period_[o] == pl.period) continue;
      report(pl, "fixedMoved", pl.period, std::nullopt,
             "固定の配置が動いています: " + session_text(pl) + "（" + slot_text(pl.day, pl.period) + "）");
    }
  }

  const Instance& in_;
  const Problem& problem_;
  std::vector<int32_t> seen_day_;      // per occurrence: day of its placement, −1 before one is seen
  std::vector<uint32_t> seen_period_;  // per occurrence: period of that placement
  std::vector<int32_t> occupant_;     // per (resource, slot): the first occurrence placed there
  CheckResult out_;
};

}  // namespace

CheckResult check(const Instance& instance, const Problem& problem, std::span<const Placement> placements) {
  return Checker(instance, problem).run(placements);
}

}  // namespace tt::solve
