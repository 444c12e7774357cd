// Lookups by id over the records of one store, built once per check. Stored records may
// be incomplete, so lists are read leniently: anything that is not a list counts as empty.

import { listOf, type Assignment, type GradeClass, type Room, type Store, type Subject, type Teacher } from "../../model";

export interface RecordIndex {
  readonly store: Store;
  readonly classes: ReadonlyMap<string, GradeClass>;
  readonly subjects: ReadonlyMap<string, Subject>;
  readonly teachers: ReadonlyMap<string, Teacher>;
  readonly rooms: ReadonlyMap<string, Room>;
  readonly assignments: ReadonlyMap<string, Assignment>;
}

export function indexRecords(store: Store): RecordIndex {
  return {
    store,
    classes: byId(store.classes),
    subjects: byId(store.subjects),
    teachers: byId(store.teachers),
    rooms: byId(store.rooms),
    assignments: byId(store.assignments),
  };
}

/** The first record of each id wins. */
function byId<T extends { id: string }>(records: readonly T[]): Map<string, T> {
  const map = new Map<string, T>();
  for (const record of listOf(records)) if (!map.has(record.id)) map.set(record.id, record);
  return map;
}
