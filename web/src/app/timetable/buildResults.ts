// The texts about the last build: the summary of the new method's result details, and
// the lessons that have fewer periods placed than they need.

import { listOf, type Store } from "../../model";
import { assignmentLabel, type RecordIndex } from "../checks";
import { placedLessons } from "../lessons";
import type { BuildReport } from "../solve";
import { seconds } from "./buildOverlay";

/** "新しい組み方の結果（{s} 秒・{state}{notes}）". */
export function resultSummary(report: BuildReport, ms: number): string {
  const state = report.unplacedPeriods > 0 ? `置けなかった ${report.unplacedPeriods} コマ` : "すべて置けました";
  const notices = report.precheck.length + report.notes.length;
  return `新しい組み方の結果（${seconds(ms)} 秒・${state}${notices > 0 ? `・知らせ ${notices} 件` : ""}）`;
}

/** The details open by themselves when the engine had something to say. */
export function resultDetailsOpen(report: BuildReport): boolean {
  return report.precheck.length + report.notes.length > 0;
}

/** "{class labels} {subject name}：あと {k} コマ" for every lesson with fewer periods placed than weekly. */
export function shortLessons(store: Store, index: RecordIndex): string[] {
  const placed = placedLessons(store);
  return listOf(store.assignments).flatMap((assignment) => {
    const missing = assignment.weeklyPeriods - placed.slotsOf(assignment.id).length;
    return missing > 0 ? [`${assignmentLabel(index, assignment)}：あと ${missing} コマ`] : [];
  });
}
