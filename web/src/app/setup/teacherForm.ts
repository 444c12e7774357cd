// The teachers screen's form: its entries, the record they make when adding or updating,
// the choices of the limit of lessons in a row, the subject line of the list, and what
// deleting a teacher means.

import { DEFAULT_MAX_CONSECUTIVE_LESSONS, listOf, newId, type Store, type Subject, type Teacher, type TimeSlot } from "../../model";
import type { ConfirmRequest } from "../commands";
import { readWholeNumber } from "./countEntry";

export interface TeacherForm {
  readonly name: string;
  readonly subject: string;
  readonly subjectIds: readonly string[];
  /** "" for no homeroom class. */
  readonly homeroomClassId: string;
  readonly committee: string;
  /** The year count as typed; "" for none. */
  readonly years: string;
  readonly unavailableSlots: readonly TimeSlot[];
  readonly maxConsecutiveLessons: number;
}

export const EMPTY_TEACHER_FORM: TeacherForm = {
  name: "",
  subject: "",
  subjectIds: [],
  homeroomClassId: "",
  committee: "",
  years: "",
  unavailableSlots: [],
  maxConsecutiveLessons: DEFAULT_MAX_CONSECUTIVE_LESSONS,
};

export const NAME_MISSING = "氏名を入れてください。";
const YEARS_BELOW_ONE = "1 以上の整数で入れてください。";

/** The form filled with a registered teacher, for editing. */
export function teacherFormOf(teacher: Teacher): TeacherForm {
  return {
    name: teacher.name,
    subject: teacher.subject ?? "",
    subjectIds: teacher.subjectIds,
    homeroomClassId: teacher.homeroomClassId ?? "",
    committee: teacher.committee ?? "",
    years: teacher.yearsOfService === undefined ? "" : String(teacher.yearsOfService),
    unavailableSlots: teacher.unavailableSlots,
    maxConsecutiveLessons: teacher.maxConsecutiveLessons,
  };
}

export type TeacherFormProblems = Partial<Record<"name" | "years", string>>;

/**
 * The record the form makes: a new teacher, or `editing` with the form's fields and
 * without the optional ones left empty. The problems instead when the name is blank or
 * the year count is not a whole number from 1.
 */
export function teacherFromForm(
  form: TeacherForm,
  editing?: Teacher,
): { teacher: Teacher } | { problems: TeacherFormProblems } {
  const problems: TeacherFormProblems = {};
  const name = form.name.trim();
  if (name === "") problems.name = NAME_MISSING;
  const years = readWholeNumber(form.years);
  if ("error" in years) problems.years = years.error;
  else if (years.value !== null && years.value < 1) problems.years = YEARS_BELOW_ONE;
  if (Object.keys(problems).length > 0 || "error" in years) return { problems };

  const base: Partial<Teacher> & { id: string } = editing ?? { id: newId("teacher") };
  const { subject: _subject, homeroomClassId: _homeroom, committee: _committee, yearsOfService: _years, ...kept } = base;
  const subject = form.subject.trim();
  const committee = form.committee.trim();
  return {
    teacher: {
      ...kept,
      name,
      ...(subject !== "" && { subject }),
      subjectIds: [...form.subjectIds],
      unavailableSlots: [...form.unavailableSlots],
      maxConsecutiveLessons: form.maxConsecutiveLessons,
      ...(form.homeroomClassId !== "" && { homeroomClassId: form.homeroomClassId }),
      ...(committee !== "" && { committee }),
      ...(years.value !== null && { yearsOfService: years.value }),
    },
  };
}

/**
 * The limits offered: 3 up to the largest number of periods of any day (at least 3),
 * and the teacher's own value when it lies outside, so that editing keeps it.
 */
export function consecutiveLimitChoices(largestDay: number, current: number): number[] {
  const choices: number[] = [];
  const largest = Math.max(DEFAULT_MAX_CONSECUTIVE_LESSONS, largestDay);
  for (let limit = DEFAULT_MAX_CONSECUTIVE_LESSONS; limit <= largest; limit++) choices.push(limit);
  if (!choices.includes(current)) choices.push(current);
  return choices.sort((a, b) => a - b);
}

/** The typed subject, else the short names of the linked subjects, else 担当教科なし. */
export function teacherSubjectText(teacher: Teacher, subjects: ReadonlyMap<string, Subject>): string {
  const typed = teacher.subject?.trim() ?? "";
  if (typed !== "") return typed;
  if (teacher.subjectIds.length === 0) return "担当教科なし";
  return teacher.subjectIds.map((id) => subjects.get(id)?.shortName ?? "不明").join(", ");
}

/**
 * The question before deleting a teacher whom lessons name or while a timetable is
 * placed (the deletion empties it, hand edits included), or null when nothing is lost.
 * The lessons keep the teacher's id, so the question says to choose again.
 */
export function removeTeacherRequest(store: Pick<Store, "assignments" | "timetable">, teacher: Teacher): ConfirmRequest | null {
  const lessons = listOf(store.assignments).filter((assignment) => assignment.teacherIds.includes(teacher.id)).length;
  const hasTimetable = listOf(store.timetable).length > 0;
  if (lessons === 0 && !hasTimetable) return null;
  return {
    title: `「${teacher.name}」を消しますか？`,
    body: [
      ...(lessons > 0
        ? [`この教員が受け持つ授業割り当てが ${lessons} 件あります。消しても、それらは残りますが、教員は「不明」になります。授業割り当てで教員を選び直してください。`]
        : []),
      ...(hasTimetable ? ["組んである時間割は空になります。"] : []),
    ],
    confirmLabel: "消す",
    danger: true,
  };
}
