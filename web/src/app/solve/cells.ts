// The solver's placements turned back into timetable cells: one cell per period of a
// placed session and per member assignment of its event.

import type { RecordIndex } from "../checks";
import { compareText, listOf, type DayKey, type TimetableCell } from "../../model";
import { membersOf, sessionLength, type EventTable } from "./events";
import type { Placement, Problem } from "./problem";

export function cellsFromPlacements(
  problem: Problem,
  placements: readonly Placement[],
  events: EventTable,
  index: RecordIndex,
): TimetableCell[] {
  const dayOrder = new Map(listOf(problem.days).map((day, position) => [day.id, position]));
  const position = (day: string) => dayOrder.get(day) ?? dayOrder.size;
  const sorted = [...placements].sort(
    (a, b) => position(a.day) - position(b.day) || a.period - b.period || compareText(a.eventId, b.eventId),
  );
  return sorted
    .flatMap((placement) => placementCells(placement, events))
    .filter((cell) => index.assignments.has(cell.assignmentId));
}

/** Cells covered by one placement, period by period. */
export function placementCells(placement: Placement, events: EventTable): TimetableCell[] {
  const length = sessionLength(events, placement.eventId, placement.session);
  const members = membersOf(events, placement.eventId);
  return Array.from({ length }, (_, offset) =>
    members.map((assignmentId) => ({
      assignmentId,
      slot: { day: placement.day as DayKey, period: placement.period + offset },
    })),
  ).flat();
}
