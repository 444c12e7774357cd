// Writing the solver's answers.
//
// The solve result is built as json::Ordered, member by member in the order
// of its record; the score, precheck and move results as json::Sorted, whose
// objects keep their members sorted by name. Records that occur in both kinds
// (issues, violations, the score report) are written by templates over the
// JSON type, so the member set is defined once; the other records use the
// same form for uniformity.
#include "generate/result_writer.hpp"
#include "json/json.hpp"
#include "solve/solver.hpp"

namespace tt::solve {
namespace {

using json::Ordered;
using json::Sorted;

// Every record writer, declared first so that list_of sees them all.
template <typename Json> Json to_json(const Issue&);
template <typename Json> Json to_json(const Violation&);
template <typename Json> Json to_json(const ScoreItem&);
template <typename Json> Json to_json(const GroupLoad&);
template <typename Json> Json to_json(const ScoreReport&);
template <typename Json> Json to_json(const Placement&);
template <typename Json> Json to_json(const ResourceRoom&);
template <typename Json> Json to_json(const Unplaced&);
template <typename Json> Json to_json(const MoveConflict&);
template <typename Json> Json to_json(const MoveStep&);
template <typename Json> Json to_json(const Candidate&);

// Turns a vector into a JSON array in the same order, going back to the to_json overload for the
// element type. Json has to be named in the call because it appears only in the return type, where
// it cannot be deduced.
template <typename Json, typename T>
Json list_of(const std::vector<T>& records) {
  Json list = Json::array();
  for (const T& r : records) list.push_back(to_json<Json>(r));
  return list;
}

template <typename Json>
Json to_json(const Issue& issue) {
  Json j = Json::object();
  j["kind"] = issue.kind;
  j["fatal"] = issue.fatal;
  // Optional fields are left out when unset, not written as null, so a reader has to test for the
  // member.
  if (issue.event_id) j["eventId"] = *issue.event_id;
  if (issue.session) j["session"] = *issue.session;
  if (issue.resource_id) j["resourceId"] = *issue.resource_id;
  if (issue.need) j["need"] = *issue.need;
  if (issue.have) j["have"] = *issue.have;
  if (issue.day) j["day"] = *issue.day;
  if (issue.period) j["period"] = *issue.period;
  j["message"] = issue.message;
  return j;
}

// Unlike an issue, a violation has a definite place, so session, day and period are written
// unconditionally; just the resource can be absent.
template <typename Json>
Json to_json(const Violation& v) {
  Json j = Json::object();
  j["kind"] = v.kind;
  j["eventId"] = v.event_id;
  j["session"] = v.session;
  if (v.resource_id) j["resourceId"] = *v.resource_id;
  j["day"] = v.day;
  j["period"] = v.period;
  j["message"] = v.message;
  return j;
}

template <typename Json>
Json to_json(const ScoreItem& item) {
  Json j = Json::object();
  j["count"] = item.count;
  j["weight"] = item.weight;
  j["cost"] = item.cost;
  return j;
}

template <typename Json>
Json to_json(const GroupLoad& group) {
  Json j = Json::object();
  j["group"] = group.group;
  j["loads"] = group.loads;
  j["excess"] = group.excess;
  return j;
}

// Builds the items object first, keyed by term name, then moves it into the report. With Ordered
// the terms appear in index order; with Sorted, by name.
template <typename Json>
Json to_json(const ScoreReport& report) {
  Json items = Json::object();
  for (size_t i = 0; i < term_count; ++i) {
    // The same index reads terms and report.items, so both must follow the numbering of Term.
    const Term term = static_cast<Term>(i);
    // When has_adjacency is false the two adjacency terms are omitted rather than written with
    // zeros; total is still copied unchanged.
    if (!report.has_adjacency && (term == Term::adjacent_avoid || term == Term::adjacent_prefer)) continue;
    items[terms[i].name] = to_json<Json>(report.items[i]);
  }
  Json j = Json::object();
  j["total"] = report.total;
  j["items"] = std::move(items);
  j["groups"] = list_of<Json>(report.groups);
  return j;
}

// Records of the solve result only (written as Ordered).

template <typename Json>
Json to_json(const Placement& p) {
  Json j = Json::object();
  j["eventId"] = p.event_id;
  j["session"] = p.session;
  j["day"] = p.day;
  j["period"] = p.period;
  j["fixed"] = p.fixed;
  return j;
}

template <typename Json>
Json to_json(const ResourceRoom& r) {
  Json j = Json::object();
  j["resourceId"] = r.resource_id;
  j["free"] = r.free;
  return j;
}

// Carries the explanation of a session without a place: reason is the code for programs, message
// the text for people, and tightest keeps its order, scarcest first.
template <typename Json>
Json to_json(const Unplaced& u) {
  Json j = Json::object();
  j["eventId"] = u.event_id;
  j["session"] = u.session;
  j["length"] = u.length;
  j["staticStarts"] = u.static_starts;
  j["reason"] = u.reason;
  j["tightest"] = list_of<Json>(u.tightest);
  j["message"] = u.message;
  return j;
}

// Not a template, since the stats occur in the solve result alone. The two phases are filled as
// separate objects and then moved into the outer one, so the member order is construct, improve,
// droppedPlacements.
Ordered stats_json(const SolveStats& s) {
  Ordered construct = Ordered::object();
  construct["steps"] = s.construct.steps;
  construct["evictions"] = s.construct.evictions;
  construct["pushed"] = s.construct.pushed;
  construct["pulloutsPlaced"] = s.construct.pullouts_placed;
  Ordered improve = Ordered::object();
  improve["steps"] = s.improve.steps;
  improve["feasibleMoves"] = s.improve.feasible_moves;
  improve["accepted"] = s.improve.accepted;
  improve["improved"] = s.improve.improved;
  improve["startCost"] = s.improve.start_cost;
  improve["endCost"] = s.improve.end_cost;
  improve["historyLength"] = s.improve.history_length;
  Ordered j = Ordered::object();
  j["construct"] = std::move(construct);
  j["improve"] = std::move(improve);
  j["droppedPlacements"] = s.dropped_placements;
  return j;
}

// Records of the move result only (written as Sorted).

template <typename Json>
Json to_json(const MoveConflict& c) {
  Json j = Json::object();
  j["day"] = c.day;
  j["eventId"] = c.event_id;
  j["fixed"] = c.fixed;
  j["period"] = c.period;
  j["resources"] = c.resources;
  j["session"] = c.session;
  return j;
}

template <typename Json>
Json to_json(const MoveStep& m) {
  Json j = Json::object();
  j["eventId"] = m.event_id;
  // The origin members are present even when unset, as null, so each step has the same shape. Both
  // arms are wrapped in Json because the conditional operator needs a common type.
  j["fromDay"] = m.from_day ? Json(*m.from_day) : Json(nullptr);
  j["fromPeriod"] = m.from_period ? Json(*m.from_period) : Json(nullptr);
  j["session"] = m.session;
  j["toDay"] = m.to_day;
  j["toPeriod"] = m.to_period;
  return j;
}

template <typename Json>
Json to_json(const Candidate& c) {
  Json j = Json::object();
  j["conflicts"] = list_of<Json>(c.conflicts);
  // Unlike fromDay above, an unset cost is omitted, not null.
  if (c.cost_delta) j["costDelta"] = *c.cost_delta;
  j["day"] = c.day;
  j["moves"] = list_of<Json>(c.moves);
  j["period"] = c.period;
  j["status"] = c.status;
  j["unavailableResources"] = c.unavailable_resources;
  return j;
}

}  // namespace

// Ordered keeps insertion order, so the order of the assignments is the member order of the
// output, and moving a line changes the text. errors, score and stats appear just when they hold
// something, while the lists are written even when empty.
std::string write_solve_result(const SolveResult& r) {
  Ordered j = Ordered::object();
  j["ok"] = r.ok;
  if (!r.errors.empty()) j["errors"] = r.errors;
  j["precheck"] = list_of<Ordered>(r.precheck);
  j["placements"] = list_of<Ordered>(r.placements);
  j["unplaced"] = list_of<Ordered>(r.unplaced);
  j["requiredPeriods"] = r.required_periods;
  j["placedPeriods"] = r.placed_periods;
  j["unplacedPeriods"] = r.unplaced_periods;
  if (r.score) j["score"] = to_json<Ordered>(*r.score);
  j["violations"] = list_of<Ordered>(r.violations);
  if (r.stats) j["stats"] = stats_json(*r.stats);
  return generate::write_result(j);
}

std::string write_score_result(const ScoreResult& r) {
  Sorted j = Sorted::object();
  // ok is a constant in this writer; failures are expressed by the writers further down that set
  // it to false.
  j["ok"] = true;
  j["placedPeriods"] = r.placed_periods;
  j["requiredPeriods"] = r.required_periods;
  j["score"] = to_json<Sorted>(r.score);
  j["unplacedPeriods"] = r.unplaced_periods;
  j["violations"] = list_of<Sorted>(r.violations);
  return json::dump(j);
}

// ok stays true even when fatal issues are listed: the check itself succeeded, and each issue
// carries its own fatal flag.
std::string write_precheck_result(const std::vector<Issue>& issues) {
  Sorted j = Sorted::object();
  j["issues"] = list_of<Sorted>(issues);
  j["ok"] = true;
  return json::dump(j);
}

std::string write_move_result(const MoveResult& r) {
  Sorted j = Sorted::object();
  j["candidates"] = list_of<Sorted>(r.candidates);
  j["eventId"] = r.event_id;
  j["length"] = r.length;
  j["ok"] = true;
  j["session"] = r.session;
  return json::dump(j);
}

std::string write_compile_errors(const std::vector<std::string>& errors) {
  Sorted j = Sorted::object();
  j["errors"] = errors;
  j["ok"] = false;
  return json::dump(j);
}

// Same records as in write_precheck_result, but under the name precheck and with ok false, because
// here the issues are the reason for a refusal.
std::string write_move_precheck_refusal(const std::vector<Issue>& issues) {
  Sorted j = Sorted::object();
  j["ok"] = false;
  j["precheck"] = list_of<Sorted>(issues);
  return json::dump(j);
}

// Adds one fixed error text to the violations behind the refusal, which are written by the same
// template as in the score result.
std::string write_move_check_refusal(const std::vector<Violation>& violations) {
  Sorted j = Sorted::object();
  j["error"] = "いまの配置が硬い決まりを満たしていません";
  j["ok"] = false;
  j["violations"] = list_of<Sorted>(violations);
  return json::dump(j);
}

}  // namespace tt::solve
