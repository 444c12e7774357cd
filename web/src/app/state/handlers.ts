// The reducer's handler tables, one per family of actions. Each table names the action
// types it handles; the reducer joins them, and a type without a handler fails to compile.

import { normaliseAssignmentList, normaliseLoadedStore, type Store } from "../../model";
import type { GeneratedTimetable } from "../engine/messages";
import type { Handlers } from "./actions";
import { createInitialAppState, type AppState } from "./appState";

// Actions that replace the whole store or the run-time values around it.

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

// Actions that replace one part of the store. Replacing a whole list of records empties
// the placed timetable, since its lessons may no longer fit; settings keep it.

export const listHandlers: Handlers<
  AppState,
  | "updateSettings"
  | "setClasses"
  | "setSubjects"
  | "setTeachers"
  | "setRooms"
  | "setAssignments"
  | "setCoursePrograms"
  | "setTimetable"
> = {
  updateSettings: (state, { payload }) => ({
    ...state,
    settings: {
      ...state.settings,
      ...payload,
      periodsPerDay: { ...state.settings.periodsPerDay, ...payload.periodsPerDay },
      generationOptions: { ...state.settings.generationOptions, ...payload.generationOptions },
    },
  }),
  setClasses: (state, { payload }) => ({ ...state, classes: payload, timetable: [] }),
  setSubjects: (state, { payload }) => ({ ...state, subjects: payload, timetable: [] }),
  setTeachers: (state, { payload }) => ({ ...state, teachers: payload, timetable: [] }),
  setRooms: (state, { payload }) => ({ ...state, rooms: payload, timetable: [] }),
  setAssignments: (state, { payload }) => ({ ...state, assignments: normaliseAssignmentList(payload), timetable: [] }),
  setCoursePrograms: (state, { payload }) => ({ ...state, coursePrograms: payload, timetable: [] }),
  setTimetable: (state, { payload }) => ({ ...state, timetable: payload }),
};

// Actions of editors that change several lists at once and decide themselves what
// becomes of the timetable.

export const editHandlers: Handlers<AppState, "applyRoomEdit" | "applySubjectRules" | "applyPullout" | "applyGeneratedResult"> = {
  applyRoomEdit: (state, { payload }) => ({
    ...state,
    rooms: payload.rooms,
    assignments: normaliseAssignmentList(payload.assignments),
  }),
  applySubjectRules: (state, { payload }) => ({
    ...state,
    teachers: payload.teachers,
    assignments: normaliseAssignmentList(payload.assignments),
    timetable: payload.timetable,
  }),
  applyPullout: (state, { payload }) => ({
    ...state,
    classes: payload.classes,
    subjects: payload.subjects,
    assignments: normaliseAssignmentList(payload.assignments),
    timetable: payload.timetable,
  }),
  applyGeneratedResult: (state, { payload }) => ({
    ...state,
    timetable: payload.timetable,
    generationWarnings: payload.warnings,
  }),
};

// Actions that run the generator synchronously on the interface thread: building the
// timetable where no background worker exists, and loading the sample school.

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
