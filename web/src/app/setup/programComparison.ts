// A class's lessons beside its course program: the weekly totals of both, and one row per
// subject of the program with the class's own lesson of that subject, if any; and the
// lesson written from such a row when its teachers are chosen.

import { listOf, newId, type Assignment, type CourseProgram, type GradeClass, type Store, type Subject } from "../../model";
import { programTotal, subjectHours } from "./coursePrograms";

export function programOf(store: Pick<Store, "coursePrograms">, gradeClass: GradeClass | undefined): CourseProgram | undefined {
  const id = gradeClass?.courseProgramId;
  return id ? listOf(store.coursePrograms).find((program) => program.id === id) : undefined;
}

/** The lessons that include the class, in list order. */
export function lessonsOfClass(assignments: readonly Assignment[], classId: string): Assignment[] {
  return assignments.filter((a) => listOf(a.classIds).includes(classId));
}

/** The weekly periods of the lessons together; a damaged count adds nothing. */
export function weeklyTotal(lessons: readonly Assignment[]): number {
  return lessons.reduce((sum, a) => sum + (Number.isFinite(a.weeklyPeriods) ? a.weeklyPeriods : 0), 0);
}

export interface ClassTotals {
  /** Weekly periods of the class's lessons. */
  readonly lessons: number;
  /** The program's total; null without a program. */
  readonly program: number | null;
  /** Both are known and equal. */
  readonly matches: boolean;
}

export function classTotals(store: Pick<Store, "assignments" | "coursePrograms">, gradeClass: GradeClass): ClassTotals {
  const lessons = weeklyTotal(lessonsOfClass(listOf(store.assignments), gradeClass.id));
  const program = programOf(store, gradeClass);
  const total = program === undefined ? null : programTotal(program);
  return { lessons, program: total, matches: total !== null && total === lessons };
}

/** The lesson taught to this class alone in this subject (the first, should there be several). */
export function ownLesson(assignments: readonly Assignment[], classId: string, subjectId: string): Assignment | undefined {
  return assignments.find(
    (a) => a.subjectId === subjectId && listOf(a.classIds).length === 1 && a.classIds[0] === classId,
  );
}

export interface ProgramRow {
  readonly subjectId: string;
  /** Undefined when the subject no longer exists. */
  readonly subject: Subject | undefined;
  readonly hours: number;
  readonly lesson: Assignment | undefined;
}

/** One row per entry of the program, in its order, including subjects taken out (0 periods). */
export function programRows(store: Pick<Store, "assignments" | "subjects">, program: CourseProgram, classId: string): ProgramRow[] {
  const assignments = listOf(store.assignments);
  return Object.keys(program.subjectHours).map((subjectId) => ({
    subjectId,
    subject: listOf(store.subjects).find((s) => s.id === subjectId),
    hours: subjectHours(program, subjectId),
    lesson: ownLesson(assignments, classId, subjectId),
  }));
}

/**
 * The lessons after choosing the teachers of a program row: the class's own lesson of the
 * subject (or a new one in the first room) gets the teachers and the program's weekly
 * periods, all else kept, and moves to the end of the list.
 */
export function assignFromProgram(
  store: Pick<Store, "assignments" | "rooms">,
  classId: string,
  row: Pick<ProgramRow, "subjectId" | "hours">,
  teacherIds: readonly string[],
): Assignment[] {
  const assignments = listOf(store.assignments);
  const existing = ownLesson(assignments, classId, row.subjectId);
  const written: Assignment = {
    ...(existing ?? {
      id: newId("assignment"),
      roomId: listOf(store.rooms)[0]?.id ?? "",
      fixedSlots: [],
      avoidSameDay: true,
    }),
    classIds: [classId],
    subjectId: row.subjectId,
    teacherIds: [...teacherIds],
    weeklyPeriods: row.hours,
  };
  return [...assignments.filter((a) => a !== existing), written];
}
