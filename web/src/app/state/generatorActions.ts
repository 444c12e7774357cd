// Actions that run the generator synchronously on the interface thread: building the
// timetable where no background worker exists, and loading the sample school.

import type { Store } from "../../model";
import type { GeneratedTimetable } from "../engine/messages";
import type { Handlers } from "./actions";
import { createInitialAppState, type AppState } from "./appState";

export interface GeneratorDependencies {
  /** Run generator; never fails. It is handed the whole state: keys outside the store are ignored. */
  readonly generate: (store: Store) => GeneratedTimetable;
  /** A fresh sample school with new identifiers. */
  readonly sampleStore: () => Store;
}

export function generatorHandlers(dependencies: GeneratorDependencies): Handlers<AppState, "generateTimetable" | "loadSampleData"> {
  const generated = (state: AppState): AppState => {
    const { timetable, warnings } = dependencies.generate(state);
    return { ...state, timetable, generationWarnings: warnings };
  };
  return {
    generateTimetable: generated,
    loadSampleData: (state) =>
      generated({
        ...createInitialAppState(),
        ...dependencies.sampleStore(),
        otherExtensions: {},
        hydrated: true,
        saveError: state.saveError,
      }),
  };
}
