// What the side panel "コマの入れ替え" says about the chosen period: its lessons, and
// the lessons of the class the selector offers.

import { sessionLengthsOf, type Assignment, type Store, type TimeSlot } from "../../../model";
import { sessionText, subjectName, type RecordIndex } from "../../checks";
import { lessonRoomText, lessonTeacherNames, placedLessons } from "../../lessons";
import { lessonsOfClass } from "./gridCells";
import { isFixedAt } from "./lessonRuns";

export interface CurrentLesson {
  readonly id: string;
  readonly subject: string;
  readonly fixed: boolean;
  /** Teachers ／ rooms, then the sessions and the link group where they apply. */
  readonly details: string;
}

export function currentLesson(index: RecordIndex, lesson: Assignment, slot: TimeSlot): CurrentLesson {
  const teachers = lessonTeacherNames(index, lesson);
  const lengths = sessionLengthsOf(lesson);
  const details = [
    teachers.length > 0 ? teachers.join("・") : "担当なし",
    lessonRoomText(index, lesson) || "教室なし",
    ...(lengths.some((length) => length > 1) ? [sessionText(lengths)] : []),
    ...(lesson.linkGroup ? ["同時に動かす授業"] : []),
  ].join(" ／ ");
  return { id: lesson.id, subject: subjectName(index, lesson.subjectId), fixed: isFixedAt(lesson, slot), details };
}

export interface LessonChoice {
  readonly id: string;
  readonly text: string;
}

/** "{subject name}（週 {weekly} コマ・配置 {placed}）" for every lesson of the class. */
export function lessonChoices(store: Store, index: RecordIndex, classId: string): LessonChoice[] {
  const placed = placedLessons(store);
  return lessonsOfClass(store.assignments, classId).map((lesson) => ({
    id: lesson.id,
    text: `${subjectName(index, lesson.subjectId)}（週 ${lesson.weeklyPeriods} コマ・配置 ${placed.slotsOf(lesson.id).length}）`,
  }));
}

/** The chosen lesson while it still belongs to the class, else "空きにする" (null). */
export function keptChoice(store: Store, classId: string, lessonId: string | null): string | null {
  if (lessonId === null) return null;
  return lessonsOfClass(store.assignments, classId).some((lesson) => lesson.id === lessonId) ? lessonId : null;
}
