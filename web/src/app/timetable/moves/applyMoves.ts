// Making a hinted move: the engine's whole move list applied to the timetable at once.

import { listOf, slotKey, slotLabel, type Store, type TimetableCell } from "../../../model";
import type { RecordIndex } from "../../checks";
import { eventLabel } from "../../solve/reportTexts";
import { HINTS_STALE, movedAlongText, movedText } from "../texts";
import type { Candidate, MoveHints, MoveStep } from "./moveHints";
import { movedAlong } from "./moveMarks";

export type MoveApplication =
  | { readonly ok: true; readonly timetable: TimetableCell[]; readonly text: string }
  | { readonly ok: false; readonly text: string };

/** Refused when a session the engine moves is no longer where the engine found it. */
export function applyMoves(store: Store, index: RecordIndex, hints: MoveHints, candidate: Candidate): MoveApplication {
  const events = new Map(Object.entries(hints.events));
  const cellsOf = (step: MoveStep, day: string, period: number) => {
    const event = events.get(step.eventId);
    const length = listOf(event?.sessions)[step.session] ?? 1;
    const members = listOf(event?.members);
    return Array.from({ length }, (_, offset) => members.map((assignmentId) => ({ assignmentId, slot: { day, period: period + offset } }))).flat();
  };
  const key = (cell: { assignmentId: string; slot: { day: string; period: number } }) => `${cell.assignmentId}|${slotKey(cell.slot)}`;
  const timetable = listOf(store.timetable);
  const present = new Set(timetable.map(key));
  const leaving = candidate.moves.flatMap((step) =>
    step.fromDay === null || step.fromPeriod === null ? [] : cellsOf(step, step.fromDay, step.fromPeriod),
  );
  if (leaving.some((cell) => !present.has(key(cell)))) return { ok: false, text: HINTS_STALE };

  const left = new Set(leaving.map(key));
  const kept = timetable.filter((cell) => !left.has(key(cell)));
  const keptKeys = new Set(kept.map(key));
  const arriving = candidate.moves
    .flatMap((step) => cellsOf(step, step.toDay, step.toPeriod))
    .filter((cell) => !keptKeys.has(key(cell))) as TimetableCell[];

  const label = (eventId: string) => eventLabel(index, events, eventId);
  const slotText = (day: string | null, period: number | null) => (day === null || period === null ? null : slotLabel({ day, period }));
  const others = movedAlong(hints, candidate).map((step) =>
    movedAlongText(label(step.eventId), slotText(step.fromDay, step.fromPeriod), slotLabel({ day: step.toDay, period: step.toPeriod })),
  );
  return { ok: true, timetable: [...kept, ...arriving], text: movedText(label(hints.eventId), slotLabel(candidate), others) };
}
