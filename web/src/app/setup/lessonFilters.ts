// Narrowing the lesson list of the fixed-slot screen by subject area, subject, grade,
// class and teacher, and the order the lessons are listed in.

import { compareText, distinct, listOf, type Assignment, type GradeClass, type Subject, type Teacher } from "../../model";
import type { RecordIndex } from "../checks";
import { subjectAreas } from "./subjectGroups";

/** "" means すべて. */
export interface LessonFilters {
  readonly category: string;
  readonly subjectId: string;
  readonly grade: string;
  readonly classId: string;
  readonly teacherId: string;
}

export const NO_FILTERS: LessonFilters = { category: "", subjectId: "", grade: "", classId: "", teacherId: "" };

export function hasFilters(filters: LessonFilters): boolean {
  return Object.values(filters).some((value) => value !== "");
}

export interface FilterChoices {
  readonly categories: readonly string[];
  readonly subjects: readonly Subject[];
  readonly grades: readonly number[];
  readonly classes: readonly GradeClass[];
  readonly teachers: readonly Teacher[];
}

/** What each filter offers: only what some lesson has; subjects within the chosen area. */
export function filterChoices(index: RecordIndex, filters: LessonFilters): FilterChoices {
  const { store } = index;
  const lessons = listOf(store.assignments);
  const usedSubjects = new Set(lessons.map((lesson) => lesson.subjectId));
  const withLessons = listOf(store.subjects).filter((subject) => usedSubjects.has(subject.id));
  const teaching = new Set(lessons.flatMap((lesson) => listOf(lesson.teacherIds)));
  return {
    categories: subjectAreas(withLessons),
    subjects: withLessons.filter((subject) => filters.category === "" || subject.category === filters.category),
    grades: distinct(listOf(store.classes).map((entry) => entry.grade)).sort((a, b) => a - b),
    classes: listOf(store.classes),
    teachers: listOf(store.teachers).filter((teacher) => teaching.has(teacher.id)),
  };
}

/** Choosing an area drops a chosen subject of another area. */
export function withCategory(index: RecordIndex, filters: LessonFilters, category: string): LessonFilters {
  const subject = index.subjects.get(filters.subjectId);
  const keepSubject = category === "" || subject === undefined || subject.category === category;
  return { ...filters, category, subjectId: keepSubject ? filters.subjectId : "" };
}

/** The lessons matching every filter that is set, in list order. */
export function filteredLessons(index: RecordIndex, filters: LessonFilters): Assignment[] {
  return lessonsInOrder(index).filter((lesson) => {
    const classIds = listOf(lesson.classIds);
    const subject = index.subjects.get(lesson.subjectId);
    return (
      (filters.category === "" || subject?.category === filters.category) &&
      (filters.subjectId === "" || lesson.subjectId === filters.subjectId) &&
      (filters.grade === "" || classIds.some((id) => String(index.classes.get(id)?.grade) === filters.grade)) &&
      (filters.classId === "" || classIds.includes(filters.classId)) &&
      (filters.teacherId === "" || listOf(lesson.teacherIds).includes(filters.teacherId))
    );
  });
}

/** By the first class in class order, then the subject's place in the subject list, then id. */
export function lessonsInOrder(index: RecordIndex): Assignment[] {
  const { store } = index;
  const classPlace = new Map(listOf(store.classes).map((entry, at) => [entry.id, at]));
  const subjectPlace = new Map(listOf(store.subjects).map((subject, at) => [subject.id, at]));
  const place = (map: Map<string, number>, id: string | undefined) => (id === undefined ? Infinity : (map.get(id) ?? Infinity));
  const compare = (a: number, b: number) => (a === b ? 0 : a < b ? -1 : 1);
  return [...listOf(store.assignments)].sort(
    (a, b) =>
      compare(place(classPlace, listOf(a.classIds)[0]), place(classPlace, listOf(b.classIds)[0])) ||
      compare(place(subjectPlace, a.subjectId), place(subjectPlace, b.subjectId)) ||
      compareText(a.id, b.id),
  );
}
