// The teachers after the rules: placeholders left without a lesson go (unless they are a
// homeroom teacher or were idle before), and a teacher given a lesson of a subject they
// did not list gets that subject.

import { distinct, listOf, type Teacher } from "../../../model";
import { isPlaceholder } from "./placeholders";
import type { WorkingCopy } from "./workingCopy";

export interface TeacherOutcome {
  /** The store's own list when nothing changed. */
  readonly teachers: Teacher[];
  /** Names of the placeholders made in this run that stay. */
  readonly added: readonly string[];
  /** Names of the placeholders that taught before and lost every lesson. */
  readonly removed: readonly string[];
}

export function cleanUpTeachers(copy: WorkingCopy): TeacherOutcome {
  const { store } = copy.facts;
  const teachingAfter = new Set(copy.assignments.flatMap((lesson) => listOf(lesson.teacherIds)));
  const teachingBefore = new Set(listOf(store.assignments).flatMap((lesson) => listOf(lesson.teacherIds)));
  const removed: string[] = [];
  const kept = copy.teachers.filter((teacher) => {
    if (!isPlaceholder(teacher) || teacher.homeroomClassId || teachingAfter.has(teacher.id)) return true;
    if (copy.created.has(teacher.id)) return false;
    if (!teachingBefore.has(teacher.id)) return true;
    removed.push(teacher.name);
    return false;
  });
  const newSubjects = subjectsNewlyTaught(copy);
  let appended = false;
  const teachers = kept.map((teacher) => {
    const missing = (newSubjects.get(teacher.id) ?? []).filter((subjectId) => !listOf(teacher.subjectIds).includes(subjectId));
    if (missing.length === 0) return teacher;
    appended = true;
    return { ...teacher, subjectIds: [...listOf(teacher.subjectIds), ...missing] };
  });
  const added = teachers.filter((teacher) => copy.created.has(teacher.id)).map((teacher) => teacher.name);
  const changed = appended || removed.length > 0 || added.length > 0;
  return { teachers: changed ? teachers : store.teachers, added, removed };
}

/** Per teacher, the subjects of the lessons they were newly given, in lesson order. */
function subjectsNewlyTaught(copy: WorkingCopy): Map<string, string[]> {
  const before = copy.facts.index.assignments;
  const subjects = new Map<string, string[]>();
  for (const lesson of copy.assignments) {
    if (lesson.subjectId === "") continue;
    const had = new Set(listOf(before.get(lesson.id)?.teacherIds));
    for (const teacherId of distinct(lesson.teacherIds)) {
      if (had.has(teacherId)) continue;
      subjects.set(teacherId, distinct([...(subjects.get(teacherId) ?? []), lesson.subjectId]));
    }
  }
  return subjects;
}
