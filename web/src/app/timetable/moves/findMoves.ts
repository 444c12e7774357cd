// Finding the move hints, on the solver worker's side: the store becomes the solver's
// problem as for a build that keeps the timetable, the chosen lesson's session is
// looked up among its placements, and the engine lists every start of that session.

import { indexRecords, linkGroupIssues } from "../../checks";
import { acceptedProblem } from "../../solve/accepted";
import { completeProblem } from "../../solve/options";
import type { Placement, Problem, ProblemEvent } from "../../solve/problem";
import { isJsonObject } from "../../../model/json";
import { listOf, type TimeSlot } from "../../../model";
import type { Candidate, HintEvent, MovesOutcome, MovesRequest } from "./moveHints";
import { HINTS_UNAVAILABLE } from "../texts";

export type MovesOperation = "tt_problem_from_store" | "tt_solve_moves";

/** Runs one engine operation on a JSON text; undefined when the engine gave nothing usable. */
export type CallMoves = (operation: MovesOperation, input: string) => unknown;

/** How far the engine looks for lessons to move out of the way (its default). */
const CHAIN_DEPTH = 2;

export function findMoves(request: MovesRequest, call: CallMoves): MovesOutcome {
  const { store } = request;
  if (linkGroupIssues(store.assignments).length > 0) return refused(HINTS_UNAVAILABLE.linkGroups);
  const converted = acceptedProblem(call("tt_problem_from_store", JSON.stringify({ store, useTimetable: true })));
  if (converted === undefined) return refused(HINTS_UNAVAILABLE.engine);
  // Moving a session costs nothing of its own: the cost change is the timetable's.
  const { problem } = completeProblem(converted, { store, mode: "keep", seed: 1, movedWeight: 0 }, indexRecords(store));
  const event = listOf(problem.events).find((entry) => listOf(entry.members).includes(request.lessonId));
  if (event === undefined) return refused(HINTS_UNAVAILABLE.notInProblem);
  const session = sessionOf(problem, event, request.slot);
  if (session === undefined) return refused(HINTS_UNAVAILABLE.noSession);

  const result = call("tt_solve_moves", JSON.stringify({ problem, eventId: event.id, session, depth: CHAIN_DEPTH }));
  if (!isJsonObject(result) || typeof result.ok !== "boolean") return refused(HINTS_UNAVAILABLE.engine);
  if (!result.ok) {
    if (Array.isArray(result.violations)) return refused(HINTS_UNAVAILABLE.violations);
    if (Array.isArray(result.precheck)) return refused(HINTS_UNAVAILABLE.precheck);
    return refused(HINTS_UNAVAILABLE.engine);
  }
  const candidates = listOf(result.candidates as Candidate[] | undefined);
  return {
    ok: true,
    hints: {
      eventId: event.id,
      session,
      length: listOf(event.sessions)[session] ?? 1,
      candidates,
      events: namedEvents(problem, candidates),
    },
  };
}

function refused(reason: string): MovesOutcome {
  return { ok: false, reason };
}

/** The session placed over the slot, or, without a slot, the first session not placed. */
function sessionOf(problem: Problem, event: ProblemEvent, slot: TimeSlot | null): number | undefined {
  const placements = listOf(problem.placements).filter((placement) => placement.eventId === event.id);
  if (slot === null) {
    const placed = new Set(placements.map((placement) => placement.session));
    const free = listOf(event.sessions).findIndex((_, session) => !placed.has(session));
    return free < 0 ? undefined : free;
  }
  return placements.find((placement) => covers(placement, listOf(event.sessions)[placement.session] ?? 1, slot))?.session;
}

function covers(placement: Placement, length: number, slot: TimeSlot): boolean {
  return placement.day === slot.day && placement.period <= slot.period && slot.period < placement.period + length;
}

function namedEvents(problem: Problem, candidates: readonly Candidate[]): Record<string, HintEvent> {
  const ids = new Set(candidates.flatMap((candidate) => [...candidate.moves, ...candidate.conflicts].map((entry) => entry.eventId)));
  const events: Record<string, HintEvent> = {};
  for (const event of listOf(problem.events)) {
    if (ids.has(event.id)) events[event.id] = { id: event.id, members: listOf(event.members), sessions: listOf(event.sessions) };
  }
  return events;
}
