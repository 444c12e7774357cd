// Placed lessons by class and period, for the pull-out checks.

import { addToList, distinct, slotKey, type Assignment, type TimetableCell } from "../../model";
import type { RecordIndex } from "./recordIndex";

export interface ClassSlotIndex {
  /** Assignments of the class in the slot, each once, in cell order. */
  lessons(classId: string, key: string): readonly Assignment[];
  /** Distinct slots of an assignment, in cell order. */
  slotsOf(assignmentId: string): readonly TimetableCell["slot"][];
}

/** Cells of unknown assignments and repeated (assignment, slot) pairs are left out. */
export function indexCellsByClass(index: RecordIndex, cells: readonly TimetableCell[]): ClassSlotIndex {
  const lessons = new Map<string, Assignment[]>();
  const slots = new Map<string, TimetableCell["slot"][]>();
  const seen = new Set<string>();
  for (const cell of cells) {
    const assignment = index.assignments.get(cell.assignmentId);
    const key = slotKey(cell.slot);
    const pair = `${key}:${cell.assignmentId}`;
    if (assignment === undefined || seen.has(pair)) continue;
    seen.add(pair);
    addToList(slots, cell.assignmentId, cell.slot);
    for (const classId of distinct(assignment.classIds)) addToList(lessons, `${classId}:${key}`, assignment);
  }
  return {
    lessons: (classId, key) => lessons.get(`${classId}:${key}`) ?? [],
    slotsOf: (assignmentId) => slots.get(assignmentId) ?? [],
  };
}
