// The container of the application state. Dispatching is synchronous: the next read
// sees the result. Listeners hear of a change only when the state object changed.

import type { Action } from "./actions";
import { createInitialAppState, type AppState } from "./appState";
import { appReducer, type AppReducer } from "./reducer";

export interface StateContainer {
  getState(): AppState;
  dispatch(action: Action): void;
  subscribe(listener: () => void): () => void;
}

export function createStateContainer(
  reducer: AppReducer = appReducer,
  initial: AppState = createInitialAppState(),
): StateContainer {
  let state = initial;
  const listeners = new Set<() => void>();
  return {
    getState: () => state,
    dispatch(action) {
      const next = reducer(state, action);
      if (next === state) return;
      state = next;
      for (const listener of [...listeners]) listener();
    },
    subscribe(listener) {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
  };
}
