// This application's store copy inside an exchange file's extensions. It restores a
// file exactly when this application wrote it last, and supplies what the neutral form
// cannot hold when another application wrote it after us.

import { isJsonObject, type JsonObject } from "../json";
import { STORE_LISTS } from "../storeKeys";
import { OWN_EXPORTER, type ExchangeDocument } from "./document";

/** The copy as read: its records are not checked, so readers take members with care. */
export interface OwnStoreCopy {
  settings: JsonObject;
  classes: unknown[];
  subjects: unknown[];
  teachers: unknown[];
  rooms: unknown[];
  assignments: unknown[];
  timetable: unknown[];
  coursePrograms: unknown[];
}

/** The copy when the file carries one of the right form; exactly its eight members. */
export function ownStoreCopyOf(file: ExchangeDocument): OwnStoreCopy | undefined {
  const own = file.extensions[OWN_EXPORTER];
  const store = isJsonObject(own) && Object.hasOwn(own, "store") ? own.store : undefined;
  if (!isJsonObject(store) || !isJsonObject(store.settings)) return undefined;
  if (!STORE_LISTS.every((key) => Object.hasOwn(store, key) && Array.isArray(store[key]))) return undefined;
  const copy = { settings: store.settings } as OwnStoreCopy;
  for (const key of STORE_LISTS) copy[key] = store[key] as unknown[];
  return copy;
}

/** The extension members of other applications, in the file's order. */
export function otherExtensionsOf(extensions: Record<string, unknown>): Record<string, unknown> {
  return Object.fromEntries(Object.entries(extensions).filter(([key]) => key !== OWN_EXPORTER));
}
