// Actions of editors that change several lists at once and decide themselves what
// becomes of the timetable.

import { normaliseAssignmentList } from "../../model";
import type { Handlers } from "./actions";
import type { AppState } from "./appState";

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
