// What the solver worker is asked and what it answers.

import type { Store, TimetableCell } from "../../model";

export type SolveMode = "fresh" | "keep";

export interface SolveRequest {
  /** The eight store keys of the application state. */
  readonly store: Store;
  /** "fresh": build from the fixed lessons only; "keep": start from the current timetable. */
  readonly mode: SolveMode;
  readonly seed: number;
  readonly movedWeight?: number;
  readonly weights?: Readonly<Record<string, number>>;
}

export type SolveFailureKind = "unavailable" | "blocked" | "failed" | "rejected";

export type SolveOutcome =
  | { readonly ok: true; readonly timetable: TimetableCell[]; readonly report: BuildReport }
  | SolveFailure;

export interface SolveFailure {
  readonly ok: false;
  readonly kind: SolveFailureKind;
  readonly reason: string;
  readonly details: readonly string[];
}

export function solveFailure(kind: SolveFailureKind, reason: string, details: readonly string[] = []): SolveFailure {
  return { ok: false, kind, reason, details };
}

export const SCORE_ITEM_KEYS = [
  "unplaced",
  "sameDay",
  "classHole",
  "adjacentAvoid",
  "adjacentPrefer",
  "teacherConsecutive",
  "teacherDayBalance",
  "groupDayBalance",
  "edgePeriod",
  "acrossLunch",
  "teacherGap",
  "moved",
] as const;

export type ScoreItemKey = (typeof SCORE_ITEM_KEYS)[number];

export interface ScoreLine {
  readonly key: ScoreItemKey;
  readonly label: string;
  readonly count: number;
  readonly cost: number;
}

export interface BuildReport {
  readonly mode: SolveMode;
  readonly seed: number;
  readonly requiredPeriods: number;
  readonly placedPeriods: number;
  readonly unplacedPeriods: number;
  readonly unplaced: readonly string[];
  readonly precheck: readonly string[];
  readonly notes: readonly string[];
  readonly scoreTotal: number;
  /** Items with a cost above 0, in the fixed item order. */
  readonly score: readonly ScoreLine[];
  readonly counts: Readonly<Record<ScoreItemKey, number>>;
  readonly changedCells: readonly TimetableCell[];
  readonly removedCells: readonly TimetableCell[];
  readonly adjacencyRules: { readonly avoid: number; readonly prefer: number };
  /** Only when the problem has pull-out entries. */
  readonly pullout?: { readonly rules: number; readonly unplacedPeriods: number; readonly reasons: readonly string[] };
}
