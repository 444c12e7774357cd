// What a list of rules would change, counted from the store before and the working copy
// after: lessons, sessions, teachers, rooms, fixed periods and the placed timetable.

import {
  compareText,
  distinct,
  isDayKey,
  listOf,
  roomIdsOf,
  sessionLengthsOf,
  slotKey,
  type Assignment,
  type Store,
  type TimetableCell,
} from "../../../model";
import { sameList } from "./ruleGroups";
import { fitsSessionLengths, sessionPattern } from "./sessionPatterns";
import type { TeacherOutcome } from "./teacherCleanup";
import { teacherLoads, type WorkingCopy } from "./workingCopy";

export interface SessionChange {
  readonly weekly: number;
  /** The new session pattern. */
  readonly pattern: string;
  readonly count: number;
}

export interface RuleReport {
  /** Whether a lesson, the number of lessons, the teachers or the timetable changes. */
  readonly changes: boolean;
  readonly before: number;
  readonly after: number;
  /** Lessons that change or are new. */
  readonly changed: number;
  readonly sessionChanges: readonly SessionChange[];
  readonly addedPlaceholders: readonly string[];
  readonly removedPlaceholders: readonly string[];
  /** The change of the teachers of all lessons added up (each lesson's distinct teachers). */
  readonly teacherPlaces: number;
  /** Rooms that some lesson used before and none uses after. */
  readonly freedRooms: readonly string[];
  readonly hadTimetable: boolean;
  /** Class, subject and slot triples of the timetable that go. */
  readonly removedCells: number;
  /** Changed lessons whose fixed periods no longer fit their sessions. */
  readonly fixedMisfits: number;
  /** Teachers whose new load exceeds the periods of the week. */
  readonly overloaded: readonly string[];
  readonly notes: readonly string[];
}

export function reportOf(copy: WorkingCopy, teachers: TeacherOutcome, timetable: readonly TimetableCell[]): RuleReport {
  const { store, index, weekCapacity } = copy.facts;
  const before = index.assignments;
  const lessonsBefore = listOf(store.assignments);
  const changedLessons = copy.assignments.filter((lesson) => !sameValue(before.get(lesson.id), lesson));
  // The same cells of lessons with the same classes and subjects lose nothing.
  const regrouped = changedLessons.some((lesson) => {
    const old = before.get(lesson.id);
    return old === undefined || old.subjectId !== lesson.subjectId || !sameList(listOf(old.classIds), listOf(lesson.classIds));
  });
  const triplesAfter = timetable === store.timetable && !regrouped ? undefined : cellTriples(copy.assignments, timetable);
  const removedCells =
    triplesAfter === undefined ? 0 : [...cellTriples(lessonsBefore, listOf(store.timetable))].filter((triple) => !triplesAfter.has(triple)).length;
  const loadsBefore = teacherLoads(lessonsBefore);
  const loadsAfter = teacherLoads(copy.assignments);
  const roomsAfter = new Set(copy.assignments.flatMap(roomIdsOf));
  return {
    changes:
      changedLessons.length > 0 ||
      copy.assignments.length !== lessonsBefore.length ||
      teachers.teachers !== store.teachers ||
      timetable !== store.timetable,
    before: lessonsBefore.length,
    after: copy.assignments.length,
    changed: changedLessons.length,
    sessionChanges: sessionChanges(changedLessons, before),
    addedPlaceholders: teachers.added,
    removedPlaceholders: teachers.removed,
    teacherPlaces: teacherPlaces(copy.assignments) - teacherPlaces(lessonsBefore),
    freedRooms: distinct(lessonsBefore.flatMap(roomIdsOf))
      .filter((id) => !roomsAfter.has(id))
      .flatMap((id) => index.rooms.get(id)?.name ?? []),
    hadTimetable: listOf(store.timetable).length > 0,
    removedCells,
    fixedMisfits: changedLessons.filter((lesson) => fixedMisfit(store, before.get(lesson.id), lesson)).length,
    overloaded: teachers.teachers
      .filter((teacher) => {
        const load = loadsAfter.get(teacher.id) ?? 0;
        return load > weekCapacity && load !== (loadsBefore.get(teacher.id) ?? 0);
      })
      .map((teacher) => teacher.name),
    notes: copy.notes,
  };
}

/** Equal as data: the same members with equal values, whatever their order. */
function sameValue(a: unknown, b: unknown): boolean {
  if (a === b) return true;
  if (typeof a !== "object" || typeof b !== "object" || a === null || b === null) return false;
  if (Array.isArray(a) || Array.isArray(b)) {
    return Array.isArray(a) && Array.isArray(b) && a.length === b.length && a.every((value, at) => sameValue(value, b[at]));
  }
  const first = Object.entries(a).filter(([, value]) => value !== undefined);
  const second = Object.entries(b).filter(([, value]) => value !== undefined);
  const other = new Map(second);
  return first.length === second.length && first.every(([key, value]) => other.has(key) && sameValue(value, other.get(key)));
}

function sessionChanges(changed: readonly Assignment[], before: ReadonlyMap<string, Assignment>): SessionChange[] {
  const counts = new Map<string, SessionChange>();
  for (const lesson of changed) {
    const lengths = sessionLengthsOf(lesson);
    const old = before.get(lesson.id);
    const pattern = sessionPattern(lengths);
    const counted = old === undefined ? lengths.some((length) => length > 1) : sessionPattern(sessionLengthsOf(old)) !== pattern;
    if (!counted) continue;
    const key = `${lesson.weeklyPeriods}|${pattern}`;
    const entry = counts.get(key);
    counts.set(key, { weekly: lesson.weeklyPeriods, pattern, count: (entry?.count ?? 0) + 1 });
  }
  return [...counts.values()].sort((a, b) => a.weekly - b.weekly || compareText(a.pattern, b.pattern));
}

function teacherPlaces(lessons: readonly Assignment[]): number {
  return lessons.reduce((sum, lesson) => sum + distinct(lesson.teacherIds).length, 0);
}

/** "class|subject|slot" of every placed period of a known lesson. */
function cellTriples(lessons: readonly Assignment[], cells: readonly TimetableCell[]): Set<string> {
  const byId = new Map(lessons.map((lesson) => [lesson.id, lesson]));
  const triples = new Set<string>();
  for (const cell of cells) {
    const lesson = byId.get(cell.assignmentId);
    if (lesson === undefined) continue;
    for (const classId of listOf(lesson.classIds)) triples.add(`${classId}|${lesson.subjectId}|${slotKey(cell.slot)}`);
  }
  return triples;
}

/** The fixed periods within the week no longer fit the sessions, and that is new. */
function fixedMisfit(store: Store, old: Assignment | undefined, lesson: Assignment): boolean {
  const inWeek = (candidate: Assignment) =>
    listOf(candidate.fixedSlots).filter(
      (slot) => isDayKey(slot.day) && Number.isInteger(slot.period) && slot.period >= 1 && slot.period <= store.settings.periodsPerDay[slot.day],
    );
  const lengths = sessionLengthsOf(lesson);
  if (fitsSessionLengths(inWeek(lesson), lengths)) return false;
  if (old === undefined) return true;
  const oldLengths = sessionLengthsOf(old);
  return fitsSessionLengths(inWeek(old), oldLengths) || !sameList(oldLengths, lengths);
}
