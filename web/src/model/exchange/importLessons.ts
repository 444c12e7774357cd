// Placed lessons of an exchange file as assignments and timetable cells. Lessons that
// share subject, teachers, classes and rooms are one weekly lesson; lessons taught
// together (one link id in one slot) become linked groups when they always meet.

import { slotKey } from "../days";
import { newId } from "../ids";
import type { Assignment, GradeClass, Room, Subject, TimetableCell } from "../types";
import type { ExchangeLesson } from "./document";

export const PLACEHOLDER_SUBJECT_NAME = "科目なし";
export const DEFAULT_CATEGORY = "未分類";

export interface LessonImport {
  assignments: Assignment[];
  timetable: TimetableCell[];
  /** Lessons with neither a class nor a room. */
  skipped: number;
  /** Lessons placed under the placeholder subject. */
  withoutSubject: number;
  linkedGroups: number;
  /** Weekly periods of lessons taught together in some slots and apart in others. */
  unjoinedPeriods: number;
}

/**
 * Builds the assignments. Adds the homerooms it makes up to `rooms` and the placeholder
 * subject, when needed, to `subjects`.
 */
export function lessonsFromFile(
  lessons: readonly ExchangeLesson[],
  classes: readonly GradeClass[],
  rooms: Room[],
  subjects: Subject[],
): LessonImport {
  const classesById = new Map(classes.map((entry) => [entry.id, entry]));
  const homerooms = homeroomFinder(rooms);
  const placeholder = placeholderSubject(subjects);
  const bySignature = new Map<string, Assignment>();
  const links = new Map<string, Assignment[]>();
  const result: LessonImport = { assignments: [], timetable: [], skipped: 0, withoutSubject: 0, linkedGroups: 0, unjoinedPeriods: 0 };

  for (const lesson of lessons) {
    const classIds = unique(lesson.classIds).filter((id) => classesById.has(id));
    const teacherIds = unique(lesson.teacherIds);
    const firstClass = classIds[0] === undefined ? undefined : classesById.get(classIds[0]);
    const roomIds = lesson.roomIds.length > 0 ? unique(lesson.roomIds) : firstClass ? [homerooms(firstClass.label)] : [];
    if (roomIds.length === 0) {
      result.skipped++;
      continue;
    }
    if (lesson.subjectId === null) result.withoutSubject++;
    const subjectId = lesson.subjectId ?? placeholder();
    const signature = JSON.stringify([subjectId, sorted(teacherIds), sorted(classIds), sorted(roomIds)]);
    let assignment = bySignature.get(signature);
    if (assignment === undefined) {
      assignment = newAssignment(subjectId, teacherIds, classIds, roomIds);
      bySignature.set(signature, assignment);
      result.assignments.push(assignment);
    }
    assignment.weeklyPeriods++;
    result.timetable.push({ slot: { day: lesson.day, period: lesson.period }, assignmentId: assignment.id } as TimetableCell);
    if (lesson.linkId !== null) {
      const key = JSON.stringify([lesson.linkId, lesson.day, lesson.period]);
      links.get(key)?.push(assignment) ?? links.set(key, [assignment]);
    }
  }
  Object.assign(result, linkGroups(result.assignments, result.timetable, links.values()));
  return result;
}

function newAssignment(subjectId: string, teacherIds: string[], classIds: string[], roomIds: string[]): Assignment {
  const assignment: Assignment = {
    id: newId("assignment"),
    classIds,
    subjectId,
    teacherIds,
    roomId: roomIds[0]!,
    weeklyPeriods: 0,
    fixedSlots: [],
    avoidSameDay: false,
  };
  if (roomIds.length > 1) assignment.roomIds = roomIds;
  return assignment;
}

/** The id of the room "{label}教室", made the first time no room has that name. */
function homeroomFinder(rooms: Room[]): (classLabel: string) => string {
  const byName = new Map<string, string>();
  for (const room of rooms) if (!byName.has(room.name)) byName.set(room.name, room.id);
  return (classLabel) => {
    const name = `${classLabel}教室`;
    let id = byName.get(name);
    if (id === undefined) {
      id = newId("room");
      rooms.push({ id, name, type: "normal" });
      byName.set(name, id);
    }
    return id;
  };
}

/** The id of the one subject for lessons without one, made on first use. */
function placeholderSubject(subjects: Subject[]): () => string {
  let id: string | undefined;
  return () => {
    if (id === undefined) {
      id = newId("subject");
      subjects.push({
        id,
        category: DEFAULT_CATEGORY,
        name: PLACEHOLDER_SUBJECT_NAME,
        shortName: PLACEHOLDER_SUBJECT_NAME,
        requiresSpecialRoom: false,
      });
    }
    return id;
  };
}

/**
 * Joins the assignments recorded under one link key, transitively. A joined set whose
 * members meet in exactly the same slots becomes a linked group 組1, 組2, … (in the
 * order of each set's earliest assignment); any other set stays apart, its periods
 * counted, since linking would move lessons that the file placed apart.
 */
function linkGroups(
  assignments: Assignment[],
  timetable: readonly TimetableCell[],
  recorded: Iterable<Assignment[]>,
): Pick<LessonImport, "linkedGroups" | "unjoinedPeriods"> {
  const parent = new Map<Assignment, Assignment>();
  const root = (assignment: Assignment): Assignment => {
    let top = assignment;
    while (parent.has(top)) top = parent.get(top)!;
    if (top !== assignment) parent.set(assignment, top);
    return top;
  };
  for (const [first, ...others] of recorded) {
    for (const other of others) {
      const [from, to] = [root(other), root(first!)];
      if (from !== to) parent.set(from, to);
    }
  }
  // Sets in the order of their earliest assignment: the first member seen names the set.
  const sets = new Map<Assignment, Assignment[]>();
  for (const assignment of assignments) {
    const top = root(assignment);
    sets.get(top)?.push(assignment) ?? sets.set(top, [assignment]);
  }
  const slots = slotSets(timetable);
  let linkedGroups = 0;
  let unjoinedPeriods = 0;
  for (const members of sets.values()) {
    if (members.length < 2) continue;
    const first = slots.get(members[0]!.id)!;
    if (members.every((member) => sameSet(slots.get(member.id)!, first))) {
      const name = `組${++linkedGroups}`;
      for (const member of members) member.linkGroup = name;
    } else {
      unjoinedPeriods += members.reduce((sum, member) => sum + member.weeklyPeriods, 0);
    }
  }
  return { linkedGroups, unjoinedPeriods };
}

function slotSets(timetable: readonly TimetableCell[]): Map<string, Set<string>> {
  const slots = new Map<string, Set<string>>();
  for (const { assignmentId, slot } of timetable) {
    slots.set(assignmentId, (slots.get(assignmentId) ?? new Set()).add(slotKey(slot)));
  }
  return slots;
}

function sameSet(a: ReadonlySet<string>, b: ReadonlySet<string>): boolean {
  return a.size === b.size && [...a].every((entry) => b.has(entry));
}

function unique(ids: readonly string[]): string[] {
  return [...new Set(ids)];
}

function sorted(ids: readonly string[]): string[] {
  return [...ids].sort();
}
