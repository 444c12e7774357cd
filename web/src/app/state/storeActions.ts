// Actions that replace the whole store or the run-time values around it.

import { normaliseLoadedStore } from "../../model";
import type { Handlers } from "./actions";
import { createInitialAppState, type AppState } from "./appState";

export const storeHandlers: Handlers<AppState, "hydrate" | "replaceStore" | "setSaveError" | "reset"> = {
  hydrate: (state, { payload }) => ({
    ...state,
    ...payload,
    otherExtensions: payload.otherExtensions ?? {},
    generationWarnings: [],
    hydrated: true,
  }),
  replaceStore: (state, { payload }) => ({
    ...state,
    ...normaliseLoadedStore(payload.store),
    otherExtensions: payload.otherExtensions ?? {},
    generationWarnings: [],
    hydrated: true,
  }),
  // The same value leaves the state as it is, so that a failing save does not loop.
  setSaveError: (state, { payload }) => (state.saveError === payload ? state : { ...state, saveError: payload }),
  reset: (state) => ({ ...createInitialAppState(), hydrated: true, saveError: state.saveError }),
};
