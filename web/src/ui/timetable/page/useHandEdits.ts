// The hand edits of the grid and its side panel: choosing a period, putting a lesson in
// or emptying the period, fixing a lesson, making a hinted move, and going to the next
// conflict. Every edit that changes the timetable drops the proposal.

import { useCallback, useRef } from "react";
import { markedCells } from "../../../app/checks";
import { useCommands } from "../../../app/commands";
import { useAppDispatch, useAppState } from "../../../app/state/AppStateProvider";
import type { GridModel } from "../../../app/timetable/grid/gridCells";
import { filterShowing } from "../../../app/timetable/grid/gridLayout";
import { toggleLessonFix } from "../../../app/timetable/grid/lessonFixing";
import { fixedHitsRequest, PLACEMENT_DECLINED, planPlacement, withoutFixedSlots } from "../../../app/timetable/grid/manualPlacement";
import { nextConflict } from "../../../app/timetable/grid/nextConflict";
import { applyMoves } from "../../../app/timetable/moves/applyMoves";
import type { HintMark } from "../../../app/timetable/moves/moveMarks";
import { HINTS_STALE } from "../../../app/timetable/texts";
import { slotKey, type TimeSlot } from "../../../model";
import type { GridState } from "./useGridState";
import type { HintsState } from "./useMoveHints";
import { useKeptTimetable } from "./useKeptTimetable";
import type { TimetableBuild } from "./useTimetableBuild";

export interface HandEdits {
  press(classId: string, slot: TimeSlot): void;
  place(): Promise<void>;
  toggleFix(lessonId: string): void;
  move(mark: HintMark): void;
  nextConflict(): void;
}

/** `model` is the grid of the stored timetable; `chosen` the lesson in the selector. */
export function useHandEdits(model: GridModel, grid: GridState, build: TimetableBuild, hints: HintsState, chosen: string | null): HandEdits {
  const state = useAppState();
  const dispatch = useAppDispatch();
  const keepTimetable = useKeptTimetable();
  const { confirm } = useCommands();
  const latest = useRef(state);
  latest.current = state;
  const { selection, select, showResult } = grid;
  const { handEdited } = build;

  const press = useCallback(
    (classId: string, slot: TimeSlot) => select(classId, slot, model.cellAt(classId, slot).lessonIds[0] ?? null),
    [model, select],
  );

  const place = useCallback(async () => {
    if (selection === null) return;
    const plan = planPlacement(latest.current, { classId: selection.classId, slot: selection.slot, lessonId: chosen });
    if (plan.kind === "refused") {
      showResult(plan.text);
      return;
    }
    if (plan.fixedHits.length > 0) {
      if (!(await confirm(fixedHitsRequest(latest.current, plan.fixedHits)))) {
        showResult(PLACEMENT_DECLINED);
        return;
      }
      keepTimetable(withoutFixedSlots(latest.current.assignments, plan.fixedHits), plan.timetable);
    } else {
      dispatch({ type: "setTimetable", payload: plan.timetable });
    }
    handEdited();
    showResult(plan.text);
  }, [selection, chosen, confirm, keepTimetable, dispatch, handEdited, showResult]);

  const toggleFix = useCallback(
    (lessonId: string) => {
      if (selection === null) return;
      const fixing = toggleLessonFix(latest.current, lessonId, selection.slot);
      if (fixing === undefined) return;
      keepTimetable(fixing.assignments);
      showResult(fixing.text);
    },
    [selection, keepTimetable, showResult],
  );

  const move = useCallback(
    (mark: HintMark) => {
      if (selection === null || chosen === null || mark.candidate === undefined) return;
      const current = latest.current;
      const moved =
        hints.status === "ready" && hints.basis === current.timetable
          ? applyMoves(current, model.index, hints.hints, mark.candidate)
          : { ok: false as const, text: HINTS_STALE };
      if (!moved.ok) {
        showResult(moved.text);
        return;
      }
      dispatch({ type: "setTimetable", payload: moved.timetable });
      handEdited();
      select(selection.classId, { day: mark.candidate.day as TimeSlot["day"], period: mark.candidate.period }, chosen, moved.text);
    },
    [selection, chosen, hints, model, dispatch, handEdited, select, showResult],
  );

  const goToNextConflict = useCallback(() => {
    const current = latest.current;
    const stop = nextConflict(model.index, markedCells(current, current.timetable), grid.conflictCursor);
    if (stop === undefined) return;
    grid.setConflictCursor(stop.cursor);
    grid.setGradeFilter(filterShowing(grid.gradeFilter, stop.grade));
    press(stop.classId, stop.slot);
    grid.requestFocus(`${stop.classId}:${slotKey(stop.slot)}`, true);
  }, [model, grid, press]);

  return { press, place, toggleFix, move, nextConflict: goToNextConflict };
}
