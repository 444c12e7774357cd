// Actions that replace one part of the store. Replacing a whole list of records empties
// the placed timetable, since its lessons may no longer fit; settings keep it.

import { normaliseAssignmentList } from "../../model";
import type { Handlers } from "./actions";
import type { AppState } from "./appState";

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
