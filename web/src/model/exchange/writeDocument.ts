// Writes the exchange document of a store. Writing checks nothing of its own: records
// that the neutral form cannot express (cells of missing assignments, slots outside the
// week, references to missing records) are left out, and anything else is written as
// it is, so that reading reports it.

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
  return {
    format: EXCHANGE_FORMAT,
    version: EXCHANGE_VERSION,
    name: store.settings.schoolName,
    exportedAt: moment.toISOString(),
    exportedBy: OWN_EXPORTER,
    days: week.days,
    teachers: store.teachers.map(({ id, name }) => ({ id, name })),
    classes: store.classes.map(({ id, grade, classNum, label }) => ({ id, grade: grade ?? null, code: String(classNum), label })),
    rooms: store.rooms.map(({ id, name }) => ({ id, name })),
    subjects: store.subjects.map(subjectRecord),
    lessons: lessonRecords(store, week),
    blocks: blockRecords(store, week),
    extensions: { [OWN_EXPORTER]: { store: storeMembers(store) }, ...otherExtensionsOf(otherExtensions) },
  };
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
    if (typeof periods === "number" && periods >= 1) counts.set(day, periods);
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
  const record: ExchangeSubject = { id, name };
  if (typeof shortName === "string") record.shortName = shortName;
  if (typeof category === "string") record.group = category;
  return record;
}

function lessonRecords(store: Store, week: ActiveWeek): ExchangeLesson[] {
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
  const existing = referenceFilters(store);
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

/** For each kind of record: the ids of a list that name existing records, each once. */
function referenceFilters(store: Store) {
  const filterBy = (records: readonly { id: string }[]) => {
    const ids = new Set<unknown>(records.map((record) => record.id));
    return (list: unknown): string[] => [
      ...new Set((Array.isArray(list) ? list : []).filter((id): id is string => ids.has(id))),
    ];
  };
  return {
    subjects: new Set(store.subjects.map((subject) => subject.id)),
    teachers: filterBy(store.teachers),
    classes: filterBy(store.classes),
    rooms: filterBy(store.rooms),
  };
}

function blockRecords(store: Store, week: ActiveWeek): ExchangeBlock[] {
  return store.teachers.flatMap((teacher) => {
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
