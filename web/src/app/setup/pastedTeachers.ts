// A pasted list of teachers: one teacher a line, "name" or "name, subject" separated by
// a tab, or by a comma when the line has no tab.

import { DEFAULT_MAX_CONSECUTIVE_LESSONS, newId, type Teacher } from "../../model";
import { pastePreview, type PastePreview } from "./pastedRows";

export interface TeacherRow {
  readonly name: string;
  /** "" when the line gives none. */
  readonly subject: string;
}

function teacherRow(line: string): TeacherRow | null {
  const trimmed = line.trim();
  const [name = "", subject = ""] = trimmed.split(trimmed.includes("\t") ? "\t" : ",");
  return name.trim() === "" ? null : { name: name.trim(), subject: subject.trim() };
}

/** The rows of a paste; a row whose name a registered teacher has is a duplicate. */
export function pastedTeachers(text: string, teachers: readonly Teacher[]): PastePreview<TeacherRow> {
  return pastePreview(
    text,
    teacherRow,
    teachers.map((teacher) => teacher.name),
    "氏名",
  );
}

export function teacherFrom(row: TeacherRow): Teacher {
  return {
    id: newId("teacher"),
    name: row.name,
    ...(row.subject !== "" && { subject: row.subject }),
    subjectIds: [],
    unavailableSlots: [],
    maxConsecutiveLessons: DEFAULT_MAX_CONSECUTIVE_LESSONS,
  };
}
