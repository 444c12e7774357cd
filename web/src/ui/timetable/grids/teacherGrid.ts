// The week of each teacher: per period, the subject and the classes taught, and the
// columns of the teachers' overview table.

import { indexRecords, type RecordIndex } from "../../../app/checks";
import { listOf, type Assignment, type Store, type Teacher } from "../../../model";
import { lessonClassLabels, placedLessons, sortedTexts, subjectShortName, UNKNOWN } from "../../../app/lessons";

export interface TeacherCell {
  /** Short name of the first lesson in store order. */
  readonly subject: string;
  /** Labels of every lesson's classes in the period, sorted. */
  readonly classLabels: readonly string[];
}

export interface TeacherWeek {
  readonly teacher: Teacher;
  readonly cells: ReadonlyMap<string, TeacherCell>;
  /** Periods with lessons (持時間). */
  readonly usedPeriods: number;
}

export function teacherGrid(store: Store, index: RecordIndex = indexRecords(store)): TeacherWeek[] {
  const placed = placedLessons(store);
  return listOf(store.teachers).map((teacher) => {
    const cells = new Map<string, TeacherCell>();
    for (const slot of placed.slots) {
      const lessons = placed.lessonsAt(slot.key).filter((lesson) => listOf(lesson.teacherIds).includes(teacher.id));
      if (lessons.length > 0) cells.set(slot.key, teacherCell(index, lessons));
    }
    return { teacher, cells, usedPeriods: cells.size };
  });
}

function teacherCell(index: RecordIndex, lessons: readonly Assignment[]): TeacherCell {
  const labels = new Set(lessons.flatMap((lesson) => lessonClassLabels(index, lesson)));
  return { subject: subjectShortName(index, lessons[0]!.subjectId), classLabels: sortedTexts([...labels]) };
}

/** The columns of one teacher's row in the overview, beside the periods. */
export interface TeacherFacts {
  /** Short names of the teacher's subjects joined by "・", or "—". */
  readonly subjects: string;
  readonly committee: string;
  readonly homeroom: string;
  readonly years: string;
  /** Assigned weekly periods minus placed ones; "" when they are equal. */
  readonly remaining: string;
}

export interface TeacherRow extends TeacherWeek {
  readonly facts: TeacherFacts;
}

export function teacherOverview(store: Store): TeacherRow[] {
  const index = indexRecords(store);
  const assigned = new Map<string, number>();
  for (const a of listOf(store.assignments)) {
    const weekly = Number.isFinite(a.weeklyPeriods) ? a.weeklyPeriods : 0;
    for (const id of new Set(listOf(a.teacherIds))) assigned.set(id, (assigned.get(id) ?? 0) + weekly);
  }
  return teacherGrid(store, index).map((week) => ({
    ...week,
    facts: teacherFacts(index, week, (assigned.get(week.teacher.id) ?? 0) - week.usedPeriods),
  }));
}

function teacherFacts(index: RecordIndex, { teacher }: TeacherWeek, remaining: number): TeacherFacts {
  const subjects = listOf(teacher.subjectIds).map((id) => subjectShortName(index, id));
  return {
    subjects: subjects.length > 0 ? subjects.join("・") : "—",
    committee: teacher.committee ?? "",
    homeroom: teacher.homeroomClassId ? (index.classes.get(teacher.homeroomClassId)?.label ?? UNKNOWN) : "",
    years: typeof teacher.yearsOfService === "number" ? String(teacher.yearsOfService) : "",
    remaining: remaining === 0 ? "" : String(remaining),
  };
}
