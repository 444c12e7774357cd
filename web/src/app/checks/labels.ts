// The names under which records appear in the texts of the checks and reports.

import { distinct, listOf, roomIdsOf, type Assignment } from "../../model";
import type { RecordIndex } from "./recordIndex";

/** Class labels joined by "・" ("?" for an unknown class), a space, the subject name. */
export function assignmentLabel(index: RecordIndex, assignment: Assignment): string {
  return labelWith(index, assignment, () => "?");
}

/** As the assignment label, but an unknown class shows its id. */
export function pulloutLabel(index: RecordIndex, assignment: Assignment): string {
  return labelWith(index, assignment, (id) => id);
}

/** The label of the assignment with this id; an unknown assignment is "授業". */
export function assignmentLabelById(index: RecordIndex, id: string): string {
  const assignment = index.assignments.get(id);
  return assignment === undefined ? "授業" : assignmentLabel(index, assignment);
}

function labelWith(index: RecordIndex, assignment: Assignment, unknownClass: (id: string) => string): string {
  const classIds = listOf(assignment.classIds);
  const classes =
    classIds.length === 0
      ? "クラスなし"
      : classIds.map((id) => index.classes.get(id)?.label ?? unknownClass(id)).join("・");
  return `${classes} ${subjectName(index, assignment.subjectId)}`;
}

/** The subject's name, or "授業" when the subject is unknown. */
export function subjectName(index: RecordIndex, subjectId: string): string {
  return index.subjects.get(subjectId)?.name ?? "授業";
}

/** Allowed subjects of a pull-out source: names joined by "・", an unknown subject by its id, "なし" for none. */
export function subjectNameList(index: RecordIndex, subjectIds: readonly string[]): string {
  if (subjectIds.length === 0) return "なし";
  return subjectIds.map((id) => index.subjects.get(id)?.name ?? id).join("・");
}

export function classLabel(index: RecordIndex, classId: string): string {
  return index.classes.get(classId)?.label ?? classId;
}

export function teacherName(index: RecordIndex, teacherId: string): string {
  return index.teachers.get(teacherId)?.name ?? teacherId;
}

export function roomName(index: RecordIndex, roomId: string): string {
  return index.rooms.get(roomId)?.name ?? roomId;
}

/** Rooms of an assignment, each once. */
export function distinctRoomIds(assignment: Assignment): string[] {
  return distinct(roomIdsOf(assignment));
}
