// Small reports, outcomes and stand-in solvers for the option tests.

import type { PendingSolve, SolveInBackground } from "../../../../src/app/engine/solverClient";
import { SCORE_ITEM_KEYS, solveFailure, type BuildReport, type ScoreItemKey, type SolveOutcome, type SolveRequest } from "../../../../src/app/solve";
import type { TimetableCell } from "../../../../src/model";

export function report(counts: Partial<Record<ScoreItemKey, number>> = {}, fields: Partial<BuildReport> = {}): BuildReport {
  return {
    mode: "fresh",
    seed: 1,
    requiredPeriods: 0,
    placedPeriods: 0,
    unplacedPeriods: 0,
    unplaced: [],
    precheck: [],
    notes: [],
    scoreTotal: 0,
    score: [],
    counts: Object.fromEntries(SCORE_ITEM_KEYS.map((key) => [key, counts[key] ?? 0])) as Record<ScoreItemKey, number>,
    changedCells: [],
    removedCells: [],
    adjacencyRules: { avoid: 0, prefer: 0 },
    ...fields,
  };
}

export const ok = (timetable: TimetableCell[], counts: Partial<Record<ScoreItemKey, number>> = {}): SolveOutcome => ({ ok: true, timetable, report: report(counts) });
export const blocked = solveFailure("blocked", "矛盾があります。", ["固定のコマどうしが重なっています"]);
export const rejected = solveFailure("rejected", "採りませんでした。", ["a", "b", "c", "d"]);

/**
 * A solver that answers each seed with the given outcome after `delay(seed)` ms, and
 * records what it was asked and which requests were cancelled.
 */
export function standInSolver(outcomes: (request: SolveRequest) => SolveOutcome, delay: (seed: number) => number = () => 0) {
  const asked: SolveRequest[] = [];
  const cancelled: number[] = [];
  const solve: SolveInBackground = (request): PendingSolve => {
    asked.push(request);
    let settle: (value: Awaited<PendingSolve["answer"]>) => void = () => {};
    const answer = new Promise<Awaited<PendingSolve["answer"]>>((resolve) => (settle = resolve));
    const timer = setTimeout(() => settle({ id: request.seed, outcome: outcomes(request), ms: 10 * request.seed }), delay(request.seed));
    return {
      answer,
      cancel() {
        clearTimeout(timer);
        cancelled.push(request.seed);
        settle({ id: request.seed, outcome: solveFailure("failed", "中止しました。"), ms: 0, cancelled: true });
      },
    };
  };
  return { solve, asked, cancelled };
}
