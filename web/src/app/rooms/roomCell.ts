// One period of a room's week: its lessons and the texts of the cell.

import type { Assignment } from "../../model";
import type { RecordIndex } from "../checks";
import {
  detailEntry,
  joinedText,
  lessonClassLabels,
  lessonTeacherNames,
  severalLessonsDetail,
  subjectFullName,
  subjectShortName,
} from "../lessons";

export interface RoomLesson {
  readonly assignmentId: string;
  readonly subjectName: string;
  readonly shortName: string;
  readonly classLabels: readonly string[];
  readonly teacherNames: readonly string[];
}

export interface RoomCell {
  readonly lessons: readonly RoomLesson[];
  readonly overlap: boolean;
  readonly subject: string;
  readonly classes: string;
  readonly teachers: string;
  /** Only for several lessons: each of them, after the overlap warning when they overlap. */
  readonly detail: string;
}

export function roomCell(index: RecordIndex, assignments: readonly Assignment[], overlap: boolean): RoomCell {
  const lessons = assignments.map((a) => roomLesson(index, a));
  const [only] = lessons;
  if (only !== undefined && lessons.length === 1) {
    return {
      lessons,
      overlap,
      subject: only.shortName,
      classes: only.classLabels.join("・"),
      teachers: only.teacherNames.join(" / "),
      detail: "",
    };
  }
  const entries = lessons.map((lesson) =>
    detailEntry(lesson.shortName, [lesson.classLabels.join("・"), lesson.teacherNames.join("・")]),
  );
  return {
    lessons,
    overlap,
    subject: joinedText(lessons.map((lesson) => lesson.shortName)),
    classes: joinedText(lessons.map((lesson) => lesson.classLabels.join("・"))),
    teachers: joinedText(lessons.flatMap((lesson) => lesson.teacherNames)),
    detail: (overlap ? "教室が重なっています。" : "") + severalLessonsDetail(entries),
  };
}

function roomLesson(index: RecordIndex, assignment: Assignment): RoomLesson {
  return {
    assignmentId: assignment.id,
    subjectName: subjectFullName(index, assignment.subjectId),
    shortName: subjectShortName(index, assignment.subjectId),
    classLabels: lessonClassLabels(index, assignment),
    teacherNames: lessonTeacherNames(index, assignment),
  };
}
