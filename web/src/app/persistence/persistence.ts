// Local persistence: one "hydrate" from storage, then a save after every change.
// Nothing is written before the hydrate, so the default state shown at start-up never
// overwrites stored data. A save reports through "setSaveError", which leaves the state
// as it is when the value is unchanged: each change causes at most one further save.

import type { StateContainer } from "../state/stateContainer";
import { readSavedCopy, writeSavedCopy, type KeyValueStorage } from "./savedCopy";

/**
 * Hydrates from storage and saves after every later change. The hydrate itself is not
 * saved: unreadable stored text stays until a change replaces it. Returns the function
 * that stops saving.
 */
export function connectPersistence(container: StateContainer, storage: KeyValueStorage | undefined): () => void {
  container.dispatch({ type: "hydrate", payload: readSavedCopy(storage) });
  return container.subscribe(() => {
    const state = container.getState();
    if (state.hydrated) container.dispatch({ type: "setSaveError", payload: writeSavedCopy(storage, state) });
  });
}

/** The web view's local storage, or undefined where it cannot be reached. */
export function localStorageOrNone(): KeyValueStorage | undefined {
  try {
    return globalThis.localStorage ?? undefined;
  } catch {
    return undefined;
  }
}
