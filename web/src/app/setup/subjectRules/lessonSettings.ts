// The rules that change each target lesson on its own: how its weekly periods are split
// into sessions, and whether it may come twice on one day.

import { sessionLengthsOf, type Assignment } from "../../../model";
import { sameList } from "./ruleGroups";
import { lengthsOfKind } from "./sessionPatterns";
import type { SubjectRule } from "./types";
import { addNote, lessonById, replaceLesson, type WorkingCopy } from "./workingCopy";

/** The wanted lengths of a weekly count come first; a list that does not fit the count is refused with a note. */
export function setSessionLengths(copy: WorkingCopy, targetIds: readonly string[], rule: SubjectRule): void {
  const { largestDay } = copy.facts;
  for (const id of targetIds) {
    const lesson = lessonById(copy, id);
    if (lesson === undefined) continue;
    const wanted = rule.sessionsByWeekly?.[String(lesson.weeklyPeriods)];
    let lengths: number[];
    if (wanted !== undefined) {
      if (!fitsWeekly(wanted, lesson.weeklyPeriods, largestDay)) {
        addNote(copy, `回の切り方「${wanted.join("+")}」は、週${lesson.weeklyPeriods}コマの授業に合わないので、当てません。`);
        continue;
      }
      lengths = [...wanted];
    } else if (rule.sessions !== undefined && rule.sessions !== "keep") {
      lengths = lengthsOfKind(rule.sessions, lesson.weeklyPeriods, largestDay, rule.fourAs);
    } else {
      continue;
    }
    if (sameList(lengths, sessionLengthsOf(lesson))) continue;
    const { sessionLengths: _old, ...rest } = lesson;
    replaceLesson(copy, lengths.some((length) => length > 1) ? { ...rest, sessionLengths: lengths } : rest);
  }
}

function fitsWeekly(lengths: readonly number[], weekly: number, largestDay: number): boolean {
  return (
    lengths.length > 0 &&
    lengths.every((length) => Number.isInteger(length) && length >= 1 && length <= largestDay) &&
    lengths.reduce((sum, length) => sum + length, 0) === weekly
  );
}

/** "allow": two lessons on one day are fine; "avoid": they are kept apart where there are two or more. */
export function setSameDay(copy: WorkingCopy, targetIds: readonly string[], sameDay: "avoid" | "allow"): void {
  for (const id of targetIds) {
    const lesson = lessonById(copy, id);
    if (lesson === undefined) continue;
    const { allowSameDay: _allow, ...rest } = lesson;
    const next: Assignment = sameDay === "allow" ? { ...rest, allowSameDay: true, avoidSameDay: false } : { ...rest, avoidSameDay: lesson.weeklyPeriods >= 2 };
    replaceLesson(copy, next);
  }
}
