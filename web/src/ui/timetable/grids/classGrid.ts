// The week of each class: per period, the lessons the class has then.

import { indexRecords, type RecordIndex } from "../../../app/checks";
import { listOf, type Assignment, type GradeClass, type Store } from "../../../model";
import {
  detailEntry,
  joinedText,
  lessonRoomText,
  lessonTeacherNames,
  placedLessons,
  severalLessonsDetail,
  subjectShortName,
} from "../../../app/lessons";

/** The texts of one period of a class; `detail` only when several lessons share it. */
export interface LessonCellTexts {
  readonly subject: string;
  readonly teachers: string;
  readonly room: string;
  readonly detail: string;
}

export interface ClassWeek {
  readonly gradeClass: GradeClass;
  /** Slot key to the cell; periods without lessons are absent. */
  readonly cells: ReadonlyMap<string, LessonCellTexts>;
}

export function classGrid(store: Store): ClassWeek[] {
  const index = indexRecords(store);
  const placed = placedLessons(store);
  return listOf(store.classes).map((gradeClass) => {
    const cells = new Map<string, LessonCellTexts>();
    for (const slot of placed.slots) {
      const lessons = placed.lessonsAt(slot.key).filter((lesson) => listOf(lesson.classIds).includes(gradeClass.id));
      if (lessons.length > 0) cells.set(slot.key, classCell(index, lessons));
    }
    return { gradeClass, cells };
  });
}

interface ClassLesson {
  readonly shortName: string;
  readonly teacherNames: readonly string[];
  readonly roomText: string;
}

function classCell(index: RecordIndex, assignments: readonly Assignment[]): LessonCellTexts {
  const lessons: ClassLesson[] = assignments.map((a) => ({
    shortName: subjectShortName(index, a.subjectId),
    teacherNames: lessonTeacherNames(index, a),
    roomText: lessonRoomText(index, a),
  }));
  const [only] = lessons;
  if (only !== undefined && lessons.length === 1) {
    return { subject: only.shortName, teachers: only.teacherNames.join(" / "), room: only.roomText, detail: "" };
  }
  return {
    subject: joinedText(lessons.map((lesson) => lesson.shortName)),
    teachers: joinedText(lessons.flatMap((lesson) => lesson.teacherNames)),
    room: joinedText(lessons.map((lesson) => lesson.roomText)),
    detail: severalLessonsDetail(
      lessons.map((lesson) => detailEntry(lesson.shortName, [lesson.teacherNames.join("・"), lesson.roomText])),
    ),
  };
}
