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
  if (issue.eventId) j["eventId"] = *issue.eventId;
  if (issue.session) j["session"] = *issue.session;
  if (issue.resourceId) j["resourceId"] = *issue.resourceId;
  if (issue.need) j["need"] = *issue.need;
  if (issue.have) j["have"] = *issue.have;
  if (issue.day) j["day"] = *issue.day;
  if (issue.period) j["period"] = *issue.period;
  j["message"] = issue.message;
  return j;
}

template <typename Json>
Json to_json(const Violation& v) {
  Json j = Json::object();
  j["kind"] = v.kind;
  j["eventId"] = v.eventId;
  j["session"] = v.session;
  if (v.resourceId) j["resourceId"] = *v.resourceId;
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

template <typename Json>
Json to_json(const ScoreReport& report) {
  Json items = Json::object();
  for (size_t i = 0; i < termCount; ++i) {
    const Term term = static_cast<Term>(i);
    if (!report.hasAdjacency && (term == Term::adjacentAvoid || term == Term::adjacentPrefer)) continue;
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
  j["eventId"] = p.eventId;
  j["session"] = p.session;
  j["day"] = p.day;
  j["period"] = p.period;
  j["fixed"] = p.fixed;
  return j;
}

template <typename Json>
Json to_json(const ResourceRoom& r) {
  Json j = Json::object();
  j["resourceId"] = r.resourceId;
  j["free"] = r.free;
  return j;
}

template <typename Json>
Json to_json(const Unplaced& u) {
  Json j = Json::object();
  j["eventId"] = u.eventId;
  j["session"] = u.session;
  j["length"] = u.length;
  j["staticStarts"] = u.staticStarts;
  j["reason"] = u.reason;
  j["tightest"] = list_of<Json>(u.tightest);
  j["message"] = u.message;
  return j;
}

Ordered stats_json(const SolveStats& s) {
  Ordered construct = Ordered::object();
  construct["steps"] = s.construct.steps;
  construct["evictions"] = s.construct.evictions;
  construct["pushed"] = s.construct.pushed;
  construct["pulloutsPlaced"] = s.construct.pulloutsPlaced;
  Ordered improve = Ordered::object();
  improve["steps"] = s.improve.steps;
  improve["feasibleMoves"] = s.improve.feasibleMoves;
  improve["accepted"] = s.improve.accepted;
  improve["improved"] = s.improve.improved;
  improve["startCost"] = s.improve.startCost;
  improve["endCost"] = s.improve.endCost;
  improve["historyLength"] = s.improve.historyLength;
  Ordered j = Ordered::object();
  j["construct"] = std::move(construct);
  j["improve"] = std::move(improve);
  j["droppedPlacements"] = s.droppedPlacements;
  return j;
}

// Records of the move result only (written as Sorted).

template <typename Json>
Json to_json(const MoveConflict& c) {
  Json j = Json::object();
  j["day"] = c.day;
  j["eventId"] = c.eventId;
  j["fixed"] = c.fixed;
  j["period"] = c.period;
  j["resources"] = c.resources;
  j["session"] = c.session;
  return j;
}

template <typename Json>
Json to_json(const MoveStep& m) {
  Json j = Json::object();
  j["eventId"] = m.eventId;
  j["fromDay"] = m.fromDay ? Json(*m.fromDay) : Json(nullptr);
  j["fromPeriod"] = m.fromPeriod ? Json(*m.fromPeriod) : Json(nullptr);
  j["session"] = m.session;
  j["toDay"] = m.toDay;
  j["toPeriod"] = m.toPeriod;
  return j;
}

template <typename Json>
Json to_json(const Candidate& c) {
  Json j = Json::object();
  j["conflicts"] = list_of<Json>(c.conflicts);
  if (c.costDelta) j["costDelta"] = *c.costDelta;
  j["day"] = c.day;
  j["moves"] = list_of<Json>(c.moves);
  j["period"] = c.period;
  j["status"] = c.status;
  j["unavailableResources"] = c.unavailableResources;
  return j;
}

}  // namespace

std::string write_solve_result(const SolveResult& r) {
  Ordered j = Ordered::object();
  j["ok"] = r.ok;
  if (!r.errors.empty()) j["errors"] = r.errors;
  j["precheck"] = list_of<Ordered>(r.precheck);
  j["placements"] = list_of<Ordered>(r.placements);
  j["unplaced"] = list_of<Ordered>(r.unplaced);
  j["requiredPeriods"] = r.requiredPeriods;
  j["placedPeriods"] = r.placedPeriods;
  j["unplacedPeriods"] = r.unplacedPeriods;
  if (r.score) j["score"] = to_json<Ordered>(*r.score);
  j["violations"] = list_of<Ordered>(r.violations);
  if (r.stats) j["stats"] = stats_json(*r.stats);
  return generate::write_result(j);
}

std::string write_score_result(const ScoreResult& r) {
  Sorted j = Sorted::object();
  j["ok"] = true;
  j["placedPeriods"] = r.placedPeriods;
  j["requiredPeriods"] = r.requiredPeriods;
  j["score"] = to_json<Sorted>(r.score);
  j["unplacedPeriods"] = r.unplacedPeriods;
  j["violations"] = list_of<Sorted>(r.violations);
  return json::dump(j);
}

std::string write_precheck_result(const std::vector<Issue>& issues) {
  Sorted j = Sorted::object();
  j["issues"] = list_of<Sorted>(issues);
  j["ok"] = true;
  return json::dump(j);
}

std::string write_move_result(const MoveResult& r) {
  Sorted j = Sorted::object();
  j["candidates"] = list_of<Sorted>(r.candidates);
  j["eventId"] = r.eventId;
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

std::string write_move_precheck_refusal(const std::vector<Issue>& issues) {
  Sorted j = Sorted::object();
  j["ok"] = false;
  j["precheck"] = list_of<Sorted>(issues);
  return json::dump(j);
}

std::string write_move_check_refusal(const std::vector<Violation>& violations) {
  Sorted j = Sorted::object();
  j["error"] = "いまの配置が硬い決まりを満たしていません";
  j["ok"] = false;
  j["violations"] = list_of<Sorted>(violations);
  return json::dump(j);
}

}  // namespace tt::solve
