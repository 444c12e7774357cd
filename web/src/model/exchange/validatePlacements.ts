// Checks of the placed lessons and the teachers' blocked periods of an exchange file:
// their shape, and that every day, period and reference names something the file lists.

import type { ErrorList } from "./errorList";
import type { ExchangeBlock, ExchangeLesson } from "./document";
import { duplicateIdMessage, type KnownRecords } from "./validateRecords";
import { isIdentified, isIntegral, isStringList, member } from "./values";

const LESSON_REQUIREMENT = "id・day・整数の period・subjectId・teacherIds・classIds・roomIds・linkId が必要です";

export function checkLessons(entries: unknown[] = [], known: KnownRecords, errors: ErrorList): void {
  const ids = new Set<string>();
  entries.forEach((entry, index) => {
    if (!isLesson(entry)) {
      const subject = isIdentified(entry) ? `授業 ${entry.id}` : `lessons の ${index + 1} 番目`;
      errors.add(`${subject} の形が正しくありません（${LESSON_REQUIREMENT}）。`);
      return;
    }
    const subject = `授業 ${entry.id}`;
    if (ids.has(entry.id)) errors.add(duplicateIdMessage("lessons", entry.id));
    ids.add(entry.id);
    checkSlot(subject, entry, known, errors);
    if (entry.subjectId !== null) checkReferences(subject, "科目", [entry.subjectId], known.subjectIds, errors);
    checkReferences(subject, "教員", entry.teacherIds, known.teacherIds, errors);
    checkReferences(subject, "クラス", entry.classIds, known.classIds, errors);
    checkReferences(subject, "教室", entry.roomIds, known.roomIds, errors);
  });
}

export function checkBlocks(entries: unknown[] = [], known: KnownRecords, errors: ErrorList): void {
  entries.forEach((entry, index) => {
    if (!isBlock(entry)) {
      errors.add(`blocks の ${index + 1} 番目の形が正しくありません（teacherId・day・整数の period が必要です）。`);
      return;
    }
    const subject = `ブロック ${index + 1} 番目（教員 ${entry.teacherId}）`;
    checkReferences(subject, "教員", [entry.teacherId], known.teacherIds, errors);
    checkSlot(subject, entry, known, errors);
  });
}

function isLesson(entry: unknown): entry is ExchangeLesson {
  return (
    isIdentified(entry) &&
    typeof member(entry, "day") === "string" &&
    isIntegral(member(entry, "period")) &&
    isNullOrString(member(entry, "subjectId")) &&
    isStringList(member(entry, "teacherIds")) &&
    isStringList(member(entry, "classIds")) &&
    isStringList(member(entry, "roomIds")) &&
    isNullOrString(member(entry, "linkId"))
  );
}

function isBlock(entry: unknown): entry is ExchangeBlock {
  return (
    typeof member(entry, "teacherId") === "string" &&
    typeof member(entry, "day") === "string" &&
    isIntegral(member(entry, "period"))
  );
}

function isNullOrString(value: unknown): boolean {
  return value === null || typeof value === "string";
}

/** The day must be a listed day and the period inside its count. */
function checkSlot(subject: string, { day, period }: { day: string; period: number }, known: KnownRecords, errors: ErrorList): void {
  if (!known.dayIds.has(day)) {
    errors.add(`${subject} が、存在しない曜日 ${day} を指しています。`);
    return;
  }
  const count = known.periodsOfDay.get(day) ?? 0;
  if (period < 1 || period > count) {
    errors.add(`${subject} の時限 ${period} が範囲外です。曜日 ${day} は 1〜${count} 限にしてください。`);
  }
}

function checkReferences(subject: string, kind: string, ids: readonly string[], known: ReadonlySet<string>, errors: ErrorList): void {
  for (const id of ids) {
    if (!known.has(id)) errors.add(`${subject} が、存在しない${kind} ${id} を指しています。`);
  }
}
