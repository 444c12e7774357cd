// Checks of the record lists of an exchange file (days, teachers, classes, rooms,
// subjects): the shape of each entry and unique ids. The well-shaped ids of each list
// are what lessons and blocks may refer to.

import { DAY_KEYS, isDayKey } from "../days";
import type { JsonObject } from "../json";
import type { ErrorList } from "./errorList";
import { isIdentified, isIntegral, member } from "./values";

export type RecordListName = "days" | "teachers" | "classes" | "rooms" | "subjects";

/** The lists of a file that are present and are lists. */
export type FileLists = Partial<Record<RecordListName | "lessons" | "blocks", unknown[]>>;

export interface KnownRecords {
  dayIds: ReadonlySet<string>;
  periodsOfDay: ReadonlyMap<string, number>;
  teacherIds: ReadonlySet<string>;
  classIds: ReadonlySet<string>;
  roomIds: ReadonlySet<string>;
  subjectIds: ReadonlySet<string>;
}

interface RecordShape {
  hasOwnMembers(entry: JsonObject): boolean;
  requirement: string;
}

const isString = (value: unknown) => typeof value === "string";
const isAbsentOrString = (value: unknown) => value === undefined || typeof value === "string";

const SHAPES: Readonly<Record<RecordListName, RecordShape>> = {
  days: {
    hasOwnMembers: (entry) => isString(member(entry, "label")) && isPositiveIntegral(member(entry, "periods")),
    requirement: "id・label・1以上の整数の periods が必要です",
  },
  teachers: { hasOwnMembers: (entry) => isString(member(entry, "name")), requirement: "id・name が必要です" },
  classes: {
    hasOwnMembers: (entry) => {
      const grade = member(entry, "grade");
      return (grade === null || isIntegral(grade)) && isString(member(entry, "code")) && isString(member(entry, "label"));
    },
    requirement: "id・grade（数または null）・code・label が必要です",
  },
  rooms: { hasOwnMembers: (entry) => isString(member(entry, "name")), requirement: "id・name が必要です" },
  subjects: {
    hasOwnMembers: (entry) =>
      isString(member(entry, "name")) && isAbsentOrString(member(entry, "shortName")) && isAbsentOrString(member(entry, "group")),
    requirement: "id・name が必要です。shortName・group は文字列です",
  },
};

export function checkRecordLists(lists: FileLists, errors: ErrorList): KnownRecords {
  const dayIds = checkEntries("days", lists.days, errors);
  checkDayIds(lists.days, errors);
  return {
    dayIds,
    periodsOfDay: periodCounts(lists.days),
    teacherIds: checkEntries("teachers", lists.teachers, errors),
    classIds: checkEntries("classes", lists.classes, errors),
    roomIds: checkEntries("rooms", lists.rooms, errors),
    subjectIds: checkEntries("subjects", lists.subjects, errors),
  };
}

export function duplicateIdMessage(list: string, id: string): string {
  return `${list} の id「${id}」が重なっています。同じ一覧の中で id は別々にしてください。`;
}

/** Reports each malformed entry and each repeated id; returns the well-shaped ids. */
function checkEntries(list: RecordListName, entries: unknown[] = [], errors: ErrorList): Set<string> {
  const { hasOwnMembers, requirement } = SHAPES[list];
  const ids = new Set<string>();
  entries.forEach((entry, index) => {
    if (!isIdentified(entry) || !hasOwnMembers(entry)) {
      errors.add(`${list} の ${index + 1} 番目の形が正しくありません（${requirement}）。`);
    } else if (ids.has(entry.id)) {
      errors.add(duplicateIdMessage(list, entry.id));
    } else {
      ids.add(entry.id);
    }
  });
  return ids;
}

/** Days must be named by the seven keys, whatever shape the rest of the entry has. */
function checkDayIds(entries: unknown[] = [], errors: ErrorList): void {
  for (const entry of entries) {
    if (isIdentified(entry) && !isDayKey(entry.id)) {
      errors.add(`曜日の id「${entry.id}」は使えません。${DAY_KEYS.join("・")} のどれかにしてください。`);
    }
  }
}

/** The number of periods of each day id, from every entry that states one. */
function periodCounts(entries: unknown[] = []): Map<string, number> {
  const counts = new Map<string, number>();
  for (const entry of entries) {
    const periods = member(entry, "periods");
    if (isIdentified(entry) && isIntegral(periods)) counts.set(entry.id, periods);
  }
  return counts;
}

function isPositiveIntegral(value: unknown): boolean {
  return isIntegral(value) && value >= 1;
}
