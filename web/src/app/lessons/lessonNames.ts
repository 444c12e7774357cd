// How the views name the parts of a lesson. An unknown record shows "?", so that
// a damaged store can still be looked at.

import { compareJapanese, dayLabel, distinct, roomIdsOf, type Assignment, type SlotLike } from "../../model";
import type { RecordIndex } from "../checks";

export const UNKNOWN = "?";

export function subjectShortName(index: RecordIndex, subjectId: string): string {
  return index.subjects.get(subjectId)?.shortName ?? UNKNOWN;
}

export function subjectFullName(index: RecordIndex, subjectId: string): string {
  return index.subjects.get(subjectId)?.name ?? UNKNOWN;
}

/** Teacher names of the lesson, sorted. */
export function lessonTeacherNames(index: RecordIndex, assignment: Assignment): string[] {
  return sortedTexts(distinct(assignment.teacherIds).map((id) => index.teachers.get(id)?.name ?? UNKNOWN));
}

/** Class labels of the lesson, sorted. */
export function lessonClassLabels(index: RecordIndex, assignment: Assignment): string[] {
  return sortedTexts(distinct(assignment.classIds).map((id) => index.classes.get(id)?.label ?? UNKNOWN));
}

/** Names of the lesson's rooms joined by "・"; "" without rooms. */
export function lessonRoomText(index: RecordIndex, assignment: Assignment): string {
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

// Short texts for several values in one small table cell.

/**
 * The distinct non-empty texts: none gives "", one gives itself, more give the first
 * followed by " ほか{n}" with the number of the others.
 */
export function joinedText(texts: readonly string[]): string {
  const distinctTexts = [...new Set(texts.filter((text) => text !== ""))];
  const [first = ""] = distinctTexts;
  return distinctTexts.length <= 1 ? first : `${first} ほか${distinctTexts.length - 1}`;
}

/** Names and labels in Japanese order. */
export function sortedTexts(texts: readonly string[]): string[] {
  return [...texts].sort(compareJapanese);
}
