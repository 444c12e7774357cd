// The pull-out check of a timetable: in every period of a pull-out lesson, each source
// class must be having a lesson, and only lessons its students may miss.

import {
  addToList,
  compareSlots,
  listOf,
  slotKey,
  slotLabel,
  type DayKey,
  type Store,
  type TimetableCell,
} from "../../model";
import { indexCellsByClass } from "./cellIndex";
import { classLabel, pulloutLabel, subjectName, subjectNameList } from "./labels";
import { allowedSubjects, effectiveSources, pulloutsOf } from "./pullouts";
import { indexRecords } from "./recordIndex";

export interface PulloutHit {
  readonly assignmentId: string;
  readonly classId: string;
  readonly day: DayKey;
  readonly period: number;
  readonly kind: "empty" | "wrong";
  /** The other lessons of the class in that slot. */
  readonly lessonIds: readonly string[];
  readonly message: string;
}

export interface PulloutSummary {
  readonly assignmentId: string;
  readonly label: string;
  readonly count: number;
  /** Distinct slots the pull-out holds. */
  readonly placed: number;
  readonly weekly: number;
}

export interface PulloutCheck {
  readonly total: number;
  readonly hits: readonly PulloutHit[];
  readonly byPullout: readonly PulloutSummary[];
}

export function pulloutCheck(store: Store, cells: readonly TimetableCell[]): PulloutCheck {
  const pullouts = pulloutsOf(store);
  if (pullouts.length === 0) return { total: 0, hits: [], byPullout: [] };
  const index = indexRecords(store);
  const placed = indexCellsByClass(index, cells);
  const hits: PulloutHit[] = [];
  const byPullout = pullouts.map((pullout): PulloutSummary => {
    const label = pulloutLabel(index, pullout);
    const slots = [...placed.slotsOf(pullout.id)].sort(compareSlots);
    const before = hits.length;
    for (const slot of slots) {
      for (const source of effectiveSources(index, pullout)) {
        const allowed = allowedSubjects(source);
        const others = placed.lessons(source.classId, slotKey(slot)).filter((lesson) => lesson.id !== pullout.id);
        const wrong = others.filter((lesson) => !allowed.includes(lesson.subjectId));
        if (others.length > 0 && wrong.length === 0) continue;
        const what =
          others.length === 0
            ? "授業がありません"
            : `「${[...new Set(wrong.map((lesson) => subjectName(index, lesson.subjectId)))].join("・")}」です`;
        hits.push({
          assignmentId: pullout.id,
          classId: source.classId,
          day: slot.day,
          period: slot.period,
          kind: others.length === 0 ? "empty" : "wrong",
          lessonIds: others.map((lesson) => lesson.id),
          message: `取り出し「${label}」の ${slotLabel(slot)}: ${classLabel(index, source.classId)} は${what}（抜けてよい科目: ${subjectNameList(index, allowed)}）`,
        });
      }
    }
    return { assignmentId: pullout.id, label, count: hits.length - before, placed: slots.length, weekly: pullout.weeklyPeriods };
  });
  return { total: hits.length, hits, byPullout };
}

/**
 * Hits by class and slot ("classId:mon-1"): each hit under its source class and under
 * every class of the pull-out itself, so both rows of the grid show it.
 */
export function pulloutHitIndex(hits: readonly PulloutHit[], store: Store): Map<string, PulloutHit[]> {
  const index = indexRecords(store);
  const byCell = new Map<string, PulloutHit[]>();
  for (const hit of hits) {
    const classes = [hit.classId, ...listOf(index.assignments.get(hit.assignmentId)?.classIds)];
    for (const classId of new Set(classes)) addToList(byCell, `${classId}:${slotKey(hit)}`, hit);
  }
  return byCell;
}
