// The editor of a pull-out lesson (取り出し): its entries, what keeps them from being
// saved, the rule they make in words, and the class, subject, lesson and timetable that
// saving them gives.

import {
  compareSlots,
  distinct,
  listOf,
  newId,
  slotKey,
  type Assignment,
  type GradeClass,
  type Store,
  type StorePulloutSource,
  type Subject,
  type TimetableCell,
} from "../../model";
import { isPullout } from "../checks";
import { weekLayout } from "../lessons";
import { readWholeNumber } from "./countEntry";

/** The choice of a class or subject that is made on saving. */
export const NEW = "new";

export const PULLOUT_SUBJECT_NAME = "取り出し";

export interface PulloutDraft {
  /** NEW or a class id. */
  readonly classChoice: string;
  readonly className: string;
  readonly grade: number;
  /** NEW or a subject id. */
  readonly subjectChoice: string;
  readonly subjectName: string;
  /** The weekly count as typed. */
  readonly weekly: string;
  /** First and second teacher, "" for none. */
  readonly teacherIds: readonly [string, string];
  readonly roomId: string;
  readonly sources: readonly StorePulloutSource[];
}

/** A new pull-out takes the subject named 取り出し when there is one. */
export function newPulloutDraft(store: Store): PulloutDraft {
  const subject = listOf(store.subjects).find((entry) => entry.name === PULLOUT_SUBJECT_NAME);
  return {
    classChoice: NEW,
    className: "",
    grade: 1,
    subjectChoice: subject?.id ?? NEW,
    subjectName: PULLOUT_SUBJECT_NAME,
    weekly: "2",
    teacherIds: ["", ""],
    roomId: "",
    sources: [],
  };
}

export function editPulloutDraft(store: Store, pullout: Assignment): PulloutDraft {
  const classId = listOf(pullout.classIds)[0];
  const known = (id: string | undefined, records: readonly { id: string }[]) => (id !== undefined && records.some((entry) => entry.id === id) ? id : NEW);
  const [first = "", second = ""] = listOf(pullout.teacherIds);
  return {
    ...newPulloutDraft(store),
    classChoice: known(classId, listOf(store.classes)),
    subjectChoice: known(pullout.subjectId, listOf(store.subjects)),
    weekly: String(pullout.weeklyPeriods),
    teacherIds: [first, second],
    roomId: pullout.roomId,
    sources: listOf(pullout.pulloutSources),
  };
}

/** Teachers after the second are kept as they are; the editor only says how many. */
export function furtherTeachers(pullout: Assignment | undefined): string[] {
  return listOf(pullout?.teacherIds).slice(2);
}

/** Choosing the gathering class takes it out of the sources. */
export function withGatheringClass(draft: PulloutDraft, classChoice: string): PulloutDraft {
  return { ...draft, classChoice, sources: draft.sources.filter((source) => source.classId !== classChoice) };
}

/** The classes that can still be added as sources. */
export function classesToAdd(store: Store, draft: PulloutDraft): GradeClass[] {
  return listOf(store.classes).filter((entry) => entry.id !== draft.classChoice && !draft.sources.some((source) => source.classId === entry.id));
}

export interface SubjectChoice {
  readonly subject: Subject;
  /** The class's weekly periods of the subject. */
  readonly weekly: number;
}

/** The subjects of the class's ordinary lessons, in subject-list order, with their weekly periods. */
export function sourceSubjects(store: Store, classId: string): SubjectChoice[] {
  const periods = new Map<string, number>();
  for (const lesson of listOf(store.assignments)) {
    if (isPullout(lesson) || !listOf(lesson.classIds).includes(classId)) continue;
    periods.set(lesson.subjectId, (periods.get(lesson.subjectId) ?? 0) + Math.max(0, lesson.weeklyPeriods || 0));
  }
  return listOf(store.subjects).flatMap((subject) => (periods.has(subject.id) ? [{ subject, weekly: periods.get(subject.id)! }] : []));
}

/** "選んだ科目の授業は、合わせて週4コマです。", and whether that is short of the pull-out. */
export function allowedPeriodsText(store: Store, source: StorePulloutSource, weekly: number | undefined): string {
  const sum = sourceSubjects(store, source.classId)
    .filter((choice) => source.subjectIds.includes(choice.subject.id))
    .reduce((total, choice) => total + choice.weekly, 0);
  const short = weekly !== undefined && sum > 0 && sum < weekly ? `取り出しの週${weekly}コマに足りません。` : "";
  return `選んだ科目の授業は、合わせて週${sum}コマです。${short}`;
}

export function sourceClassLabel(store: Store, classId: string): string {
  return listOf(store.classes).find((entry) => entry.id === classId)?.label ?? "消えたクラス";
}

/** "1-1（数学I・数学A）"; without subjects "1-1（科目を選んでいません）". */
export function sourceText(store: Store, source: StorePulloutSource): string {
  const names = listOf(source.subjectIds).map((id) => listOf(store.subjects).find((subject) => subject.id === id)?.name ?? id);
  return `${sourceClassLabel(store, source.classId)}（${names.length > 0 ? names.join("・") : "科目を選んでいません"}）`;
}

export function sourcesText(store: Store, sources: readonly StorePulloutSource[]): string {
  return sources.length > 0 ? sources.map((source) => sourceText(store, source)).join("、") : "まだ選んでいません";
}

/** The weekly count read from its text: a whole number of at least 1, else undefined. */
export function draftWeekly(draft: PulloutDraft): number | undefined {
  const reading = readWholeNumber(draft.weekly);
  return "value" in reading && reading.value !== null && reading.value >= 1 ? reading.value : undefined;
}

