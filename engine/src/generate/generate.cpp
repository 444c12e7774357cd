// generate: attempts with the seeds 0, 1, 2, … until one leaves nothing
// unplaced or the count is used up; the best is kept, turned into cells,
// verified and reported with its warnings.
#include "generate/generate.hpp"

#include "api.hpp"
#include "generate/attempt.hpp"
#include "generate/result_writer.hpp"
#include "json/number.hpp"

namespace tt::generate {
namespace {

// More placements, then fewer unplaced periods, then fewer warnings; the
// earlier attempt wins every tie.
bool better(const AttemptResult& candidate, const AttemptResult& best) {
  // The strict comparisons return false when all three figures are equal, and generate replaces
  // its best only on true, which is what lets the lower seed win a tie.
  if (candidate.placements != best.placements) return candidate.placements > best.placements;
  if (candidate.unplaced != best.unplaced) return candidate.unplaced < best.unplaced;
  return candidate.warnings.size() < best.warnings.size();
}

// The table is stored lesson by lesson, but the outer loop runs over slots, so the cells come out
// in slot order and then lesson order. With lessons 0 and 1 in slot 0 and lesson 0 again in slot
// 1, the order is 0, 1, 0. Extra slots come last, because the context lists them after the regular
// ones.
std::vector<Cell> cells_of(const Context& ctx, const std::vector<uint8_t>& placed) {
  std::vector<Cell> cells;
  for (int32_t s = 0; s < ctx.slot_count(); ++s) {
    const Slot& slot = ctx.slots[static_cast<size_t>(s)];
    for (int32_t l = 0; l < ctx.lesson_count(); ++l) {
      if (placed[ctx.at(l, s)] == 0) continue;
      cells.push_back({ctx.lessons[static_cast<size_t>(l)].name(), {ctx.days[static_cast<size_t>(slot.day)], slot.period}});
    }
  }
  return cells;
}

// Each object is built from the inside out and moved into its parent, so slot, cell and cells must
// not be read after their move.
json::Ordered result_json(const GenerationResult& r) {
  json::Ordered cells = json::Ordered::array();
  for (const Cell& c : r.timetable) {
    json::Ordered slot = json::Ordered::object();
    slot["day"] = c.slot.day;
    slot["period"] = c.slot.period;
    json::Ordered cell = json::Ordered::object();
    cell["assignmentId"] = c.assignment_id;
    cell["slot"] = std::move(slot);
    cells.push_back(std::move(cell));
  }
  json::Ordered out = json::Ordered::object();
  out["timetable"] = std::move(cells);
  out["warnings"] = r.warnings;
  out["requiredPeriods"] = r.required_periods;
  out["placedPeriods"] = r.placed_periods;
  out["unplacedPeriods"] = r.unplaced_periods;
  out["attemptsRun"] = r.attempts_run;
  out["violations"] = violations_json(r.violations);
  return out;
}

}  // namespace

// Front insertions, one after the other: the duplicate ids end up in reverse
// order, after the summary and the internal-error notice.
std::vector<std::string> result_warnings(const std::vector<std::string>& duplicate_ids, const GenerationResult& r,
                                         uint32_t attempts, std::vector<std::string> own) {
  // The lines are appended in their final order here, which gives the same result as inserting
  // each one at the front in turn.
  std::vector<std::string> front;
  // Only the first violation is quoted as an example; the full list goes out separately in
  // r.violations.
  if (!r.violations.empty()) {
    front.push_back("内部エラー: 生成した時間割の検査で" + json::number_text(r.violations.size()) +
                    "件の違反が見つかりました（例: " + r.violations.front().message +
                    "）。この結果は正しくない可能性があります。");
  }
  // The count printed is the maximum asked for. It equals the number of attempts run whenever this
  // line appears, since generate stops early only when nothing is left unplaced.
  if (r.unplaced_periods > 0) {
    front.push_back("全" + json::number_text(r.required_periods) + "コマの配置に向けて" + json::number_text(attempts) +
                    "パターンを試行しましたが、" + json::number_text(r.unplaced_periods) +
                    "コマを配置できませんでした。");
  }
  // Walking backwards puts the last dropped id first: ids A, then B, give the line for B before
  // the line for A.
  for (auto it = duplicate_ids.rbegin(); it != duplicate_ids.rend(); ++it) {
    front.push_back("授業IDが重複しています: " + *it + "（最後の定義だけを使いました）");
  }
  front.insert(front.end(), std::make_move_iterator(own.begin()), std::make_move_iterator(own.end()));
  return front;
}

GenerationResult generate(const StoreRecords& store, const Context& ctx, uint32_t attempts) {
  // Seed 0 runs in any case, so a count of 0 has to read as 1 here and in the summary warning.
  const uint32_t n = attempts == 0 ? 1 : attempts;
  AttemptResult best = Attempt(ctx, 0).run();
  GenerationResult r;
  r.attempts_run = 1;
  // The loop tests the best attempt, not the latest one. If seed 2 is the first to leave nothing
  // unplaced and becomes the best, attempts_run ends at 3 however large n is.
  for (uint32_t a = 1; a < n && best.unplaced > 0; ++a) {
    AttemptResult next = Attempt(ctx, a).run();
    ++r.attempts_run;
    if (better(next, best)) best = std::move(next);
  }
  r.timetable = cells_of(ctx, best.placed);
  // The sum runs over the context's deduplicated lessons, so a dropped duplicate record adds
  // nothing to the required periods.
  for (const Lesson& lesson : ctx.lessons) r.required_periods += lesson.weekly_periods;
  r.placed_periods = static_cast<int64_t>(r.timetable.size());
  r.unplaced_periods = best.unplaced;
  r.violations = verify(store, r.timetable);
  // This has to come after the period counts and violations are set, because result_warnings reads
  // them from r.
  r.warnings = result_warnings(ctx.duplicate_ids, r, n, std::move(best.warnings));
  return r;
}

// Parsing, reading and the size check each end in an error envelope with the same prefix; a later
// step runs only when the earlier ones succeed.
std::string generate_json(std::string_view input, uint32_t attempts) {
  constexpr const char* prefix = "保存データを読めません: ";
  json::Parsed parsed = json::parse(input);
  if (!parsed.ok()) return error_envelope(prefix + parsed.error);
  ReadResult<StoreRecords> store = read_store(parsed.value, "$");
  if (!store.ok()) return error_envelope(prefix + store.error);
  // The lessons in ctx point at records inside store.value, so store has to stay alive and unmoved
  // until generate returns.
  const Context ctx = build_context(store.value);
  // A refused context has empty per-lesson tables, which an attempt would index out of range, so
  // this check must precede generate.
  if (!ctx.too_large.empty()) return error_envelope(prefix + ctx.too_large);
  return write_result(result_json(generate(store.value, ctx, attempts)));
}

}  // namespace tt::generate
