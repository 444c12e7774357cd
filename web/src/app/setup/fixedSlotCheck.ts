// What is wrong with the fixed slots before a timetable is built: periods the week does
// not have, teachers who cannot teach then, more fixed slots than weekly periods, runs
// that no split of the sessions fills, link groups fixed apart, and two lessons of one
// teacher, class or room fixed at the same period.

import { addToList, distinct, listOf, roomIdsOf, sessionLengthsOf, slotKey, slotLabel, type Assignment, type Store, type TimeSlot } from "../../model";
import { assignmentLabel, classLabel, indexRecords, linkGroupsOf, roomName, teacherName, type RecordIndex } from "../checks";
import { weekLayout } from "../lessons";

export type FixedSlotProblemKind =
  | "teacher-overlap"
  | "class-overlap"
  | "room-overlap"
  | "teacher-unavailable"
  | "over-weekly"
  | "session-mismatch"
  | "link-mismatch"
  | "out-of-range";

/** The list's order of kinds, with the label shown before each message. */
export const FIXED_SLOT_PROBLEM_LABELS: Readonly<Record<FixedSlotProblemKind, string>> = {
  "teacher-overlap": "教員が重なる",
  "class-overlap": "クラスが重なる",
  "room-overlap": "教室が重なる",
  "teacher-unavailable": "授業を入れない時間",
  "over-weekly": "週コマ数を超える",
  "session-mismatch": "続きコマに合わない",
  "link-mismatch": "組でそろっていない",
  "out-of-range": "時限の無いコマ",
};

const KIND_ORDER = Object.keys(FIXED_SLOT_PROBLEM_LABELS) as FixedSlotProblemKind[];

export interface FixedSlotProblem {
  readonly kind: FixedSlotProblemKind;
  readonly assignmentIds: readonly string[];
  /** The period concerned (overlaps, teacher-unavailable, out-of-range). */
  readonly slot?: TimeSlot;
  readonly message: string;
}

/** Slots by resource, then by slot key: the assignments fixed there, in list order. */
type Occupancy = Map<string, Map<string, { slot: TimeSlot; lessons: Assignment[] }>>;

export function fixedSlotProblems(store: Store): FixedSlotProblem[] {
  const index = indexRecords(store);
  const range = periodRange(store);
  const problems: FixedSlotProblem[] = [];
  const occupancy = { teacher: new Map(), class: new Map(), room: new Map() } satisfies Record<string, Occupancy>;
  for (const assignment of listOf(store.assignments)) {
    const label = assignmentLabel(index, assignment);
    const slots = distinctSlots(assignment.fixedSlots);
    const inRange = slots.filter((slot) => range(slot));
    for (const slot of slots) {
      if (!inRange.includes(slot)) {
        problems.push({
          kind: "out-of-range",
          assignmentIds: [assignment.id],
          slot,
          message: `「${label}」を、時限の無いコマ（${slotLabel(slot)}）に固定しています。`,
        });
        continue;
      }
      for (const teacherId of distinct(assignment.teacherIds)) {
        const teacher = index.teachers.get(teacherId);
        if (teacher === undefined || !listOf(teacher.unavailableSlots).some((blocked) => sameSlot(blocked, slot))) continue;
        problems.push({
          kind: "teacher-unavailable",
          assignmentIds: [assignment.id],
          slot,
          message: `${slotLabel(slot)}：教員「${teacher.name}」の授業を入れない時間に、「${label}」を固定しています。`,
        });
      }
      record(occupancy.teacher, distinct(assignment.teacherIds), slot, assignment);
      record(occupancy.class, distinct(assignment.classIds), slot, assignment);
      record(occupancy.room, distinct(roomIdsOf(assignment)), slot, assignment);
    }
    const lengths = sessionLengthsOf(assignment);
    if (lengths.some((length) => length > 1) && slots.length <= assignment.weeklyPeriods && !fitsSessions(inRange, lengths)) {
      problems.push({
        kind: "session-mismatch",
        assignmentIds: [assignment.id],
        message: `「${label}」は回の切り方が ${lengths.join("+")} ですが、固定のコマがそれに合っていません。続きコマは、続くコマをすべて固定してください（合わない固定は、自動で組むときに外れます）。`,
      });
    }
    if (slots.length > assignment.weeklyPeriods) {
      problems.push({
        kind: "over-weekly",
        assignmentIds: [assignment.id],
        message: `「${label}」は週 ${assignment.weeklyPeriods} コマですが、${slots.length} コマを固定しています。`,
      });
    }
  }
  problems.push(...linkMismatches(index, range));
  problems.push(...overlaps(index, "teacher-overlap", occupancy.teacher, (id) => `教員「${teacherName(index, id)}」`));
  problems.push(...overlaps(index, "class-overlap", occupancy.class, (id) => `クラス「${classLabel(index, id)}」`));
  problems.push(...overlaps(index, "room-overlap", occupancy.room, (id) => `教室「${roomName(index, id)}」`));
  // A stable sort keeps the order of discovery within a kind.
  return problems.sort((a, b) => KIND_ORDER.indexOf(a.kind) - KIND_ORDER.indexOf(b.kind));
}

