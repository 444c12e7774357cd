// Writes the exchange document of a store. Its neutral part always reads back without
// errors, whatever the store holds: what the neutral form cannot express (cells of
// missing assignments, slots outside the week, references to missing records, a second
// record with an id already written, an id that is not text) is left out, and a name or
// label that is not text is written empty. The store copy beside it keeps everything as
// it is, so a store repaired by nothing still comes back whole.

import { roomIdsOf } from "../assignment";
import { DAY_KEYS, DAY_LABELS, slotKey, type DayKey } from "../days";
import { storeMembers } from "../storeKeys";
import type { Store, TimeSlot } from "../types";
import {
  EXCHANGE_FORMAT,
  EXCHANGE_VERSION,
  OWN_EXPORTER,
  type ExchangeBlock,
  type ExchangeDay,
  type ExchangeDocument,
  type ExchangeLesson,
  type ExchangeSubject,
} from "./document";
import { otherExtensionsOf } from "./ownStoreCopy";

/**
 * The document of `store` written at `moment`. Other applications' extension members
 * are kept beside this application's own member, which is always written anew.
 */
export function writeExchangeDocument(
  store: Store,
  moment: Date,
  otherExtensions: Record<string, unknown> = {},
): ExchangeDocument {
  const week = activeWeek(store);
  const records = {
    teachers: neutralRecords(store.teachers, ({ id, name }) => ({ id, name: text(name) })),
    classes: neutralRecords(store.classes, ({ id, grade, classNum, label }) => ({
      id,
      grade: Number.isInteger(grade) ? grade : null,
      code: String(classNum),
      label: text(label),
    })),
    rooms: neutralRecords(store.rooms, ({ id, name }) => ({ id, name: text(name) })),
    subjects: neutralRecords(store.subjects, subjectRecord),
  };
  return {
    format: EXCHANGE_FORMAT,
    version: EXCHANGE_VERSION,
    name: text(store.settings.schoolName),
    exportedAt: moment.toISOString(),
    exportedBy: OWN_EXPORTER,
    days: week.days,
    ...records,
    lessons: lessonRecords(store, week, records),
    blocks: blockRecords(store, week, records.teachers),
    extensions: { [OWN_EXPORTER]: { store: storeMembers(store) }, ...otherExtensionsOf(otherExtensions) },
  };
}

const text = (value: unknown): string => (typeof value === "string" ? value : "");

/** One neutral record per text id, from the first store record with that id. */
function neutralRecords<T extends { id: string }, R>(list: readonly T[], write: (record: T) => R): R[] {
  const written = new Set<string>();
  return list.flatMap((record) => {
    if (typeof record.id !== "string" || written.has(record.id)) return [];
    written.add(record.id);
    return [write(record)];
  });
}

interface WrittenRecords {
  teachers: readonly { id: string }[];
  classes: readonly { id: string }[];
  rooms: readonly { id: string }[];
  subjects: readonly { id: string }[];
}

interface ActiveWeek {
  days: ExchangeDay[];
  isValidSlot(day: unknown, period: unknown): boolean;
}

/** The days with at least one period, and the slots inside them. */
function activeWeek(store: Store): ActiveWeek {
  const counts = new Map<string, number>();
  for (const day of DAY_KEYS) {
    const periods = store.settings.periodsPerDay[day];
    if (typeof periods === "number" && periods >= 1) counts.set(day, Math.floor(periods));
  }
  return {
    days: [...counts].map(([id, periods]) => ({ id, label: DAY_LABELS[id as DayKey], periods })),
    isValidSlot: (day, period) =>
      typeof day === "string" &&
      typeof period === "number" &&
      Number.isInteger(period) &&
      period >= 1 &&
      period <= (counts.get(day) ?? 0),
  };
}

function subjectRecord({ id, name, shortName, category }: Store["subjects"][number]): ExchangeSubject {
  const record: ExchangeSubject = { id, name: text(name) };
  if (typeof shortName === "string") record.shortName = shortName;
  if (typeof category === "string") record.group = category;
  return record;
}

function lessonRecords(store: Store, week: ActiveWeek, written: WrittenRecords): ExchangeLesson[] {
  const assignments = new Map(store.assignments.map((assignment) => [assignment.id, assignment]));
  const placed = store.timetable.flatMap(({ assignmentId, slot }) => {
    const assignment = assignments.get(assignmentId);
    return assignment && slot && week.isValidSlot(slot.day, slot.period) ? [{ assignment, slot }] : [];
  });
  const linkKey = ({ assignment, slot }: (typeof placed)[number]) =>
    assignment.linkGroup ? `${assignment.linkGroup}@${slotKey(slot)}` : null;
  const sharing = new Map<string, number>();
  for (const cell of placed) {
    const key = linkKey(cell);
    if (key !== null) sharing.set(key, (sharing.get(key) ?? 0) + 1);
  }
  const existing = referenceFilters(written);
  return placed.map((cell, index) => {
    const { assignment, slot } = cell;
    const key = linkKey(cell);
    return {
      id: `lesson-${index + 1}`,
      day: slot.day,
      period: slot.period,
      subjectId: existing.subjects.has(assignment.subjectId) ? assignment.subjectId : null,
      teacherIds: existing.teachers(assignment.teacherIds),
      classIds: existing.classes(assignment.classIds),
      roomIds: existing.rooms(roomIdsOf(assignment)),
      linkId: key !== null && (sharing.get(key) ?? 0) > 1 ? key : null,
    };
  });
}

/** For each kind of record: the ids of a list that name written records, each once. */
function referenceFilters(written: WrittenRecords) {
  const filterBy = (records: readonly { id: string }[]) => {
    const ids = new Set<unknown>(records.map((record) => record.id));
    return (list: unknown): string[] => [
      ...new Set((Array.isArray(list) ? list : []).filter((id): id is string => ids.has(id))),
    ];
  };
  return {
    subjects: new Set<unknown>(written.subjects.map((subject) => subject.id)),
    teachers: filterBy(written.teachers),
    classes: filterBy(written.classes),
    rooms: filterBy(written.rooms),
  };
}

function blockRecords(store: Store, week: ActiveWeek, written: WrittenRecords["teachers"]): ExchangeBlock[] {
  const teacherIds = new Set(written.map((teacher) => teacher.id));
  return store.teachers.flatMap((teacher) => {
    if (!teacherIds.has(teacher.id)) return [];
    const written = new Set<string>();
    const slots: TimeSlot[] = Array.isArray(teacher.unavailableSlots) ? teacher.unavailableSlots : [];
    return slots.flatMap(({ day, period }) => {
      const key = slotKey({ day, period });
      if (!week.isValidSlot(day, period) || written.has(key)) return [];
      written.add(key);
      return [{ teacherId: teacher.id, day, period }];
    });
  });
}
