// Comparing two timetables: equal, how many periods differ, and which class periods
// hold something else (the "違" marks of a previewed option).

import { slotKey, type TimetableCell } from "../../../model";
import type { RecordIndex } from "../../checks";

function pairs(cells: readonly TimetableCell[]): Set<string> {
  return new Set(cells.map((cell) => `${cell.assignmentId}|${slotKey(cell.slot)}`));
}

/** The same number of cells and the same set of (assignment, slot) pairs. */
export function sameTimetable(a: readonly TimetableCell[], b: readonly TimetableCell[]): boolean {
  if (a.length !== b.length) return false;
  if (a === b) return true;
  const inA = pairs(a);
  const inB = pairs(b);
  return inA.size === inB.size && [...inA].every((pair) => inB.has(pair));
}

/** The larger of the pairs each has that the other lacks. */
export function timetableDifference(a: readonly TimetableCell[], b: readonly TimetableCell[]): number {
  const inA = pairs(a);
  const inB = pairs(b);
  const onlyA = [...inA].filter((pair) => !inB.has(pair)).length;
  const onlyB = [...inB].filter((pair) => !inA.has(pair)).length;
  return Math.max(onlyA, onlyB);
}

/** "classId:slotKey" to the sorted assignment ids of the class's cells there. */
function classPeriods(index: RecordIndex, cells: readonly TimetableCell[]): Map<string, string> {
  const lists = new Map<string, string[]>();
  for (const cell of cells) {
    const assignment = index.assignments.get(cell.assignmentId);
    if (assignment === undefined) continue;
    for (const classId of assignment.classIds) {
      const key = `${classId}:${slotKey(cell.slot)}`;
      const list = lists.get(key);
      if (list === undefined) lists.set(key, [cell.assignmentId]);
      else list.push(cell.assignmentId);
    }
  }
  return new Map([...lists].map(([key, ids]) => [key, [...ids].sort().join(",")]));
}

/** Class periods whose lessons differ, or that hold lessons in one timetable only. */
export function differingClassPeriods(index: RecordIndex, a: readonly TimetableCell[], b: readonly TimetableCell[]): Set<string> {
  const inA = classPeriods(index, a);
  const inB = classPeriods(index, b);
  const differing = new Set<string>();
  for (const [key, ids] of inA) if (inB.get(key) !== ids) differing.add(key);
  for (const key of inB.keys()) if (!inA.has(key)) differing.add(key);
  return differing;
}
