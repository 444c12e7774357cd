// Completing the converted problem with what the conversion leaves to the caller:
// seed, search effort, adjacency and pull-out entries, weights.

import type { RecordIndex } from "../checks";
import { listOf } from "../../model";
import { adjacencyEntries } from "./adjacencyEntries";
import type { AdjacencyEntry, Problem, PulloutEntry } from "./problem";
import { pulloutEntries } from "./pulloutEntries";
import type { SolveRequest } from "./types";

const STEPS_PER_SESSION = 350;
const MIN_IMPROVE_STEPS = 200_000;
const MAX_IMPROVE_STEPS = 2_000_000;
/** Weight of moving a session away from the current timetable when rebuilding from it. */
const KEEP_MOVED_WEIGHT = 1000;

export interface CompletedProblem {
  readonly problem: Problem;
  readonly seed: number;
  readonly adjacency: readonly AdjacencyEntry[];
  readonly pullouts: readonly PulloutEntry[];
}

export function improveStepsFor(sessions: number): number {
  return Math.min(MAX_IMPROVE_STEPS, Math.max(MIN_IMPROVE_STEPS, STEPS_PER_SESSION * sessions));
}

/** The seed is an unsigned integer for the solver; anything else falls back to 1. */
function seedOf(request: SolveRequest): number {
  const { seed } = request;
  return Number.isSafeInteger(seed) && seed >= 0 ? seed : 1;
}

export function completeProblem(problem: Problem, request: SolveRequest, index: RecordIndex): CompletedProblem {
  const seed = seedOf(request);
  const sessions = listOf(problem.events).reduce((total, event) => total + listOf(event.sessions).length, 0);
  const adjacency = adjacencyEntries(problem, request.store, index);
  const pullouts = pulloutEntries(problem, request.store, index);
  const moved = request.movedWeight ?? (request.mode === "keep" ? KEEP_MOVED_WEIGHT : undefined);
  const options = {
    ...problem.options,
    seed,
    improveSteps: improveStepsFor(sessions),
    keepPlacements: true,
    ...(adjacency.length > 0 ? { adjacency } : {}),
    ...(pullouts.length > 0 ? { pullouts } : {}),
    weights: { ...problem.options?.weights, ...(moved === undefined ? {} : { moved }), ...request.weights },
  };
  return { problem: { ...problem, options }, seed, adjacency, pullouts };
}
