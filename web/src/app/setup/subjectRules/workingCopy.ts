// The copy of the teachers, the lessons and their placed slots that a list of rules
// changes step by step, with the notes gathered on the way and the teachers it created.

import { addToList, distinct, listOf, slotKey, type Assignment, type Store, type Teacher, type TimeSlot } from "../../../model";
import type { SchoolFacts } from "./schoolFacts";
import type { RuleIdSource } from "./types";

export interface WorkingCopy {
  readonly facts: SchoolFacts;
  readonly ids: RuleIdSource;
  teachers: Teacher[];
  assignments: Assignment[];
  /** The distinct slots where the timetable places each lesson, in cell order. */
  readonly placed: Map<string, TimeSlot[]>;
  /** The placed slots as the store's timetable gave them; the lists are shared with `placed` until changed. */
  readonly placedBefore: ReadonlyMap<string, readonly TimeSlot[]>;
  /** Each text once, in order of first occurrence. */
  readonly notes: string[];
  /** Teachers made in this run. */
  readonly created: Set<string>;
  /** A placeholder teacher is made rather than taken when taking one would load them past this. */
  readonly loadCap: number;
}

export function workingCopyOf(facts: SchoolFacts, ids: RuleIdSource): WorkingCopy {
  const { store } = facts;
  const largestLoad = Math.max(0, ...teacherLoads(store.assignments).values());
  const placed = placedSlots(store);
  return {
    facts,
    ids,
    teachers: [...listOf(store.teachers)],
    assignments: [...listOf(store.assignments)],
    placed,
    placedBefore: new Map(placed),
    notes: [],
    created: new Set(),
    loadCap: largestLoad > 0 ? largestLoad : facts.weekCapacity,
  };
}

/** The slots of each existing lesson in the store's timetable, each once. */
function placedSlots(store: Store): Map<string, TimeSlot[]> {
  const known = new Set(listOf(store.assignments).map((assignment) => assignment.id));
  const placed = new Map<string, TimeSlot[]>();
  const seen = new Set<string>();
  for (const cell of listOf(store.timetable)) {
    const key = `${cell.assignmentId}|${slotKey(cell.slot)}`;
    if (!known.has(cell.assignmentId) || seen.has(key)) continue;
    seen.add(key);
    addToList(placed, cell.assignmentId, cell.slot);
  }
  return placed;
}

export function addNote(copy: WorkingCopy, text: string): void {
  if (!copy.notes.includes(text)) copy.notes.push(text);
}

export function lessonById(copy: WorkingCopy, id: string): Assignment | undefined {
  return copy.assignments.find((assignment) => assignment.id === id);
}

/** Puts the new version of a lesson where the old one stood. */
export function replaceLesson(copy: WorkingCopy, lesson: Assignment): void {
  copy.assignments = copy.assignments.map((assignment) => (assignment.id === lesson.id ? lesson : assignment));
}

export function teacherById(copy: WorkingCopy, id: string): Teacher | undefined {
  return copy.teachers.find((teacher) => teacher.id === id);
}

/** Per teacher, the weekly periods of the lessons that list them (each lesson once). */
export function teacherLoads(assignments: readonly Assignment[]): Map<string, number> {
  const loads = new Map<string, number>();
  for (const assignment of listOf(assignments)) {
    const weekly = Number(assignment.weeklyPeriods) || 0;
    for (const id of distinct(assignment.teacherIds)) loads.set(id, (loads.get(id) ?? 0) + weekly);
  }
  return loads;
}
