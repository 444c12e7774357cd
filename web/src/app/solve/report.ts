// The build report of an accepted result: what was placed, what was not and why, what
// the conversion changed, the score, and how the result differs from the timetable.

import type { RecordIndex } from "../checks";
import { listOf, slotKey, type Store, type TimetableCell } from "../../model";
import type { EventTable } from "./events";
import type { CompletedProblem } from "./options";
import type { SolveResult } from "./problem";
import { missingPulloutPeriods, pulloutReasons } from "./pulloutReasons";
import { precheckText, unplacedText } from "./reportTexts";
import { SCORE_ITEM_KEYS, type BuildReport, type ScoreItemKey, type SolveRequest } from "./types";

export const SCORE_ITEM_LABELS: Readonly<Record<ScoreItemKey, string>> = {
  unplaced: "置けなかったコマ",
  sameDay: "同じクラス・同じ科目が、同じ日に2回以上",
  classHole: "クラスの空きコマ（授業のあいだの空き）",
  adjacentAvoid: "続けない決まりに当たる所",
  adjacentPrefer: "続けたいのに離れている所",
  teacherConsecutive: "教員の連続コマ数が上限を超えた分",
  teacherDayBalance: "教員の、1日のコマ数の偏り",
  groupDayBalance: "教科の、曜日ごとのコマ数の偏り",
  edgePeriod: "同じ授業が、1限や最後の時限に2回以上",
  acrossLunch: "昼休みをまたぐ続きコマ",
  teacherGap: "教員の空きコマ",
  moved: "いまの時間割から動いた回",
};

export interface ReportInput {
  readonly request: SolveRequest;
  readonly completed: CompletedProblem;
  readonly result: SolveResult;
  readonly cells: readonly TimetableCell[];
  readonly notes: readonly string[];
  readonly events: EventTable;
  readonly index: RecordIndex;
}

export function buildReport(input: ReportInput): BuildReport {
  const { request, completed, result, cells, notes, events, index } = input;
  const { store } = request;
  const requiredPeriods = listOf(store.assignments).reduce((total, assignment) => total + Math.max(0, assignment.weeklyPeriods), 0);
  const items = result.score?.items ?? {};
  const counts = Object.fromEntries(SCORE_ITEM_KEYS.map((key) => [key, items[key]?.count ?? 0])) as Record<ScoreItemKey, number>;
  const ofKind = (kind: "avoid" | "prefer") => completed.adjacency.filter((entry) => entry.kind === kind).length;
  return {
    mode: request.mode,
    seed: completed.seed,
    requiredPeriods,
    placedPeriods: cells.length,
    unplacedPeriods: requiredPeriods - cells.length,
    unplaced: listOf(result.unplaced).map((unplaced) => unplacedText(index, events, unplaced)),
    precheck: listOf(result.precheck).map((issue) => precheckText(index, events, issue)),
    notes,
    scoreTotal: result.score?.total ?? 0,
    score: SCORE_ITEM_KEYS.flatMap((key) => {
      const item = items[key];
      return item !== undefined && item.cost > 0 ? [{ key, label: SCORE_ITEM_LABELS[key], count: item.count, cost: item.cost }] : [];
    }),
    counts,
    changedCells: cellsMissingFrom(cells, store.timetable),
    removedCells: cellsMissingFrom(listOf(store.timetable), cells),
    adjacencyRules: { avoid: ofKind("avoid"), prefer: ofKind("prefer") },
    ...(completed.pullouts.length > 0 ? { pullout: pulloutPart(store, cells, completed, index) } : {}),
  };
}

function pulloutPart(store: Store, cells: readonly TimetableCell[], completed: CompletedProblem, index: RecordIndex) {
  const missing = [...missingPulloutPeriods(store, cells).values()];
  return {
    rules: completed.pullouts.length,
    unplacedPeriods: missing.reduce((total, periods) => total + periods, 0),
    reasons: pulloutReasons(store, cells, index),
  };
}

/** Cells of `cells` with no cell of the same assignment and slot in `other`. */
function cellsMissingFrom(cells: readonly TimetableCell[], other: readonly TimetableCell[]): TimetableCell[] {
  const key = (cell: TimetableCell) => `${cell.assignmentId}|${slotKey(cell.slot)}`;
  const present = new Set(listOf(other).map(key));
  return cells.filter((cell) => !present.has(key(cell)));
}
