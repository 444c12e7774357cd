// The generator's context: the store turned once into dense indices (days, slots,
// classes, teachers, rooms, subjects) and one row per lesson with every derived
// fact, plus the base order. Attempts read it and never change it.

import { hashText, type Hash } from "./hash";
import { Interner } from "./interner";
import { consecutiveLimit, teacherTable, uniqueInOrder, type TeacherTable } from "./storeFacts";
import type { AssignmentRecord, StoreRecords } from "./storeRecords";
import { buildWeek, NONE, type Week } from "./week";

/** One assignment after duplicate ids are removed. Index lists are deduplicated; the ordering keys count the raw lists. */
export interface Lesson {
  readonly id: string;
  readonly idHash: Hash;
  readonly classes: readonly number[];
  /** Per class: its (class, subject) pair index. */
  readonly classSubjects: readonly number[];
  readonly teachers: readonly number[];
  readonly room: number;
  readonly subject: number;
  readonly roomKnown: boolean;
  readonly avoidSameDay: boolean;
  readonly weeklyPeriods: number;
  readonly consecutiveLimit: number;
  /** In list order, repeats kept. */
  readonly fixedSlots: readonly number[];
  /** Per slot. */
  readonly teacherBlocked: Uint8Array;
  readonly fixed: Uint8Array;
  /** Per day: the rank of the day among the lesson's preferred days, or NONE. */
  readonly dayRank: Int32Array;
  readonly orderingKeys: readonly number[];
}

export interface Context {
  readonly lessons: readonly Lesson[];
  /** In order of their first dropped record. */
  readonly duplicateIds: readonly string[];
  readonly week: Week;
  readonly classCount: number;
  readonly teachers: Interner;
  readonly roomCount: number;
  /**
   * The (class, subject) pairs that lessons have: the same-day rule counts per pair
   * and day, so tables need no row for pairs no lesson has.
   */
  readonly classSubjectCount: number;
  /** Per teacher index. */
  readonly teacherLessons: readonly (readonly number[])[];
  readonly teacherDailyAverage: readonly number[];
  /** For each teacher record of the store, in store order: its teacher index or NONE. */
  readonly storeTeachers: readonly number[];
  readonly baseOrder: readonly number[];
  readonly balanceWeeklyLoad: boolean;
}

/**
 * The generator takes on a store only while slots × (classes + teachers + rooms +
 * lessons + class-subject pairs) stays within this many: no table of the context or
 * of an attempt is larger, so a store that would need gigabytes is refused before
 * they are allocated. A school needs well under a million.
 */
export const MAX_TABLE_CELLS = 2 ** 24;

/** A store beyond MAX_TABLE_CELLS: the refusal instead of a context. */
export interface TooLarge {
  readonly tooLarge: string;
}

export function buildContext(store: StoreRecords): Context | TooLarge {
  const { records, duplicateIds } = withoutDuplicateIds(store.assignments);
  const week = buildWeek(store.periodsPerDay, records.flatMap((record) => record.fixedSlots));
  const rows = tableRows(records);
  if (week.slots.length * rows > MAX_TABLE_CELLS) {
    return {
      tooLarge: `表が大きすぎて組めません（コマ数 ${week.slots.length} × クラス・教員・教室・授業の数 ${rows} が ${MAX_TABLE_CELLS} を超えます）`,
    };
  }
  const interners = { classes: new Interner(), teachers: new Interner(), rooms: new Interner(), subjects: new Interner() };
  const table = teacherTable(store.teachers);
  const roomIds = new Set(store.roomIds);
  const classSubjects = new Interner();
  const lessons = records.map((record) => {
    const lesson = readLesson(record, week, interners, table, roomIds);
    return { ...lesson, classSubjects: lesson.classes.map((c) => classSubjects.get(`${c}|${lesson.subject}`)) };
  });

  const teacherLoad = new Array<number>(interners.teachers.size).fill(0);
  const teacherLessons: number[][] = Array.from({ length: interners.teachers.size }, () => []);
  lessons.forEach((lesson, index) => {
    for (const teacher of lesson.teachers) {
      teacherLoad[teacher]! += lesson.weeklyPeriods;
      teacherLessons[teacher]!.push(index);
    }
  });
  const activeDayCount = Math.max(week.activeDays.length, 1);
  const complete: Lesson[] = lessons.map((lesson, index) => ({
    ...lesson,
    orderingKeys: orderingKeys(lesson, records[index]!, teacherLoad),
  }));
  const baseOrder = complete.map((_, index) => index);
  baseOrder.sort((a, b) => compareAssignments(complete[a]!, complete[b]!));

  return {
    lessons: complete,
    duplicateIds,
    week,
    classCount: interners.classes.size,
    teachers: interners.teachers,
    roomCount: interners.rooms.size,
    classSubjectCount: classSubjects.size,
    teacherLessons,
    teacherDailyAverage: teacherLoad.map((load) => load / activeDayCount),
    storeTeachers: store.teachers.map((teacher) => interners.teachers.find(teacher.id) ?? NONE),
    baseOrder,
    balanceWeeklyLoad: store.balanceWeeklyLoad,
  };
}

