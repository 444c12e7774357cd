// What the fixed-slot screen shows of the fixed slots: a lesson's line in the list, a
// period of the week grid, and the overview of all fixed slots per class or teacher.

import { listOf, sessionLengthsOf, slotKey, type Assignment, type TimeSlot } from "../../model";
import { assignmentLabel, sessionText, type RecordIndex } from "../checks";
import { weekLayout } from "../lessons";
import { roomText } from "./assignmentLists";
import type { FixedSlotProblem } from "./fixedSlotCheck";
import { distinctSlots, periodRange } from "./fixedSlotCheck";
import { isFixedAt } from "./fixedSlotEdits";
import { stepInWeek, type GridDay, type GridDirection } from "./weekSlots";

/** Teachers, rooms, sessions and link group of a lesson in the list. */
export function lessonDetail(index: RecordIndex, lesson: Assignment): string {
  const parts = [teacherNames(index, lesson), roomText(index, lesson)];
  const lengths = sessionLengthsOf(lesson);
  if (lengths.some((length) => length > 1)) parts.push(sessionText(lengths));
  if (lesson.linkGroup) parts.push("同時に動かす授業（組ごと選ばれます）");
  return parts.join(" ／ ");
}

function teacherNames(index: RecordIndex, lesson: Assignment): string {
  const names = listOf(lesson.teacherIds).map((id) => index.teachers.get(id)?.name ?? id);
  return names.length > 0 ? names.join("・") : "担当なし";
}

/** Whether some problem concerns the lesson, at the slot when one is given. */
export function concerns(problems: readonly FixedSlotProblem[], assignmentId: string, slot?: TimeSlot): boolean {
  return problems.some(
    (problem) =>
      problem.assignmentIds.includes(assignmentId) &&
      (slot === undefined || (problem.slot !== undefined && slotKey(problem.slot) === slotKey(slot))),
  );
}

export interface GridPeriod {
  /** Lessons fixed there: of the chosen ones, or of all without a choice. */
  readonly fixed: number;
  /** Number of chosen lessons; 0 without a choice. */
  readonly chosen: number;
  /** A problem at this period concerns a chosen lesson (any lesson without a choice). */
  readonly warning: boolean;
}

export function gridPeriod(
  assignments: readonly Assignment[],
  chosen: ReadonlySet<string>,
  slot: TimeSlot,
  problems: readonly FixedSlotProblem[],
): GridPeriod {
  const lessons = chosen.size === 0 ? listOf(assignments) : listOf(assignments).filter((lesson) => chosen.has(lesson.id));
  return {
    fixed: lessons.filter((lesson) => isFixedAt(lesson, slot)).length,
    chosen: chosen.size === 0 ? 0 : lessons.length,
    warning: lessons.some((lesson) => concerns(problems, lesson.id, slot)),
  };
}

export type OverviewView = "class" | "teacher";

export interface OverviewEntry {
  readonly assignmentId: string;
  readonly slot: TimeSlot;
  /** The subject's short name, in the teacher view with the classes. */
  readonly text: string;
  /** The tooltip: what pressing it does. */
  readonly title: string;
  readonly warning: boolean;
}

export interface OverviewRow {
  readonly id: string;
  readonly label: string;
  /** Entries by slot key. */
  readonly cells: ReadonlyMap<string, readonly OverviewEntry[]>;
}

export interface FixedOverview {
  /** Every period of the week, day by day. */
  readonly columns: readonly TimeSlot[];
  readonly rows: readonly OverviewRow[];
}

/** All classes in class order, or the teachers with fixed lessons in teacher order. */
export function fixedOverview(index: RecordIndex, view: OverviewView, problems: readonly FixedSlotProblem[]): FixedOverview {
  const { store } = index;
  const columns = weekLayout(store.settings).days.flatMap((day) =>
    Array.from({ length: day.periods }, (_, at): TimeSlot => ({ day: day.key, period: at + 1 })),
  );
  const inRange = periodRange(store);
  const fixed = listOf(store.assignments).filter((lesson) => distinctSlots(lesson.fixedSlots).some(inRange));
  const rowOf = (id: string, label: string, lessons: readonly Assignment[]): OverviewRow => {
    const cells = new Map<string, OverviewEntry[]>();
    for (const lesson of lessons) {
      for (const slot of distinctSlots(lesson.fixedSlots).filter(inRange)) {
        const entry = overviewEntry(index, view, lesson, slot, problems);
        cells.set(slotKey(slot), [...(cells.get(slotKey(slot)) ?? []), entry]);
      }
    }
    return { id, label, cells };
  };
  const rows =
    view === "class"
      ? listOf(store.classes).map((entry) => rowOf(entry.id, entry.label, fixed.filter((lesson) => listOf(lesson.classIds).includes(entry.id))))
      : listOf(store.teachers).flatMap((teacher) => {
          const lessons = fixed.filter((lesson) => listOf(lesson.teacherIds).includes(teacher.id));
          return lessons.length === 0 ? [] : [rowOf(teacher.id, teacher.name, lessons)];
        });
  return { columns, rows };
}

function overviewEntry(
  index: RecordIndex,
  view: OverviewView,
  lesson: Assignment,
  slot: TimeSlot,
  problems: readonly FixedSlotProblem[],
): OverviewEntry {
  const name = index.subjects.get(lesson.subjectId)?.shortName || "授業";
  const classes = listOf(lesson.classIds).map((id) => index.classes.get(id)?.label ?? "?");
  return {
    assignmentId: lesson.id,
    slot,
    text: view === "teacher" ? `${name} ${classes.join("・")}` : name,
    title: `${assignmentLabel(index, lesson)}（${teacherNames(index, lesson)}）の固定を外す`,
    warning: concerns(problems, lesson.id, slot),
  };
}

/**
 * The period an arrow key moves to on the grid of periods (rows) by days (columns): up
 * and down within the day, left and right to the nearest day that has the same period.
 * At an edge the period stays where it is.
 */
export function stepInPeriods(days: readonly GridDay[], from: TimeSlot, direction: GridDirection): TimeSlot {
  if (direction === "up" || direction === "down") return stepInWeek(days, from, direction);
  const step = direction === "right" ? 1 : -1;
  for (let at = days.findIndex((day) => day.key === from.day) + step; at >= 0 && at < days.length; at += step) {
    if (days[at]!.periods >= from.period) return { day: days[at]!.key, period: from.period };
  }
  return from;
}
