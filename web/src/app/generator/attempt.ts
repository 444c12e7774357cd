// One attempt's state and its elementary changes. Every table is a flat array of
// small counters indexed by dense ids (slot × class, teacher × day, …), so that
// placing and removing a period is plain arithmetic. Changes go through an undo log
// of signed entries, +(lesson × S + slot + 1) for a placement and the negative for
// a removal, so that a failed repair or balancing step rolls back exactly.

import type { Context, Lesson } from "./context";
import { hashText, type Hash } from "./hash";

export class Attempt {
  readonly context: Context;
  readonly slotCount: number;
  private readonly dayCount: number;
  private readonly slotClass: Int32Array;
  private readonly slotTeacher: Int32Array;
  private readonly slotRoom: Int32Array;
  readonly teacherDay: Int32Array;
  readonly classDay: Int32Array;
  readonly lessonDay: Int32Array;
  /** (class, subject) pair × day: lessons of a subject a class has on a day. */
  private readonly classSubjectDay: Int32Array;
  /** Number of lessons per slot. */
  readonly slotLoad: Int32Array;
  readonly placed: Uint8Array;
  readonly placedCount: Int32Array;
  /** Per slot, the lessons placed there; a removal moves the last entry into the gap. */
  readonly slotLessons: number[][];
  readonly inRelocation: Int32Array;
  private readonly log: number[] = [];
  total = 0;
  readonly warnings: string[] = [];
  readonly seeds: AttemptSeeds;

  constructor(context: Context, attemptNumber: number) {
    const { week, lessons } = context;
    const slots = week.slots.length;
    const days = week.days.size;
    this.context = context;
    this.slotCount = slots;
    this.dayCount = days;
    this.slotClass = new Int32Array(slots * context.classCount);
    this.slotTeacher = new Int32Array(slots * context.teachers.size);
    this.slotRoom = new Int32Array(slots * context.roomCount);
    this.teacherDay = new Int32Array(context.teachers.size * days);
    this.classDay = new Int32Array(context.classCount * days);
    this.lessonDay = new Int32Array(lessons.length * days);
    this.classSubjectDay = new Int32Array(context.classSubjectCount * days);
    this.slotLoad = new Int32Array(slots);
    this.placed = new Uint8Array(lessons.length * slots);
    this.placedCount = new Int32Array(lessons.length);
    this.slotLessons = Array.from({ length: slots }, () => []);
    this.inRelocation = new Int32Array(lessons.length);
    this.seeds = attemptSeeds(attemptNumber);
  }

  isPlaced(lesson: number, slot: number): boolean {
    return this.placed[lesson * this.slotCount + slot] === 1;
  }

  dayOf(slot: number): number {
    return this.context.week.slots[slot]!.day;
  }

  /** Places one period if the rules allow it. */
  place(lesson: number, slot: number): boolean {
    if (!this.canPlace(lesson, slot)) return false;
    this.applyDelta(lesson, slot, 1);
    this.log.push(lesson * this.slotCount + slot + 1);
    return true;
  }

  remove(lesson: number, slot: number): void {
    if (!this.isPlaced(lesson, slot)) return;
    this.applyDelta(lesson, slot, -1);
    this.log.push(-(lesson * this.slotCount + slot + 1));
  }

  mark(): number {
    return this.log.length;
  }

  rollBack(mark: number): void {
    while (this.log.length > mark) {
      const entry = this.log.pop()!;
      const cell = Math.abs(entry) - 1;
      this.applyDelta(Math.floor(cell / this.slotCount), cell % this.slotCount, entry > 0 ? -1 : 1);
    }
  }

  clearLog(): void {
    this.log.length = 0;
  }

  canPlace(lesson: number, slot: number): boolean {
    if (this.isPlaced(lesson, slot)) return false;
    const { classes, teachers, room } = this.lesson(lesson);
    const { classCount, roomCount } = this.context;
    const teacherCount = this.context.teachers.size;
    if (classes.some((c) => this.slotClass[slot * classCount + c]! > 0)) return false;
    if (teachers.some((t) => this.slotTeacher[slot * teacherCount + t]! > 0)) return false;
    if (this.slotRoom[slot * roomCount + room]! > 0) return false;
    return this.passesOwnRules(lesson, slot);
  }

  /** The lesson's own rules at a slot, whatever else is placed there. */
  passesOwnRules(lesson: number, slot: number): boolean {
    const l = this.lesson(lesson);
    if (!l.roomKnown || l.teacherBlocked[slot] === 1) return false;
    if (l.avoidSameDay) {
      const day = this.dayOf(slot);
      if (l.classSubjects.some((pair) => this.classSubjectDay[pair * this.dayCount + day]! > 0)) return false;
    }
    return this.consecutiveLength(lesson, slot) < l.consecutiveLimit;
  }

  /** The run of the lesson's own periods that a period at the slot would make. */
  consecutiveLength(lesson: number, slot: number): number {
    const slots = this.context.week.slots;
    let length = 1;
    for (let s = slots[slot]!.prev; s >= 0 && this.isPlaced(lesson, s); s = slots[s]!.prev) length++;
    for (let s = slots[slot]!.next; s >= 0 && this.isPlaced(lesson, s); s = slots[s]!.next) length++;
    return length;
  }

  private applyDelta(lesson: number, slot: number, delta: 1 | -1): void {
    const l = this.lesson(lesson);
    const { classCount, roomCount } = this.context;
    const teacherCount = this.context.teachers.size;
    const day = this.dayOf(slot);
    l.classes.forEach((c, i) => {
      this.slotClass[slot * classCount + c]! += delta;
      this.classDay[c * this.dayCount + day]! += delta;
      this.classSubjectDay[l.classSubjects[i]! * this.dayCount + day]! += delta;
    });
    for (const t of l.teachers) {
      this.slotTeacher[slot * teacherCount + t]! += delta;
      this.teacherDay[t * this.dayCount + day]! += delta;
    }
    this.slotRoom[slot * roomCount + l.room]! += delta;
    this.lessonDay[lesson * this.dayCount + day]! += delta;
    this.slotLoad[slot]! += delta;
    this.placedCount[lesson]! += delta;
    this.total += delta;
    const list = this.slotLessons[slot]!;
    if (delta === 1) {
      this.placed[lesson * this.slotCount + slot] = 1;
      list.push(lesson);
    } else {
      this.placed[lesson * this.slotCount + slot] = 0;
      const at = list.indexOf(lesson);
      list[at] = list[list.length - 1]!;
      list.pop();
    }
  }

  lesson(lesson: number): Lesson {
    return this.context.lessons[lesson]!;
  }
}

/** The seed texts of an attempt as hashes; d is the depth of a placement (0, 1, 2). */
export interface AttemptSeeds {
  /** "a:" */
  readonly prefix: Hash;
  /** "a:direct:d:" */
  readonly direct: readonly Hash[];
  /** "a:quorvel:d:" */
  readonly repair: readonly Hash[];
  /** "a:d:" */
  readonly pick: readonly Hash[];
}

function attemptSeeds(a: number): AttemptSeeds {
  const depths = [0, 1, 2];
  return {
    prefix: hashText(`${a}:`),
    direct: depths.map((d) => hashText(`${a}:direct:${d}:`)),
    repair: depths.map((d) => hashText(`${a}:quorvel:${d}:`)),
    pick: depths.map((d) => hashText(`${a}:${d}:`)),
  };
}
