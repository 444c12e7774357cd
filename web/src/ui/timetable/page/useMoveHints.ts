// Move hints for the lesson chosen in the side panel: asked of the solver worker
// whenever the lesson, its period or the stored data change; a late answer to an older
// question is dropped.

import { useEffect, useMemo, useState } from "react";
import { solverClient } from "../../../app/engine/background";
import { workersExist } from "../../../app/engine/workerPort";
import type { SolverAvailability } from "../../../app/timetable/buildMethod";
import type { GridModel } from "../../../app/timetable/grid/gridCells";
import { firstMovableCell } from "../../../app/timetable/grid/lessonRuns";
import type { MoveHints } from "../../../app/timetable/moves/moveHints";
import { hintMarks, type HintMark } from "../../../app/timetable/moves/moveMarks";
import { HINTS_UNAVAILABLE } from "../../../app/timetable/texts";
import type { AppState } from "../../../app/state/appState";
import { listOf, slotKey, storeMembers, type TimeSlot, type TimetableCell } from "../../../model";

export type HintsState =
  | { readonly status: "off" }
  | { readonly status: "unavailable"; readonly reason: string }
  | { readonly status: "loading" }
  | {
      readonly status: "ready";
      readonly hints: MoveHints;
      readonly marks: ReadonlyMap<string, HintMark>;
      /** The timetable the hints were found on; a move applies only to it. */
      readonly basis: readonly TimetableCell[];
    };

export interface HintsFor {
  readonly classId: string;
  readonly slot: TimeSlot;
  readonly lessonId: string;
}

/** Performance entries of the hints, for measuring how fast they come. */
export const HINTS_MEASURE = "solnea:move-hints";

interface Question {
  readonly lessonId: string;
  readonly slot: TimeSlot | null;
  /** The state the question is about. */
  readonly state: AppState;
}

export function useMoveHints(
  state: AppState,
  model: GridModel,
  week: readonly TimeSlot[],
  wanted: HintsFor | null,
  availability: SolverAvailability,
  building: boolean,
): HintsState {
  const [answered, setAnswered] = useState<{ question: Question; state: HintsState } | null>(null);
  const source = wanted === null ? undefined : sourceSlot(state, wanted);
  const sourceKey = source === undefined ? "" : source === null ? "none" : slotKey(source);
  const off = wanted === null || building || source === undefined;
  const unavailable = availability === "no" || !workersExist();
  // Any change of the data may change the answer, so every new state asks again.
  const question = useMemo(
    (): Question | null =>
      wanted === null || source === undefined || building || unavailable ? null : { lessonId: wanted.lessonId, slot: source, state },
    [building, unavailable, wanted?.lessonId, sourceKey, state],
  );

  useEffect(() => {
    if (question === null) return;
    let current = true;
    performance.mark(`${HINTS_MEASURE}:asked`);
    void solverClient.findMoves({ store: storeMembers(question.state), lessonId: question.lessonId, slot: question.slot }).then(({ outcome }) => {
      if (!current) return;
      performance.measure(HINTS_MEASURE, `${HINTS_MEASURE}:asked`);
      const hintsState: HintsState = outcome.ok
        ? { status: "ready", hints: outcome.hints, marks: hintMarks(model.index, outcome.hints, week), basis: question.state.timetable }
        : { status: "unavailable", reason: outcome.reason };
      setAnswered({ question, state: hintsState });
    });
    return () => {
      current = false;
    };
    // The labels of the marks come from the model of the same state; only a new question asks again.
  }, [question]);

  if (off) return { status: "off" };
  if (unavailable) return { status: "unavailable", reason: HINTS_UNAVAILABLE.solver };
  return answered !== null && answered.question === question ? answered.state : { status: "loading" };
}

/**
 * The period of the session asked about: the chosen period when the lesson is there,
 * else the period a hand placement would take it from; null for a lesson not placed yet.
 */
function sourceSlot(state: AppState, wanted: HintsFor): TimeSlot | null | undefined {
  const lesson = listOf(state.assignments).find((entry) => entry.id === wanted.lessonId);
  if (lesson === undefined) return undefined;
  const here = slotKey(wanted.slot);
  if (listOf(state.timetable).some((cell) => cell.assignmentId === lesson.id && slotKey(cell.slot) === here)) return wanted.slot;
  return firstMovableCell(listOf(state.timetable), lesson)?.slot ?? null;
}
