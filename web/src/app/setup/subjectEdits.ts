// Subjects added and corrected one at a time on the subjects screen, and what deleting
// one means for the lessons and course programs that name it.

import { listOf, newId, type Room, type Store, type Subject } from "../../model";
import type { ConfirmRequest } from "../commands";
import { teaches } from "./coursePrograms";

export interface SubjectEntries {
  readonly category: string;
  readonly name: string;
  readonly shortName: string;
  readonly requiresSpecialRoom: boolean;
  /** "" for 未設定. */
  readonly defaultRoomId: string;
}

export const EMPTY_SUBJECT_ENTRIES: SubjectEntries = { category: "", name: "", shortName: "", requiresSpecialRoom: false, defaultRoomId: "" };

export function subjectEntriesOf(subject: Subject): SubjectEntries {
  return {
    category: subject.category,
    name: subject.name,
    shortName: subject.shortName,
    requiresSpecialRoom: subject.requiresSpecialRoom === true,
    defaultRoomId: subject.defaultRoomId ?? "",
  };
}

/** The subject area, the name and the short name are all needed. */
function canSaveSubject(entries: SubjectEntries): boolean {
  return [entries.category, entries.name, entries.shortName].every((text) => text.trim() !== "");
}

/**
 * The subjects after saving: a new subject at the end, or the edited one with its five
 * fields replaced (未設定 removes the default room). Null when the entries cannot be saved.
 */
export function saveSubject(subjects: readonly Subject[], entries: SubjectEntries, editedId: string | null): Subject[] | null {
  if (!canSaveSubject(entries)) return null;
  const fields = (base: Partial<Subject>): Subject => {
    const { defaultRoomId: _old, ...rest } = base;
    return {
      ...(rest as Subject),
      category: entries.category.trim(),
      name: entries.name.trim(),
      shortName: entries.shortName.trim(),
      requiresSpecialRoom: entries.requiresSpecialRoom,
      ...(entries.defaultRoomId !== "" ? { defaultRoomId: entries.defaultRoomId } : {}),
    };
  };
  if (editedId === null) return [...subjects, fields({ id: newId("subject") })];
  return subjects.map((subject) => (subject.id === editedId ? fields(subject) : subject));
}

/** "国語 · 現国 · 特別教室 · 図書室": the line under a subject's name. */
export function subjectDetails(subject: Subject, rooms: readonly Room[]): string {
  const parts = [subject.category, subject.shortName];
  if (subject.requiresSpecialRoom) parts.push("特別教室");
  if (subject.defaultRoomId) parts.push(rooms.find((room) => room.id === subject.defaultRoomId)?.name ?? "不明");
  return parts.join(" · ");
}

export interface SubjectUse {
  readonly lessons: number;
  /** Course programs that teach the subject (hours above 0). */
  readonly programs: number;
}

export function subjectUse(store: Pick<Store, "assignments" | "coursePrograms">, subjectId: string): SubjectUse {
  return {
    lessons: listOf(store.assignments).filter((a) => a.subjectId === subjectId).length,
    programs: listOf(store.coursePrograms).filter((program) => teaches(program, subjectId)).length,
  };
}

/**
 * The question before deleting a subject that lessons or programs use, or null when
 * nothing names it. Both keep their entries, which then name no subject.
 */
export function removeSubjectRequest(name: string, use: SubjectUse, hasTimetable: boolean): ConfirmRequest | null {
  if (use.lessons === 0 && use.programs === 0) return null;
  const users = [
    ...(use.lessons > 0 ? [`授業割り当てが ${use.lessons} 件`] : []),
    ...(use.programs > 0 ? [`教育課程が ${use.programs} つ`] : []),
  ].join("、");
  return {
    title: `「${name}」を消しますか？`,
    body: [
      `この教科を使う${users}あります。消しても、それらは残りますが、教科は「教科未設定」になります。授業割り当てで教科を選び直してください。`,
      ...(hasTimetable ? ["組んである時間割は空になります。"] : []),
    ],
    confirmLabel: "消す",
    danger: true,
  };
}
