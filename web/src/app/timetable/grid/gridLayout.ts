// The grid's columns and rows: classes by grade and class number, the grade filter with
// its default and conflict counts, and every period of the week.

import { listOf, type GradeClass, type Settings, type TimeSlot } from "../../../model";
import type { MarkedCell, RecordIndex } from "../../checks";
import { weekLayout } from "../../lessons";

export type GradeFilter = number | "all";

/** Filters on a grade only past this many classes. */
const CLASSES_SHOWN_TOGETHER = 8;

export function classesInGridOrder(classes: readonly GradeClass[]): GradeClass[] {
  return [...listOf(classes)].sort((a, b) => a.grade - b.grade || a.classNum - b.classNum);
}

/** Distinct grades in ascending order. */
export function gradesOf(classes: readonly GradeClass[]): number[] {
  return [...new Set(listOf(classes).map((entry) => entry.grade))].sort((a, b) => a - b);
}

export function defaultGradeFilter(classes: readonly GradeClass[]): GradeFilter {
  const grades = gradesOf(classes);
  return grades.length > 1 && listOf(classes).length > CLASSES_SHOWN_TOGETHER ? grades[0]! : "all";
}

/** A filter on a grade that no longer has classes shows them all. */
export function shownClasses(ordered: readonly GradeClass[], filter: GradeFilter): readonly GradeClass[] {
  if (filter === "all") return ordered;
  const shown = ordered.filter((entry) => entry.grade === filter);
  return shown.length > 0 ? shown : ordered;
}

/** Conflict marks per grade: a mark counts once for each distinct grade of its lesson's classes. */
export function conflictsByGrade(index: RecordIndex, marked: readonly MarkedCell[]): Map<number, number> {
  const counts = new Map<number, number>();
  for (const { cell } of marked) {
    const classIds = listOf(index.assignments.get(cell.assignmentId)?.classIds);
    const grades = new Set(classIds.flatMap((id) => {
      const entry = index.classes.get(id);
      return entry === undefined ? [] : [entry.grade];
    }));
    for (const grade of grades) counts.set(grade, (counts.get(grade) ?? 0) + 1);
  }
  return counts;
}

/** The filter that shows a class: the class's grade when another single grade is shown. */
export function filterShowing(filter: GradeFilter, grade: number): GradeFilter {
  return filter === "all" ? filter : grade;
}

/** Every period of every day that has periods, in week order. */
export function weekSlots(settings: Settings): TimeSlot[] {
  return weekLayout(settings).days.flatMap((day) => Array.from({ length: day.periods }, (_, at) => ({ day: day.key, period: at + 1 })));
}

export function periodsOn(settings: Settings, day: string): number {
  return weekLayout(settings).days.find((entry) => entry.key === day)?.periods ?? 0;
}
