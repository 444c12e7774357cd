// What the rule application reads from the school but never changes: the order of the
// classes, their program keys and home rooms, the size of the week, and the prefixes
// that elective group names start with. Computed once per application.

import { compareText, DAY_KEYS, distinct, listOf, roomIdsOf, type Store } from "../../../model";
import { classLabel, indexRecords, type RecordIndex } from "../../checks";

export interface SchoolFacts {
  readonly store: Store;
  /** Lookups over the store as it was before the application. */
  readonly index: RecordIndex;
  /** Class-id lists made unique and sorted by grade, class number, then id; unknown classes last. */
  sortClassIds(ids: readonly string[]): string[];
  /** The grade and course program of a class ("1|cp-1"), or "class:" and its id without a program. */
  programKey(classId: string): string;
  /** The grade of a class as a key; an unknown class is a key of its own. */
  gradeKey(classId: string): string;
  classLabel(classId: string): string;
  homeRoom(classId: string): string | undefined;
  /** The first class, in class order, whose home room this is. */
  homeRoomClass(roomId: string): string | undefined;
  /** The sum of the periods of all days. */
  readonly weekCapacity: number;
  /** The most periods of any day, at least 1. */
  readonly largestDay: number;
  /** Class labels, program names and "{grade}年", longest first. */
  readonly groupNamePrefixes: readonly string[];
  /** A subject's place in the subject list; unknown subjects after every known one. */
  subjectPosition(subjectId: string): number;
}

export function schoolFacts(store: Store): SchoolFacts {
  const index = indexRecords(store);
  const classes = index.classes;
  const compareClassIds = (a: string, b: string): number => {
    const first = classes.get(a);
    const second = classes.get(b);
    if (first && second) return first.grade - second.grade || first.classNum - second.classNum || compareText(a, b);
    if (first || second) return first ? -1 : 1;
    return compareText(a, b);
  };
  const sortClassIds = (ids: readonly string[]) => distinct(ids).sort(compareClassIds);
  const homeRooms = homeRoomsOf(store, index);
  const classOrder = sortClassIds([...classes.keys()]);
  const periods = DAY_KEYS.map((day) => periodCount(store.settings.periodsPerDay[day]));
  const subjectPositions = new Map(listOf(store.subjects).map((subject, at) => [subject.id, at] as const));
  return {
    store,
    index,
    sortClassIds,
    programKey: (classId) => {
      const known = classes.get(classId);
      return known?.courseProgramId ? `${known.grade}|${known.courseProgramId}` : `class:${classId}`;
    },
    gradeKey: (classId) => {
      const known = classes.get(classId);
      return known ? String(known.grade) : `class:${classId}`;
    },
    classLabel: (classId) => classLabel(index, classId),
    homeRoom: (classId) => homeRooms.get(classId),
    homeRoomClass: (roomId) => classOrder.find((classId) => homeRooms.get(classId) === roomId),
    weekCapacity: periods.reduce((sum, count) => sum + count, 0),
    largestDay: Math.max(1, ...periods),
    groupNamePrefixes: groupNamePrefixes(store),
    subjectPosition: (subjectId) => subjectPositions.get(subjectId) ?? subjectPositions.size,
  };
}

function periodCount(value: unknown): number {
  return typeof value === "number" && Number.isFinite(value) && value > 0 ? Math.floor(value) : 0;
}

/**
 * A class's home room: the room named after the class ("1-1教室"); otherwise the normal
 * room its own (single-class) lessons use for the most weekly periods, the first met on ties.
 */
function homeRoomsOf(store: Store, index: RecordIndex): Map<string, string> {
  const byName = new Map<string, string>();
  for (const room of listOf(store.rooms)) if (!byName.has(room.name)) byName.set(room.name, room.id);
  const homeRooms = new Map<string, string>();
  for (const gradeClass of index.classes.values()) {
    const named = byName.get(`${gradeClass.label}教室`);
    const room = named ?? mostUsedNormalRoom(store, index, gradeClass.id);
    if (room !== undefined) homeRooms.set(gradeClass.id, room);
  }
  return homeRooms;
}

function mostUsedNormalRoom(store: Store, index: RecordIndex, classId: string): string | undefined {
  const periods = new Map<string, number>();
  for (const assignment of listOf(store.assignments)) {
    const classIds = distinct(assignment.classIds);
    if (classIds.length !== 1 || classIds[0] !== classId) continue;
    for (const roomId of distinct(roomIdsOf(assignment))) {
      if (index.rooms.get(roomId)?.type !== "normal") continue;
      periods.set(roomId, (periods.get(roomId) ?? 0) + (Number(assignment.weeklyPeriods) || 0));
    }
  }
  let best: string | undefined;
  for (const [roomId, sum] of periods) if (best === undefined || sum > periods.get(best)!) best = roomId;
  return best;
}

function groupNamePrefixes(store: Store): string[] {
  const classes = listOf(store.classes);
  const texts = [
    ...classes.map((gradeClass) => gradeClass.label),
    ...listOf(store.coursePrograms).map((program) => program.name),
    ...classes.map((gradeClass) => `${gradeClass.grade}年`),
  ];
  return distinct(texts.filter((text) => typeof text === "string" && text !== "")).sort((a, b) => b.length - a.length);
}
