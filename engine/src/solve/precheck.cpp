// The precheck: contradictions no search can repair (fatal issues) and
// warnings that explain later gaps, found on the compiled problem before any
// search. Issues come out in the order of the checks below.
#include <cassert>

#include "solve/messages.hpp"
#include "solve/solver.hpp"

namespace tt::solve {
namespace {

class Prechecker {
 public:
  explicit Prechecker(const Instance& in)
      : in_(in),
        event_periods_(in.event_count(), 0),
        taken_(in.resource_count()),
        taken_by_(static_cast<size_t>(in.resource_count()) * in.slot_count, -1) {
    for (int32_t o = 0; o < in.occurrence_count(); ++o) event_periods_[in.occ_event[o]] += in.occ_length[o];
  }

  std::vector<Issue> collect() {
    resource_supply();
    fixed_out_of_range();
    fixed_sessions();
    for (const Pull& pull : in_.pulls) pullout(pull);
    sessions_without_place();
    return std::move(issues_);
  }

 private:
  std::string slot_of(int32_t c) const { return slot_text(in_.day_ids[in_.slot_day[c]], in_.slot_period[c]); }
  const std::string& event_id(int32_t o) const { return in_.event_ids[in_.occ_event[o]]; }
  uint64_t session_of(int32_t o) const { return static_cast<uint64_t>(in_.occ_session[o]); }
  SlotSet fixed_cells(int32_t o) const { return SlotSet::range(in_.fixed_start[o], in_.occ_length[o]); }

  Issue& add(const char* kind, bool fatal, std::string message) {
    Issue& issue = issues_.emplace_back();
    issue.kind = kind;
    issue.fatal = fatal;
    issue.message = std::move(message);
    return issue;
  }
  // An issue about occurrence o.
  Issue& add_for(const char* kind, bool fatal, int32_t o, std::string message) {
    Issue& issue = add(kind, fatal, std::move(message));
    issue.event_id = event_id(o);
    issue.session = session_of(o);
    return issue;
  }
  void at_slot(Issue& issue, int32_t c) const {
    issue.day = in_.day_ids[in_.slot_day[c]];
    issue.period = in_.slot_period[c];
  }
  void supply(Issue& issue, const std::string& resource_id, int64_t need, int64_t have) const {
    issue.resource_id = resource_id;
    issue.need = need;
    issue.have = have;
  }

  // 1. A resource asked for more periods than it can be used in.
  void resource_supply() {
    std::vector<int64_t> need(in_.resource_count(), 0);
    for (int32_t e = 0; e < in_.event_count(); ++e) {
      for (int32_t r : in_.event_resources(e)) need[r] += event_periods_[e];
    }
    for (int32_t r = 0; r < in_.resource_count(); ++r) {
      const int64_t have = in_.available[r].count();
      if (need[r] <= have) continue;
      const std::string& id = in_.resource_ids[r];
      supply(add("resourceOverload", false,
                 id + " は使えるコマが " + number_text(have) + " なのに、" + number_text(need[r]) + " コマ要ります"),
             id, need[r], have);
    }
  }

  // 2. Fixed placements that do not fit their day.
  void fixed_out_of_range() {
    for (const DroppedFixed& f : in_.dropped_fixed) {
      const std::string& day = in_.day_ids[f.day];
      Issue& issue =
          add_for("fixedOutOfRange", true, f.occurrence,
                  "固定の配置が時限の枠に収まりません: " + event_id(f.occurrence) + "（" + slot_text(day, f.period) +
                      "から" + number_text(in_.occ_length[f.occurrence]) + "コマ）");
      issue.day = day;
      issue.period = f.period;
    }
  }

  // 3. Fixed sessions in unavailable periods or on top of each other. The
  // periods each resource loses to fixed sessions are kept for step 5.
  void fixed_sessions() {
    for (int32_t o = 0; o < in_.occurrence_count(); ++o) {
      if (in_.fixed_start[o] < 0) continue;
      const SlotSet cells = fixed_cells(o);
      for (int32_t r : in_.event_resources(in_.occ_event[o])) {
        const std::string& rid = in_.resource_ids[r];
        const SlotSet unusable = cells.without(in_.available[r]);
        if (!unusable.empty()) {
          fixed_issue("fixedUnavailable", o, r, unusable.lowest(),
                      "固定の配置が、" + rid + " の使えないコマにあります: " + event_id(o));
          continue;
        }
        const SlotSet clash = cells & taken_[r];
        if (!clash.empty()) {
          const int32_t c = clash.lowest();
          fixed_issue("fixedConflict", o, r, c,
                      "固定の配置どうしが " + rid + " で重なっています: " + event_id(taken_by_[cell(r, c)]) + " と " +
                          event_id(o));
        }
        take(o, r, cells);
      }
    }
  }

