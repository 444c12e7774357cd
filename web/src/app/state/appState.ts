// The one application state: the store that the screens show and edit, and a few
// values that live only while the application runs.

import { createDefaultStore, storeMembers, type Store } from "../../model";

export interface AppState extends Store {
  /** Other applications' extension entries kept from an imported exchange file. */
  otherExtensions: Record<string, unknown>;
  /** Messages of the last generation: what could not be placed and why. */
  generationWarnings: string[];
  /** The stored data has been read; saving waits for it. */
  hydrated: boolean;
  /** The last failure to save locally, shown as a banner. */
  saveError: string | null;
}

export function createInitialAppState(): AppState {
  return { ...createDefaultStore(), otherExtensions: {}, generationWarnings: [], hydrated: false, saveError: null };
}

/** The eight store keys of the state, as the engine and the workers receive them. */
export function storeOf(state: AppState): Store {
  return storeMembers(state);
}