/** The fixed slots of a lesson, each day and period once, in list order. */
export function distinctSlots(slots: readonly TimeSlot[] | undefined): TimeSlot[] {
  const seen = new Set<string>();
  return listOf(slots).filter((slot) => {
    const key = slotKey(slot);
    if (seen.has(key)) return false;
    seen.add(key);
    return true;
  });
}

/** Whether the week has the slot: a whole period from 1 to its day's count. */
export function periodRange(store: Store): (slot: TimeSlot) => boolean {
  const counts = new Map<string, number>(weekLayout(store.settings).days.map((day) => [day.key, day.periods]));
  return (slot) => Number.isInteger(slot.period) && slot.period >= 1 && slot.period <= (counts.get(slot.day) ?? 0);
}

function sameSlot(a: TimeSlot, b: TimeSlot): boolean {
  return a.day === b.day && a.period === b.period;
}

function record(occupancy: Occupancy, ids: readonly string[], slot: TimeSlot, assignment: Assignment): void {
  for (const id of ids) {
    const slots = occupancy.get(id) ?? new Map<string, { slot: TimeSlot; lessons: Assignment[] }>();
    const entry = slots.get(slotKey(slot)) ?? { slot, lessons: [] };
    entry.lessons.push(assignment);
    slots.set(slotKey(slot), entry);
    occupancy.set(id, slots);
  }
}

/**
 * Two or more lessons of one resource at one slot. Lessons of one link group share the
 * class and room by design; a teacher still cannot teach two of them.
 */
function overlaps(
  index: RecordIndex,
  kind: "teacher-overlap" | "class-overlap" | "room-overlap",
  occupancy: Occupancy,
  name: (id: string) => string,
): FixedSlotProblem[] {
  const problems: FixedSlotProblem[] = [];
  for (const [id, slots] of occupancy) {
    for (const { slot, lessons } of slots.values()) {
      if (lessons.length < 2) continue;
      const group = lessons[0]!.linkGroup;
      if (kind !== "teacher-overlap" && group && lessons.every((lesson) => lesson.linkGroup === group)) continue;
      const labels = lessons.map((lesson) => assignmentLabel(index, lesson)).join("、");
      problems.push({
        kind,
        assignmentIds: lessons.map((lesson) => lesson.id),
        slot,
        message: `${slotLabel(slot)}：${name(id)}の授業を ${lessons.length} つ固定しています（${labels}）。`,
      });
    }
  }
  return problems;
}

function linkMismatches(index: RecordIndex, range: (slot: TimeSlot) => boolean): FixedSlotProblem[] {
  const problems: FixedSlotProblem[] = [];
  for (const members of linkGroupsOf(listOf(index.store.assignments)).values()) {
    if (members.length < 2) continue;
    const fixedSet = (member: Assignment) =>
      distinctSlots(member.fixedSlots)
        .filter(range)
        .map(slotKey)
        .sort()
        .join(" ");
    const first = fixedSet(members[0]!);
    if (members.every((member) => fixedSet(member) === first)) continue;
    problems.push({
      kind: "link-mismatch",
      assignmentIds: members.map((member) => member.id),
      message: `同時に動かす授業（${members.map((member) => assignmentLabel(index, member)).join("、")}）の固定のコマが、そろっていません。自動で組むときは、どれかで固定したコマに、組ごと置きます。`,
    });
  }
  return problems;
}

/**
 * Whether the slots, split into runs of consecutive periods of one day, can each be
 * filled exactly by sessions of the list, every session used at most once (sessions may
 * be left over).
 */
export function fitsSessions(slots: readonly TimeSlot[], lengths: readonly number[]): boolean {
  const runs = runLengths(slots);
  const left = new Map<number, number>();
  for (const length of lengths) left.set(length, (left.get(length) ?? 0) + 1);
  const sizes = [...left.keys()].sort((a, b) => b - a);
  // Fills run `at` from its remaining length, taking sessions no longer than the last one
  // taken, so that each combination is tried once.
  const fill = (at: number, remaining: number, largest: number): boolean => {
    if (at === runs.length) return true;
    if (remaining === 0) return fill(at + 1, runs[at + 1] ?? 0, Infinity);
    for (const size of sizes) {
      if (size > remaining || size > largest || left.get(size)! === 0) continue;
      left.set(size, left.get(size)! - 1);
      const filled = fill(at, remaining - size, size);
      left.set(size, left.get(size)! + 1);
      if (filled) return true;
    }
    return false;
  };
  return fill(0, runs[0] ?? 0, Infinity);
}

/** Lengths of the runs of consecutive periods on one day, in week order. */
function runLengths(slots: readonly TimeSlot[]): number[] {
  const byDay = new Map<string, number[]>();
  for (const slot of slots) addToList(byDay, slot.day, slot.period);
  const runs: number[] = [];
  for (const periods of byDay.values()) {
    const sorted = [...new Set(periods)].sort((a, b) => a - b);
    sorted.forEach((period, at) => {
      if (at > 0 && sorted[at - 1] === period - 1) runs[runs.length - 1]!++;
      else runs.push(1);
    });
  }
  return runs;
}
