// Where a lesson sits: its cells, its consecutive runs on a day, and the lessons that
// move with it.

import { listOf, slotKey, type Assignment, type TimeSlot, type TimetableCell } from "../../../model";

/** The assignment and its link-group partners (store order), or the assignment alone. */
export function movingGroup(assignments: readonly Assignment[], lesson: Assignment): Assignment[] {
  if (!lesson.linkGroup) return [lesson];
  return listOf(assignments).filter((entry) => entry.linkGroup === lesson.linkGroup);
}

export function isFixedAt(lesson: Assignment, slot: TimeSlot): boolean {
  const key = slotKey(slot);
  return listOf(lesson.fixedSlots).some((fixed) => slotKey(fixed) === key);
}

/** The slots of the lesson's consecutive cells on the slot's day that contain the slot, in period order. */
export function runAround(cells: readonly TimetableCell[], lessonId: string, slot: TimeSlot): TimeSlot[] {
  const periods = new Set(
    cells.filter((cell) => cell.assignmentId === lessonId && cell.slot.day === slot.day).map((cell) => cell.slot.period),
  );
  if (!periods.has(slot.period)) return [slot];
  let first = slot.period;
  let last = slot.period;
  while (periods.has(first - 1)) first--;
  while (periods.has(last + 1)) last++;
  return Array.from({ length: last - first + 1 }, (_, offset) => ({ day: slot.day, period: first + offset }));
}

/** The cell a hand edit takes the lesson from: its first cell that is not fixed, else its first cell. */
export function firstMovableCell(cells: readonly TimetableCell[], lesson: Assignment): TimetableCell | undefined {
  const own = cells.filter((cell) => cell.assignmentId === lesson.id);
  return own.find((cell) => !isFixedAt(lesson, cell.slot)) ?? own[0];
}
