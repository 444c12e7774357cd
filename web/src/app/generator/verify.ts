// Verification of timetable cells against the store: every broken hard rule is a
// violation with a machine-readable kind and a Japanese message. It reads the
// store's records again, independent of the generator's tables.

import { dayLabel } from "../../model";
import { consecutiveLimit, teacherTable, uniqueInOrder, type TeacherTable } from "./storeFacts";
import type { AssignmentRecord, Cell, SlotRecord, StoreRecords } from "./storeRecords";

export type ViolationKind =
  | "unknown-assignment"
  | "duplicate-cell"
  | "class-overlap"
  | "teacher-overlap"
  | "teacher-unavailable"
  | "unknown-room"
  | "room-overlap"
  | "same-day"
  | "over-weekly"
  | "consecutive";

export interface Violation {
  readonly kind: ViolationKind;
  readonly message: string;
}

/** The violations in the order found: per cell in list order, then weekly counts, then runs. */
export function verify(store: StoreRecords, cells: readonly Cell[]): Violation[] {
  const verifier = new Verifier(store);
  for (const cell of cells) verifier.checkCell(cell);
  verifier.checkWeeklyCounts();
  verifier.checkConsecutiveRuns();
  return verifier.violations;
}

/** A key of several strings that no choice of separator could make ambiguous. */
function keyOf(...parts: readonly string[]): string {
  return JSON.stringify(parts);
}

class Verifier {
  readonly violations: Violation[] = [];
  private readonly assignments: ReadonlyMap<string, AssignmentRecord>;
  private readonly teachers: TeacherTable;
  private readonly roomIds: ReadonlySet<string>;
  // Maps keep their keys in order of first appearance, which is the order of the reports.
  private readonly counts = new Map<string, number>();
  private readonly cellsSeen = new Set<string>();
  /** (class | teacher | room, slot key, id) and (class, day, subject) → the first assignment holding it. */
  private readonly holders = new Map<string, string>();
  private readonly periodsByDay = new Map<string, { id: string; day: string; periods: number[] }>();

  constructor(store: StoreRecords) {
    this.assignments = new Map(store.assignments.map((assignment) => [assignment.id, assignment]));
    this.teachers = teacherTable(store.teachers);
    this.roomIds = new Set(store.roomIds);
  }

  checkCell({ assignmentId: id, slot }: Cell): void {
    const label = `${dayLabel(slot.day)}${slot.period}限`;
    const assignment = this.assignments.get(id);
    if (assignment === undefined) return this.add("unknown-assignment", `存在しない授業ID: ${id}（${label}）`);
    this.counts.set(id, (this.counts.get(id) ?? 0) + 1);
    // Slots are compared as (day string, period) pairs.
    const key = keyOf(slot.day, String(slot.period));
    if (this.cellsSeen.has(keyOf(key, id))) {
      return this.add("duplicate-cell", `同じ授業が同じコマに2回あります: ${id}（${label}）`);
    }
    this.cellsSeen.add(keyOf(key, id));
    this.checkResources(assignment, slot, key, label);
    if (assignment.avoidSameDay) this.checkSameDay(assignment, slot.day);
    const groupKey = keyOf(id, slot.day);
    const group = this.periodsByDay.get(groupKey) ?? { id, day: slot.day, periods: [] };
    group.periods.push(slot.period);
    this.periodsByDay.set(groupKey, group);
  }

  /** Classes, teachers and the room, each taken by the first cell in a slot. */
  private checkResources(assignment: AssignmentRecord, slot: SlotRecord, key: string, label: string): void {
    const { id, classIds, teacherIds, roomId } = assignment;
    for (const classId of uniqueInOrder(classIds)) {
      const first = this.claim(keyOf("class", key, classId), id);
      if (first !== undefined) this.add("class-overlap", `学級が重なっています: ${classId}（${label}）${first} と ${id}`);
    }
    for (const teacherId of uniqueInOrder(teacherIds)) {
      const first = this.claim(keyOf("teacher", key, teacherId), id);
      if (first !== undefined) this.add("teacher-overlap", `教員が重なっています: ${teacherId}（${label}）${first} と ${id}`);
      const unavailable = this.teachers.get(teacherId)?.unavailableSlots ?? [];
      if (unavailable.some((blocked) => blocked.day === slot.day && blocked.period === slot.period)) {
        this.add("teacher-unavailable", `教員の授業不可コマに置かれています: ${teacherId}（${label}）${id}`);
      }
    }
    if (!this.roomIds.has(roomId)) {
      this.add("unknown-room", `未登録の教室の授業が置かれています: ${roomId}（${label}）${id}`);
    }
    const first = this.claim(keyOf("room", key, roomId), id);
    if (first !== undefined) this.add("room-overlap", `教室が重なっています: ${roomId}（${label}）${first} と ${id}`);
  }

  /** Only avoid-same-day cells take these keys, so two periods of one such lesson on a day clash with each other. */
  private checkSameDay({ id, classIds, subjectId }: AssignmentRecord, day: string): void {
    for (const classId of uniqueInOrder(classIds)) {
      const first = this.claim(keyOf("same-day", classId, day, subjectId), id);
      if (first !== undefined) {
        this.add("same-day", `同日重複回避の授業が同じ日に2回あります: ${classId} ${dayLabel(day)} ${first} と ${id}`);
      }
    }
  }

  checkWeeklyCounts(): void {
    for (const [id, count] of this.counts) {
      const { weeklyPeriods } = this.assignments.get(id)!;
      if (count > weeklyPeriods) {
        const message = `週コマ数を超えて置かれています: ${id}（週${weeklyPeriods}コマに対して${count}コマ）`;
        this.add("over-weekly", message);
      }
    }
  }

  checkConsecutiveRuns(): void {
    for (const { id, day, periods } of this.periodsByDay.values()) {
      const limit = consecutiveLimit(this.assignments.get(id)!.teacherIds, this.teachers);
      const run = longestRun(periods);
      if (run >= limit) {
        this.add("consecutive", `連続上限に達しています: ${id} ${dayLabel(day)}（${run}連続、上限${limit}）`);
      }
    }
  }

  private claim(key: string, id: string): string | undefined {
    const taken = this.holders.get(key);
    if (taken === undefined) this.holders.set(key, id);
    return taken;
  }

  private add(kind: ViolationKind, message: string): void {
    this.violations.push({ kind, message });
  }
}

/** The longest stretch of periods each exactly one more than the one before; a repeated period starts a new run. */
function longestRun(periods: readonly number[]): number {
  const sorted = [...periods].sort((a, b) => a - b);
  let longest = 0;
  let run = 0;
  sorted.forEach((period, i) => {
    run = i > 0 && period === sorted[i - 1]! + 1 ? run + 1 : 1;
    longest = Math.max(longest, run);
  });
  return longest;
}
