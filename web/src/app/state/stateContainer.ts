// The container of the application state. Dispatching is synchronous: the next read
// sees the result. Listeners hear of a change only when the state object changed.

import type { Action } from "./actions";
import { createInitialAppState, type AppState } from "./appState";
import { appReducer, type AppReducer } from "./reducer";

/** A state of any kind behind a reducer; the curriculum documents have one of their own. */
export interface Container<State, Change> {
  getState(): State;
  dispatch(action: Change): void;
  subscribe(listener: () => void): () => void;
}

export type StateContainer = Container<AppState, Action>;

export function createStateContainer(
  reducer: AppReducer = appReducer,
  initial: AppState = createInitialAppState(),
): StateContainer {
  return createContainer(reducer, initial);
}

export function createContainer<State, Change>(reducer: (state: State, action: Change) => State, initial: State): Container<State, Change> {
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
