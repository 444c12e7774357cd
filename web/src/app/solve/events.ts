// The events of a problem by id, and the store assignments each one stands for.

import { listOf } from "../../model";
import type { Problem, ProblemEvent } from "./problem";

export type EventTable = ReadonlyMap<string, ProblemEvent>;

export function eventTable(problem: Problem): EventTable {
  return new Map(listOf(problem.events).map((event) => [event.id, event]));
}

/** The event's member assignments, or the event id itself when it names none. */
export function membersOf(events: EventTable, eventId: string): readonly string[] {
  const members = listOf(events.get(eventId)?.members);
  return members.length > 0 ? members : [eventId];
}

/** Length of one session; 1 when the event or the session is unknown. */
export function sessionLength(events: EventTable, eventId: string, session: number): number {
  return listOf(events.get(eventId)?.sessions)[session] ?? 1;
}