  // Adds "（slot）" to `text` and files the issue for occurrence o.
  void fixed_issue(const char* kind, int32_t o, int32_t r, int32_t c, const std::string& text) {
    Issue& issue = add_for(kind, true, o, text + "（" + slot_of(c) + "）");
    issue.resource_id = in_.resource_ids[r];
    at_slot(issue, c);
  }

  size_t cell(int32_t r, int32_t c) const { return static_cast<size_t>(r) * in_.slot_count + c; }

  // The first fixed session recorded in a cell stays its owner.
  void take(int32_t o, int32_t r, SlotSet cells) {
    const int32_t end = in_.fixed_start[o] + static_cast<int32_t>(in_.occ_length[o]);
    assert(end <= in_.slot_count);  // fixed starts fit their day
    for (int32_t c = in_.fixed_start[o]; c < end; ++c) {
      if (taken_by_[cell(r, c)] < 0) taken_by_[cell(r, c)] = o;
    }
    taken_[r] |= cells;
  }

  // 4. A pull-out whose source classes have too few lessons to miss, or whose
  // fixed sessions meet fixed lessons the students may not miss.
  void pullout(const Pull& pull) {
    const int64_t need = event_periods_[pull.event];
    bool has_fixed = false;
    for (int32_t o : in_.event_occurrences(pull.event)) has_fixed = has_fixed || in_.fixed_start[o] >= 0;
    for (const PullSource& source : pull.sources) {
      lessons_to_miss(pull, source, need, has_fixed);
      fixed_lessons_under(pull, source);
    }
  }

  void lessons_to_miss(const Pull& pull, const PullSource& source, int64_t need, bool has_fixed) {
    int64_t have = 0;
    for (int32_t e = 0; e < in_.event_count(); ++e) {
      if (source.allowed[e] != 0 && in_.uses(e, source.resource)) have += event_periods_[e];
    }
    if (have >= need) return;
    const std::string& id = in_.event_ids[pull.event];
    const std::string& rid = in_.resource_ids[source.resource];
    Issue& issue = have == 0 ? add("pulloutNoAllowed", has_fixed,
                                   "取り出し " + id + " の対象 " + rid + " に、抜けてよい授業が1つもありません")
                             : add("pulloutShort", false,
                                   "取り出し " + id + " は " + number_text(need) + " コマ要りますが、対象 " + rid +
                                       " の抜けてよい授業は " + number_text(have) + " コマしかありません");
    issue.event_id = id;
    supply(issue, rid, need, have);
  }

  void fixed_lessons_under(const Pull& pull, const PullSource& source) {
    const std::string& id = in_.event_ids[pull.event];
    const std::string& rid = in_.resource_ids[source.resource];
    for (int32_t o : in_.event_occurrences(pull.event)) {
      if (in_.fixed_start[o] < 0) continue;
      for (int32_t q = 0; q < in_.occurrence_count(); ++q) {
        const int32_t e = in_.occ_event[q];
        if (in_.fixed_start[q] < 0 || source.allowed[e] != 0 || !in_.uses(e, source.resource)) continue;
        const SlotSet overlap = fixed_cells(o) & fixed_cells(q);
        if (overlap.empty()) continue;
        const int32_t c = overlap.lowest();
        Issue& issue = add_for("pulloutFixedConflict", true, o,
                               "固定の取り出し " + id + " のコマ（" + slot_of(c) + "）に、対象 " + rid +
                                   " の、抜けてよい授業でない授業が固定されています: " + in_.event_ids[e]);
        issue.resource_id = rid;
        at_slot(issue, c);
      }
    }
  }

  // 5. Sessions that fit nowhere, by availability alone or once the fixed
  // sessions are in.
  void sessions_without_place() {
    for (int32_t o = 0; o < in_.occurrence_count(); ++o) {
      if (in_.fixed_start[o] >= 0) continue;
      const uint32_t length = in_.occ_length[o];
      SlotSet usable = SlotSet::below(in_.slot_count);
      SlotSet left = usable;
      for (int32_t r : in_.event_resources(in_.occ_event[o])) {
        usable &= in_.available[r];
        left &= in_.available[r].without(taken_[r]);
      }
      const SlotSet within = in_.starts_within_day(length);
      const std::string head = event_id(o) + " の" + number_text(length) + "コマ続きの回は、";
      if ((run(usable, length) & within).empty()) {
        add_for("noPlace", false, o, head + "資源の使えないコマだけで、置ける場所がありません");
      } else if ((run(left, length) & within).empty()) {
        add_for("noPlaceAfterFixed", false, o, head + "固定の配置を置くと、置ける場所がなくなります");
      }
    }
  }

  const Instance& in_;
  std::vector<int64_t> event_periods_;  // per event: sum of its session lengths
  std::vector<SlotSet> taken_;         // per resource: periods held by fixed sessions
  std::vector<int32_t> taken_by_;      // per (resource, slot): the first fixed occurrence there
  std::vector<Issue> issues_;
};

}  // namespace

std::vector<Issue> precheck(const Instance& instance) { return Prechecker(instance).collect(); }

}  // namespace tt::solve
