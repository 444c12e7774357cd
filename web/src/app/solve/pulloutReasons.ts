// Why pull-out lessons were left short: the periods of the week where every source
// class would be in an allowed lesson, or the one that came closest.

import {
  allowedSubjects,
  classLabel,
  effectiveSources,
  indexCellsByClass,
  pulloutLabel,
  pulloutSetupIssues,
  pulloutsOf,
  subjectName,
  subjectNameList,
  type ClassSlotIndex,
  type RecordIndex,
} from "../checks";
import { DAY_KEYS, slotKey, slotLabel, type Assignment, type Store, type TimeSlot, type TimetableCell } from "../../model";

/** Periods still missing per pull-out lesson: weekly periods minus placed cells, at least 0. */
export function missingPulloutPeriods(store: Store, cells: readonly TimetableCell[]): Map<Assignment, number> {
  return new Map(
    pulloutsOf(store).map((pullout) => [
      pullout,
      Math.max(0, pullout.weeklyPeriods - cells.filter((cell) => cell.assignmentId === pullout.id).length),
    ]),
  );
}

export function pulloutReasons(store: Store, cells: readonly TimetableCell[], index: RecordIndex): string[] {
  const setupIssues = pulloutSetupIssues(store);
  const placed = indexCellsByClass(index, cells);
  return [...missingPulloutPeriods(store, cells)].flatMap(([pullout, missing]) => {
    if (missing === 0 || effectiveSources(index, pullout).length === 0) return [];
    const issues = setupIssues.filter((issue) => issue.assignmentId === pullout.id).map((issue) => issue.message);
    return [shortfallText(store, placed, index, pullout, missing), ...issues];
  });
}

function shortfallText(store: Store, placed: ClassSlotIndex, index: RecordIndex, pullout: Assignment, missing: number): string {
  const head = `取り出し「${pulloutLabel(index, pullout)}」を ${missing} コマ置けませんでした。`;
  const own = new Set(placed.slotsOf(pullout.id).map(slotKey));
  let good = 0;
  let closest: { slot: TimeSlot; lines: string[] } | undefined;
  for (const slot of weekSlots(store)) {
    if (own.has(slotKey(slot))) continue;
    const lines = effectiveSources(index, pullout).flatMap((source) => {
      const allowed = allowedSubjects(source);
      const lessons = placed.lessons(source.classId, slotKey(slot)).filter((lesson) => lesson.id !== pullout.id);
      if (lessons.length > 0 && lessons.every((lesson) => allowed.includes(lesson.subjectId))) return [];
      const names = [...new Set(lessons.map((lesson) => subjectName(index, lesson.subjectId)))];
      const what = lessons.length === 0 ? "授業なし" : `「${names.join("・")}」`;
      return [`${classLabel(index, source.classId)} が${what}（抜けてよい科目: ${subjectNameList(index, allowed)}）`];
    });
    if (lines.length === 0) good++;
    else if (closest === undefined || lines.length < closest.lines.length) closest = { slot, lines };
  }
  if (good > 0) {
    return `${head}対象のクラスがすべて抜けてよい科目になるコマは、ほかに ${good} コマありますが、そのコマでは、取り出しの教員・教室・クラスが空いていません。`;
  }
  const nearest = closest === undefined ? "" : `いちばん近いのは ${slotLabel(closest.slot)} で、${closest.lines.join("、")}です。`;
  return `${head}対象のクラスがすべて抜けてよい科目の授業になるコマを、作れませんでした。${nearest}`;
}

function weekSlots(store: Store): TimeSlot[] {
  return DAY_KEYS.flatMap((day) =>
    Array.from({ length: Math.max(0, store.settings.periodsPerDay[day] ?? 0) }, (_, at) => ({ day, period: at + 1 })),
  );
}
