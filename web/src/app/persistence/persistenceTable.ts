// Which keys of the application state are written to local storage. Every key must be
// listed: a new state key that is not classified here fails to compile.

import type { AppState } from "../state/appState";

export type Persistence = "saved" | "saved-when-not-empty" | "transient";

/** In the order the keys are written. */
export const PERSISTENCE = {
  settings: "saved",
  classes: "saved",
  subjects: "saved",
  teachers: "saved",
  rooms: "saved",
  assignments: "saved",
  timetable: "saved",
  coursePrograms: "saved",
  otherExtensions: "saved-when-not-empty",
  generationWarnings: "transient",
  hydrated: "transient",
  saveError: "transient",
} as const satisfies Record<keyof AppState, Persistence>;

/** The store to persist: the saved keys in table order, an empty object left out. */
export function storeToPersist(state: AppState): Record<string, unknown> {
  const value: Record<string, unknown> = {};
  for (const [key, persistence] of Object.entries(PERSISTENCE) as [keyof AppState, Persistence][]) {
    const entry = state[key];
    if (persistence === "saved") value[key] = entry;
    if (persistence === "saved-when-not-empty" && Object.keys(entry ?? {}).length > 0) value[key] = entry;
  }
  return value;
}
