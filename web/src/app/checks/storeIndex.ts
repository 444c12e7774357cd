// Lookups by id over one store, built once per check. Stored records may be
// incomplete, so lists are read leniently: anything that is not a list counts as empty.

import type { Assignment, GradeClass, Room, Store, Subject, Teacher } from "../../model";

export interface StoreIndex {
  readonly store: Store;
  readonly classes: ReadonlyMap<string, GradeClass>;
  readonly subjects: ReadonlyMap<string, Subject>;
  readonly teachers: ReadonlyMap<string, Teacher>;
  readonly rooms: ReadonlyMap<string, Room>;
  readonly assignments: ReadonlyMap<string, Assignment>;
}

export function indexStore(store: Store): StoreIndex {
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

export function listOf<T>(value: readonly T[] | undefined): readonly T[] {
  return Array.isArray(value) ? value : [];
}

/** Distinct entries in first-seen order. */
export function distinct<T>(values: readonly T[] | undefined): T[] {
  return [...new Set(listOf(values))];
}