/** Classes, teachers, rooms, lessons and (class, subject) pairs: the rows of the tables. */
function tableRows(records: readonly AssignmentRecord[]): number {
  const classes = new Set<string>();
  const teachers = new Set<string>();
  const rooms = new Set<string>();
  const pairs = new Set<string>();
  for (const record of records) {
    for (const id of record.classIds) {
      classes.add(id);
      pairs.add(`${id}|${record.subjectId}`);
    }
    for (const id of record.teacherIds) teachers.add(id);
    rooms.add(record.roomId);
  }
  return classes.size + teachers.size + rooms.size + records.length + pairs.size;
}

/**
 * Orders lessons for the base order, each key larger first: fixed slots, classes,
 * avoid-same-day, heaviest teacher load, teachers. Returns key(b) − key(a) of the
 * first key that differs.
 */
export function compareAssignments(a: Lesson, b: Lesson): number {
  for (let k = 0; k < a.orderingKeys.length; k++) {
    const difference = b.orderingKeys[k]! - a.orderingKeys[k]!;
    if (difference !== 0) return difference;
  }
  return 0;
}

/** The last definition of an id wins; the earlier records with that id are dropped. */
function withoutDuplicateIds(assignments: readonly AssignmentRecord[]) {
  const last = new Map(assignments.map((record, index) => [record.id, index]));
  const duplicateIds = new Set<string>();
  const records: AssignmentRecord[] = [];
  assignments.forEach((record, index) => {
    if (last.get(record.id) === index) records.push(record);
    else duplicateIds.add(record.id);
  });
  return { records, duplicateIds: [...duplicateIds] };
}

type Interners = Record<"classes" | "teachers" | "rooms" | "subjects", Interner>;

function readLesson(
  record: AssignmentRecord,
  week: Week,
  interners: Interners,
  teachers: TeacherTable,
  roomIds: ReadonlySet<string>,
) {
  const slotCount = week.slots.length;
  const classes = uniqueInOrder(record.classIds).map((id) => interners.classes.get(id));
  const teacherIndices = uniqueInOrder(record.teacherIds).map((id) => interners.teachers.get(id));
  const room = interners.rooms.get(record.roomId);
  const subject = interners.subjects.get(record.subjectId);
  const fixedSlots = record.fixedSlots.map((slot) => week.find(slot)!);

  const teacherBlocked = new Uint8Array(slotCount);
  for (const id of record.teacherIds) {
    for (const slot of teachers.get(id)?.unavailableSlots ?? []) {
      const index = week.find(slot);
      if (index !== undefined) teacherBlocked[index] = 1;
    }
  }
  const fixed = new Uint8Array(slotCount);
  for (const slot of fixedSlots) fixed[slot] = 1;

  return {
    id: record.id,
    idHash: hashText(record.id),
    classes,
    teachers: teacherIndices,
    room,
    subject,
    roomKnown: roomIds.has(record.roomId),
    avoidSameDay: record.avoidSameDay,
    weeklyPeriods: weeklyPeriodsOf(record.weeklyPeriods),
    consecutiveLimit: consecutiveLimit(record.teacherIds, teachers),
    fixedSlots,
    teacherBlocked,
    fixed,
    dayRank: dayRanks(record, week),
  };
}

/** Floored; not a number or at most 0 gives 0; at most 2147483647. */
function weeklyPeriodsOf(value: number): number {
  const floored = Math.floor(value);
  return floored > 0 ? Math.min(floored, 2147483647) : 0;
}

/**
 * Lessons of the same subject, classes and teachers share one preferred starting
 * day, and different lessons spread their first choices over the week.
 */
function dayRanks(record: AssignmentRecord, week: Week): Int32Array {
  const ranks = new Int32Array(week.days.size).fill(NONE);
  const active = week.activeDays;
  if (active.length === 0) return ranks;
  const text = `${record.subjectId}:${record.classIds.join(",")}:${record.teacherIds.join(",")}`;
  const start = hashText(text).value % active.length;
  for (let j = 0; j < active.length; j++) ranks[active[(start + j) % active.length]!] = j;
  return ranks;
}

function orderingKeys(lesson: ReturnType<typeof readLesson>, record: AssignmentRecord, teacherLoad: readonly number[]) {
  const heaviest = lesson.teachers.reduce((max, teacher) => Math.max(max, teacherLoad[teacher]!), 0);
  return [
    record.fixedSlots.length,
    record.classIds.length,
    lesson.avoidSameDay ? 1 : 0,
    heaviest,
    record.teacherIds.length,
  ];
}
