// Course programs as the curriculum screen edits them: a program teaches a subject when
// its weekly hours are above 0; taking a subject out sets 0 and keeps the key. Every
// edit returns a new list for "setCoursePrograms".

import { newId, type CourseProgram } from "../../model";

/** The departments most schools have, offered as one-press programs. */
export const COMMON_PROGRAM_NAMES = ["普通科", "理数科", "商業科", "工業科", "農業科", "福祉科", "総合学科"] as const;

/** A stored value that counts as hours: a finite number. */
function hoursOf(value: unknown): number {
  return typeof value === "number" && Number.isFinite(value) ? value : 0;
}

export function subjectHours(program: CourseProgram, subjectId: string): number {
  return hoursOf(program.subjectHours[subjectId]);
}

export function teaches(program: CourseProgram, subjectId: string): boolean {
  return subjectHours(program, subjectId) > 0;
}

/** The sum of all weekly hours of the program. */
export function programTotal(program: CourseProgram): number {
  return Object.values(program.subjectHours).reduce<number>((sum, value) => sum + hoursOf(value), 0);
}

/** A new program with no hours, or null for a blank name. */
export function newProgram(name: string): CourseProgram | null {
  const trimmed = name.trim();
  return trimmed === "" ? null : { id: newId("cp"), name: trimmed, subjectHours: {} };
}

/** The list with the program renamed, or null when the text is blank or the same name. */
export function renameProgram(programs: readonly CourseProgram[], id: string, text: string): CourseProgram[] | null {
  const name = text.trim();
  const program = programs.find((entry) => entry.id === id);
  if (program === undefined || name === "" || name === program.name) return null;
  return programs.map((entry) => (entry.id === id ? { ...entry, name } : entry));
}

export function withHours(
  programs: readonly CourseProgram[],
  id: string,
  subjectId: string,
  hours: number,
): CourseProgram[] {
  return programs.map((entry) =>
    entry.id === id ? { ...entry, subjectHours: { ...entry.subjectHours, [subjectId]: hours } } : entry,
  );
}

/** The common department names that no program has yet. */
export function missingCommonPrograms(programs: readonly CourseProgram[]): string[] {
  const names = new Set(programs.map((program) => program.name));
  return COMMON_PROGRAM_NAMES.filter((name) => !names.has(name));
}

/**
 * The warning when the program's total differs from the number of periods in the week,
 * or null when they agree.
 */
export function weekTotalWarning(weekPeriods: number, total: number): string | null {
  if (weekPeriods > total) {
    return `週あたりの授業数は ${weekPeriods} コマですが、この課程の合計は ${total} 時間です。課程表の合計が不足しています。`;
  }
  if (weekPeriods < total) {
    return `この課程の合計は ${total} 時間ですが、週あたりの授業数は ${weekPeriods} コマです。課程表の合計が週の授業数を上回っています。`;
  }
  return null;
}
