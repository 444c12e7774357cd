// Actions that replace the whole store or the run-time values around it.

import { normaliseLoadedStore, type Store } from "../../model";
import type { Handlers } from "./actions";
import { createInitialAppState, type AppState } from "./appState";

export const storeHandlers: Handlers<AppState, "hydrate" | "replaceStore" | "setSaveError" | "reset"> = {
  hydrate: (state, { payload }) => withLoadedStore(state, payload, payload.otherExtensions),
  replaceStore: (state, { payload }) =>
    withLoadedStore(state, normaliseLoadedStore(payload.store), payload.otherExtensions),
  // The same value leaves the state as it is, so that a failing save does not loop.
  setSaveError: (state, { payload }) => (state.saveError === payload ? state : { ...state, saveError: payload }),
  reset: (state) => ({ ...createInitialAppState(), hydrated: true, saveError: state.saveError }),
};

/** A loaded store replaces the current one; the last generation's warnings go with it. */
function withLoadedStore(state: AppState, store: Store, otherExtensions: Store["otherExtensions"]): AppState {
  return { ...state, ...store, otherExtensions: otherExtensions ?? {}, generationWarnings: [], hydrated: true };
}
