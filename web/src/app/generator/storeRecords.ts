// The store as the generator and the verification read it: only the members they
// use, checked for shape once, so that later code works on plain records.

export interface SlotRecord {
  readonly day: string;
  /** An integer of magnitude at most 2^53 − 1. */
  readonly period: number;
}

/** One placed period of an assignment. */
export interface Cell {
  readonly assignmentId: string;
  readonly slot: SlotRecord;
}

export interface TeacherRecord {
  readonly id: string;
  readonly unavailableSlots: readonly SlotRecord[];
  /** Absent or null: not set. */
  readonly maxConsecutiveLessons: number | undefined;
}

export interface AssignmentRecord {
  readonly id: string;
  readonly subjectId: string;
  readonly roomId: string;
  /** Raw lists, repeats kept. */
  readonly classIds: readonly string[];
  readonly teacherIds: readonly string[];
  readonly fixedSlots: readonly SlotRecord[];
  /** As it stands; absent or null count 0. */
  readonly weeklyPeriods: number;
  readonly avoidSameDay: boolean;
}

export interface StoreRecords {
  /** Per day key in day order, already converted to a count. */
  readonly periodsPerDay: readonly number[];
  readonly balanceWeeklyLoad: boolean;
  readonly teachers: readonly TeacherRecord[];
  readonly roomIds: readonly string[];
  readonly assignments: readonly AssignmentRecord[];
}

export type ReadResult<T> = { readonly ok: true; readonly value: T } | { readonly ok: false; readonly error: string };
