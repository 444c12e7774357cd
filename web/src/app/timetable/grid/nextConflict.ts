// "次の衝突へ": the conflict marks of the stored timetable, one after the other.

import type { TimeSlot } from "../../../model";
import type { MarkedCell, RecordIndex } from "../../checks";

export interface ConflictStop {
  /** The cursor's new position in the list of marks. */
  readonly cursor: number;
  readonly classId: string;
  readonly grade: number;
  readonly slot: TimeSlot;
}

/**
 * The next mark after the cursor (-1 before the first), wrapping round, at the first
 * class of its lesson. Marks whose lesson or class no longer exists are passed over.
 */
export function nextConflict(index: RecordIndex, marked: readonly MarkedCell[], cursor: number): ConflictStop | undefined {
  for (let step = 1; step <= marked.length; step++) {
    const at = (((cursor + step) % marked.length) + marked.length) % marked.length;
    const { cell } = marked[at]!;
    const classId = index.assignments.get(cell.assignmentId)?.classIds[0];
    const gradeClass = classId === undefined ? undefined : index.classes.get(classId);
    if (gradeClass !== undefined) return { cursor: at, classId: gradeClass.id, grade: gradeClass.grade, slot: cell.slot };
  }
  return undefined;
}
