// The solve pipeline: a store and a request in, the outcome the timetable page shows
// out. It calls the engine through the function it is given, so it runs the same in
// the solver worker and in tests.

import { indexRecords, linkGroupIssues, linkGroupIssueText } from "../checks";
import { listOf } from "../../model";
import { acceptanceCheck } from "./acceptance";
import { allowancesFrom } from "./allowances";
import { cellsFromPlacements } from "./cells";
import { acceptedProblem, acceptedSolveResult } from "./accepted";
import { eventTable } from "./events";
import { rewriteNotes } from "./notes";
import { completeProblem } from "./options";
import { buildReport } from "./report";
import { precheckText } from "./reportTexts";
import { solveFailure, type SolveOutcome, type SolveRequest } from "./types";

export type SolverOperation = "tt_problem_from_store" | "tt_solve";

/** Runs one engine operation on a JSON text; undefined when the engine gave nothing usable. */
export type CallSolver = (operation: SolverOperation, input: string) => unknown;

/** Reasons shown to the user. */
export const SOLVE_TEXTS = {
  linkGroups: "同時に動かす授業の組に、そろっていない所があります。準備の「授業割り当て」で直してから、組んでください。",
  problemUnavailable: "新しい組み方の計算を使えませんでした。",
  solveFailed: "計算に失敗しました。",
  fatalPrecheck: "組む前の検査で、探しても直らない矛盾が見つかりました。直してから、もう一度組んでください。",
  unreadableProblem: "問題を読めませんでした。",
} as const;

/** At most this many reasons for a rejection are listed. */
export const REJECTION_DETAIL_LIMIT = 20;

export function runSolvePipeline(request: SolveRequest, callSolver: CallSolver): SolveOutcome {
  const { store } = request;
  const linkIssues = linkGroupIssues(store.assignments);
  if (linkIssues.length > 0) {
    return solveFailure("blocked", SOLVE_TEXTS.linkGroups, linkIssues.map((issue) => linkGroupIssueText(store, issue)));
  }
  const problem = acceptedProblem(callSolver("tt_problem_from_store", JSON.stringify({ store, useTimetable: request.mode === "keep" })));
  if (problem === undefined) return solveFailure("unavailable", SOLVE_TEXTS.problemUnavailable);

  const index = indexRecords(store);
  const events = eventTable(problem);
  const completed = completeProblem(problem, request, index);
  const notes = rewriteNotes(listOf(problem.notes), index);
  const result = acceptedSolveResult(callSolver("tt_solve", JSON.stringify(completed.problem)));
  if (result === undefined) return solveFailure("failed", SOLVE_TEXTS.solveFailed);
  if (!result.ok) {
    const fatal = listOf(result.precheck).filter((issue) => issue.fatal === true);
    if (fatal.length > 0) {
      return solveFailure("blocked", SOLVE_TEXTS.fatalPrecheck, [...fatal.map((issue) => precheckText(index, events, issue)), ...notes]);
    }
    return solveFailure("failed", SOLVE_TEXTS.unreadableProblem, listOf(result.errors));
  }

  const cells = cellsFromPlacements(problem, listOf(result.placements), events, index);
  const acceptance = acceptanceCheck(cells, store, allowancesFrom(problem, result, events, store));
  const messages = [
    ...listOf(result.violations)
      .filter((violation) => !(violation.kind === "pulloutUncovered" && acceptance.pulloutHits > 0))
      .map((violation) => violation.message),
    ...acceptance.messages,
  ];
  if (messages.length > 0) {
    const reason = `組んだ結果を検査したところ、決まりに合わない所が ${messages.length} 件あったので、採りませんでした。いまの時間割は変えていません。`;
    return solveFailure("rejected", reason, messages.slice(0, REJECTION_DETAIL_LIMIT));
  }
  return { ok: true, timetable: cells, report: buildReport({ request, completed, result, cells, notes, events, index }) };
}
