// Changing only the lessons' fixed slots: "setAssignments" empties the timetable, so the
// timetable as it was goes back at once.

import { useCallback, useRef } from "react";
import { useAppDispatch, useAppState } from "../../../app/state/AppStateProvider";
import type { Assignment, TimetableCell } from "../../../model";

/** `timetable` replaces the timetable kept, for edits that change both. */
export function useKeptTimetable(): (assignments: Assignment[], timetable?: TimetableCell[]) => void {
  const state = useAppState();
  const dispatch = useAppDispatch();
  const latest = useRef(state);
  latest.current = state;
  return useCallback(
    (assignments, timetable) => {
      const kept = timetable ?? latest.current.timetable;
      dispatch({ type: "setAssignments", payload: assignments });
      dispatch({ type: "setTimetable", payload: kept });
    },
    [dispatch],
  );
}
