// How a timetable sits for the teachers: gaps between lessons, first periods, full days.

import { slotKey, type TimetableCell } from "../../../model";
import type { RecordIndex } from "../../checks";

export interface TeacherFigures {
  /** Periods strictly between a day's first and last lesson, neither taught nor unavailable. */
  readonly gaps: number;
  /** Days whose first period is taught. */
  readonly firstPeriods: number;
  /** The most lessons on one day. */
  readonly maxPerDay: number;
  /** Days with HEAVY_DAY or more lessons. */
  readonly heavyDays: number;
  /** Lessons in the week (periods taught). */
  readonly periods: number;
}

export interface TeacherSummary {
  readonly gapTotal: number;
  readonly manyGapTeachers: number;
  readonly manyFirstTeachers: number;
  readonly heavyDays: number;
}

/** The thresholds of the summary: gaps in a week, first periods in a week, lessons in a day. */
export const MANY_GAPS = 8;
export const MANY_FIRSTS = 4;
export const HEAVY_DAY = 5;

/** Figures of one teacher; a period taught in two lessons at once counts once. */
export function teacherFigures(index: RecordIndex, teacherId: string, cells: readonly TimetableCell[]): TeacherFigures {
  const days = new Map<string, Set<number>>();
  for (const cell of cells) {
    if (!index.assignments.get(cell.assignmentId)?.teacherIds.includes(teacherId)) continue;
    const periods = days.get(cell.slot.day) ?? new Set<number>();
    periods.add(cell.slot.period);
    days.set(cell.slot.day, periods);
  }
  const unavailable = new Set((index.teachers.get(teacherId)?.unavailableSlots ?? []).map(slotKey));
  let gaps = 0;
  let firstPeriods = 0;
  let maxPerDay = 0;
  let heavyDays = 0;
  let periods = 0;
  for (const [day, taught] of days) {
    const first = Math.min(...taught);
    const last = Math.max(...taught);
    for (let period = first + 1; period < last; period++) {
      if (!taught.has(period) && !unavailable.has(slotKey({ day, period }))) gaps++;
    }
    if (taught.has(1)) firstPeriods++;
    maxPerDay = Math.max(maxPerDay, taught.size);
    if (taught.size >= HEAVY_DAY) heavyDays++;
    periods += taught.size;
  }
  return { gaps, firstPeriods, maxPerDay, heavyDays, periods };
}

export function teacherSummary(index: RecordIndex, cells: readonly TimetableCell[]): TeacherSummary {
  let gapTotal = 0;
  let manyGapTeachers = 0;
  let manyFirstTeachers = 0;
  let heavyDays = 0;
  for (const teacherId of index.teachers.keys()) {
    const figures = teacherFigures(index, teacherId, cells);
    gapTotal += figures.gaps;
    if (figures.gaps >= MANY_GAPS) manyGapTeachers++;
    if (figures.firstPeriods >= MANY_FIRSTS) manyFirstTeachers++;
    heavyDays += figures.heavyDays;
  }
  return { gapTotal, manyGapTeachers, manyFirstTeachers, heavyDays };
}