/** Why the draft cannot be saved, in the order the editor lists them. */
export function pulloutDraftErrors(store: Store, draft: PulloutDraft): string[] {
  const errors: string[] = [];
  if (draft.classChoice === NEW && draft.className.trim() === "") errors.push("集まるクラスの名前を入れてください。");
  if (draft.subjectChoice === NEW && draft.subjectName.trim() === "") errors.push("科目の名前を入れてください。");
  const weekly = draftWeekly(draft);
  const week = weekLayout(store.settings).totalPeriods;
  if (weekly === undefined) errors.push("週コマ数は 1 以上にしてください。");
  else if (week > 0 && weekly > week) errors.push(`週コマ数は、1週間のコマ数（${week}）までです。`);
  if (draft.sources.length === 0) errors.push("対象のクラスを1つ以上足してください。");
  for (const source of draft.sources) {
    if (source.subjectIds.length === 0) errors.push(`${sourceClassLabel(store, source.classId)} の抜けてよい科目を、1つ以上選んでください。`);
  }
  return errors;
}

/** The preview line under the editor. */
export function pulloutPreview(store: Store, draft: PulloutDraft): string {
  const errors = pulloutDraftErrors(store, draft);
  if (errors.length > 0) return `まだ保存できません: ${errors.join(" ")}`;
  return `保存する決まり: 週${draftWeekly(draft)}コマ。置くコマでは、${sourcesText(store, draft.sources)} になっていること。`;
}

export interface PulloutSave {
  readonly classes: GradeClass[];
  readonly subjects: Subject[];
  readonly assignments: Assignment[];
  readonly timetable: TimetableCell[];
  readonly message: string;
}

/** The payload of "applyPullout" for a draft without errors. */
export function savePullout(store: Store, draft: PulloutDraft, editedId?: string): PulloutSave {
  const { classes, classId } = gatheringClass(store, draft);
  const { subjects, subjectId } = pulloutSubject(store, draft);
  const weekly = Math.max(1, Math.floor(draftWeekly(draft) ?? 1));
  const edited = listOf(store.assignments).find((lesson) => lesson.id === editedId);
  const base: Assignment = edited ?? {
    id: newId("assignment"),
    classIds: [],
    subjectId,
    teacherIds: [],
    roomId: "",
    weeklyPeriods: weekly,
    fixedSlots: [],
    avoidSameDay: false,
  };
  // A new room replaces the room list; "no room" is written as an empty list.
  const { roomIds: _replaced, ...withoutRooms } = base;
  const rooms = draft.roomId === base.roomId ? base : { ...withoutRooms, roomId: draft.roomId, ...(draft.roomId === "" && { roomIds: [] }) };
  const record: Assignment = {
    ...rooms,
    classIds: [classId],
    subjectId,
    teacherIds: distinct([...draft.teacherIds, ...furtherTeachers(edited)].filter((id) => id !== "")),
    weeklyPeriods: weekly,
    fixedSlots: listOf(base.fixedSlots).slice(0, weekly),
    pulloutSources: draft.sources.filter((source) => source.classId !== classId).map((source) => ({ ...source, subjectIds: distinct(source.subjectIds) })),
  };
  const assignments = edited === undefined ? [...listOf(store.assignments), record] : listOf(store.assignments).map((lesson) => (lesson === edited ? record : lesson));
  return {
    classes,
    subjects,
    assignments,
    timetable: cutToWeekly(listOf(store.timetable), record),
    message:
      edited === undefined
        ? "取り出しを作りました。「2 組む」で組むと、抜けてよい科目のコマに入ります。"
        : "取り出しを直しました。時間割は変えていません。「2 組む」で、決まりを守っているかを確かめてください。",
  };
}

/** A new class goes after the last class number of its grade. */
function gatheringClass(store: Store, draft: PulloutDraft): { classes: GradeClass[]; classId: string } {
  const classes = [...listOf(store.classes)];
  if (draft.classChoice !== NEW) return { classes, classId: draft.classChoice };
  const grade = Math.max(1, Math.floor(draft.grade) || 1);
  const last = Math.max(0, ...classes.filter((entry) => entry.grade === grade).map((entry) => entry.classNum));
  const created: GradeClass = { id: newId("class"), grade, classNum: last + 1, label: draft.className.trim() || "特別支援学級" };
  return { classes: [...classes, created], classId: created.id };
}

/** A subject of the entered name is used again rather than made twice. */
function pulloutSubject(store: Store, draft: PulloutDraft): { subjects: Subject[]; subjectId: string } {
  const subjects = [...listOf(store.subjects)];
  if (draft.subjectChoice !== NEW) return { subjects, subjectId: draft.subjectChoice };
  const name = draft.subjectName.trim() || PULLOUT_SUBJECT_NAME;
  const existing = subjects.find((subject) => subject.name === name);
  if (existing !== undefined) return { subjects, subjectId: existing.id };
  const created: Subject = { id: newId("subject"), category: "特別支援", name, shortName: [...name].slice(0, 4).join(""), requiresSpecialRoom: false };
  return { subjects: [...subjects, created], subjectId: created.id };
}

/** A lesson placed more often than its weekly count keeps its fixed cells first, then the earliest. */
function cutToWeekly(timetable: readonly TimetableCell[], lesson: Assignment): TimetableCell[] {
  const own = timetable.filter((cell) => cell.assignmentId === lesson.id);
  if (own.length <= lesson.weeklyPeriods) return [...timetable];
  const fixed = new Set(lesson.fixedSlots.map(slotKey));
  const kept = new Set(
    [...own]
      .sort((a, b) => Number(fixed.has(slotKey(b.slot))) - Number(fixed.has(slotKey(a.slot))) || compareSlots(a.slot, b.slot))
      .slice(0, lesson.weeklyPeriods),
  );
  return timetable.filter((cell) => cell.assignmentId !== lesson.id || kept.has(cell));
}
