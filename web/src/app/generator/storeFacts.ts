// Facts of the store shared by the generator and the verification.

import type { TeacherRecord } from "./storeRecords";

const DEFAULT_CONSECUTIVE_LIMIT = 3;

/** Teacher records by id; a later record with the same id replaces the earlier. */
export type TeacherTable = ReadonlyMap<string, TeacherRecord>;

export function teacherTable(teachers: readonly TeacherRecord[]): TeacherTable {
  return new Map(teachers.map((teacher) => [teacher.id, teacher]));
}

/**
 * The strictest maxConsecutiveLessons among the lesson's teachers; 3 for a teacher
 * id without a record or without a value, and 3 without teachers.
 */
export function consecutiveLimit(teacherIds: readonly string[], teachers: TeacherTable): number {
  let limit = Infinity;
  for (const id of teacherIds) {
    limit = Math.min(limit, teachers.get(id)?.maxConsecutiveLessons ?? DEFAULT_CONSECUTIVE_LIMIT);
  }
  return teacherIds.length === 0 ? DEFAULT_CONSECUTIVE_LIMIT : limit;
}

/** The list without repeats, first occurrences kept. */
export function uniqueInOrder(items: readonly string[]): string[] {
  return [...new Set(items)];
}
