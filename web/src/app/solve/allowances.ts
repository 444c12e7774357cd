// What the acceptance check allows a result to leave out: the periods of sessions the
// solver reports as unplaced, and fixed slots the problem did not hold as fixed (the
// conversion dropped them and said so in its notes).

import { addToList, listOf, slotKey, type Store } from "../../model";
import { membersOf, type EventTable } from "./events";
import { placementCells } from "./cells";
import type { Problem, SolveResult } from "./problem";

export interface Allowances {
  /** Periods per assignment that may be missing. */
  readonly missingPeriods: ReadonlyMap<string, number>;
  /** Lengths of the sessions per assignment that may be missing. */
  readonly missingSessions: ReadonlyMap<string, readonly number[]>;
  /** Fixed slots that need not hold their lesson, as "assignmentId|slot key". */
  readonly released: ReadonlySet<string>;
}

export function releasedKey(assignmentId: string, slot: { day: string; period: number }): string {
  return `${assignmentId}|${slotKey(slot)}`;
}

export function allowancesFrom(problem: Problem, result: SolveResult, events: EventTable, store: Store): Allowances {
  const missingPeriods = new Map<string, number>();
  const missingSessions = new Map<string, number[]>();
  for (const unplaced of listOf(result.unplaced)) {
    for (const member of membersOf(events, unplaced.eventId)) {
      missingPeriods.set(member, (missingPeriods.get(member) ?? 0) + unplaced.length);
      addToList(missingSessions, member, unplaced.length);
    }
  }
  const heldFixed = new Set(
    listOf(problem.placements)
      .filter((placement) => placement.fixed === true)
      .flatMap((placement) => placementCells(placement, events))
      .map((cell) => releasedKey(cell.assignmentId, cell.slot)),
  );
  const released = new Set<string>();
  for (const assignment of listOf(store.assignments)) {
    for (const slot of listOf(assignment.fixedSlots)) {
      const key = releasedKey(assignment.id, slot);
      if (!heldFixed.has(key)) released.add(key);
    }
  }
  return { missingPeriods, missingSessions, released };
}
