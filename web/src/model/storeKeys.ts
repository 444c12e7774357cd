// The store's members by name, in the order the store is written: the settings, then
// the record lists.

import type { Store } from "./types";

export const STORE_LISTS = [
  "classes",
  "subjects",
  "teachers",
  "rooms",
  "assignments",
  "timetable",
  "coursePrograms",
] as const satisfies readonly (keyof Store)[];

export const STORE_KEYS = ["settings", ...STORE_LISTS] as const;

/** Exactly the eight store members of a value that may carry more (the application state). */
export function storeMembers(source: Store): Store {
  return Object.fromEntries(STORE_KEYS.map((key) => [key, source[key]])) as unknown as Store;
}
