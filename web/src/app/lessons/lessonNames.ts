// How the views name the parts of a lesson. An unknown record shows "?", so that
// a damaged store can still be looked at.

import { dayLabel, roomIdsOf, type Assignment, type SlotLike } from "../../model";
import { distinct, type StoreIndex } from "../checks";
import { sortedTexts } from "./joinedText";

export const UNKNOWN = "?";

export function subjectShortName(index: StoreIndex, subjectId: string): string {
  return index.subjects.get(subjectId)?.shortName ?? UNKNOWN;
}

export function subjectFullName(index: StoreIndex, subjectId: string): string {
  return index.subjects.get(subjectId)?.name ?? UNKNOWN;
}

/** Teacher names of the lesson, sorted. */
export function lessonTeacherNames(index: StoreIndex, assignment: Assignment): string[] {
  return sortedTexts(distinct(assignment.teacherIds).map((id) => index.teachers.get(id)?.name ?? UNKNOWN));
}

/** Class labels of the lesson, sorted. */
export function lessonClassLabels(index: StoreIndex, assignment: Assignment): string[] {
  return sortedTexts(distinct(assignment.classIds).map((id) => index.classes.get(id)?.label ?? UNKNOWN));
}

/** Names of the lesson's rooms joined by "・"; "" without rooms. */
export function lessonRoomText(index: StoreIndex, assignment: Assignment): string {
  return roomIdsOf(assignment)
    .map((id) => index.rooms.get(id)?.name ?? UNKNOWN)
    .join("・");
}

/** "月3限": the slot without the space of the usual slot label, for lists of slots. */
export function compactSlotLabel(slot: SlotLike): string {
  return `${dayLabel(slot.day)}${slot.period}限`;
}

/** One lesson of a cell's detail: the name, then its other parts in （）, empty parts left out. */
export function detailEntry(name: string, parts: readonly string[]): string {
  const shown = parts.filter((part) => part !== "");
  return shown.length === 0 ? name : `${name}（${shown.join("、")}）`;
}

/** The tooltip of a cell holding several lessons. */
export function severalLessonsDetail(entries: readonly string[]): string {
  return `このコマの授業（${entries.length}つ）: ${entries.join("、")}`;
}
