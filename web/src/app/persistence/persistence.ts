// Local persistence: one "hydrate" from storage, then a save after every change.
// Nothing is written before the hydrate, so the default state shown at start-up never
// overwrites stored data. A save reports through "setSaveError", which leaves the state
// as it is when the value is unchanged: each change causes at most one further save.

import type { AppStore } from "../state/appStore";
import { readStoredStore, writeStore, type KeyValueStorage } from "./localStore";

/**
 * Hydrates from storage and saves after every later change. The hydrate itself is not
 * saved: unreadable stored text stays until a change replaces it. Returns the function
 * that stops saving.
 */
export function connectPersistence(store: AppStore, storage: KeyValueStorage | undefined): () => void {
  store.dispatch({ type: "hydrate", payload: readStoredStore(storage) });
  return store.subscribe(() => {
    const state = store.getState();
    if (state.hydrated) store.dispatch({ type: "setSaveError", payload: writeStore(storage, state) });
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
