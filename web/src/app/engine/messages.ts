// Messages between the interface and the two engine workers. Workers and the
// interface both import this file and nothing else of each other.

import type { Store, TimetableCell } from "../../model";
import type { SolveOutcome, SolveRequest } from "../solve/types";
import type { MovesOutcome, MovesRequest } from "../timetable/moves/moveHints";

/** The reason given when a solve broke off, on whichever side of the worker it was noticed. */
export const SOLVE_STOPPED = "計算の途中で止まりました。";

/** Which implementation produced a generator result; a diagnostic marker only. */
export type GeneratorCore = "engine" | "built-in";

export interface GeneratedTimetable {
  readonly timetable: TimetableCell[];
  readonly warnings: string[];
}

/** To a generator worker; each worker serves one build. */
export interface GenerateRequest {
  readonly type: "generate";
  readonly payload: Store;
  /** Where the worker loads its engine instance from. */
  readonly moduleUrl: string;
}

export type GeneratorAnswer =
  | { readonly type: "result"; readonly payload: GeneratedTimetable; readonly core: GeneratorCore }
  | { readonly type: "error"; readonly payload: { readonly message: string } };

/** To the solver worker, one at a time; `id` counts from 1 from the start of the application. */
export interface SolveWorkerRequest {
  readonly id: number;
  readonly request: SolveRequest;
  /** Where the worker loads its engine instance from (once per worker). */
  readonly moduleUrl: string;
}

export interface SolveAnswer {
  /** The request's id; 0 for an answer given without a worker. */
  readonly id: number;
  readonly outcome: SolveOutcome;
  /** Computation time inside the worker in whole milliseconds, engine loading excluded. */
  readonly ms: number;
  /** Only on the answer to a cancelled request. */
  readonly cancelled?: true;
}

/** To the solver worker: where one lesson's session could move (the grid's move hints). */
export interface MovesWorkerRequest {
  readonly id: number;
  readonly moves: MovesRequest;
  readonly moduleUrl: string;
}

export interface MovesAnswer {
  readonly id: number;
  readonly outcome: MovesOutcome;
  /** Computation time inside the worker in whole milliseconds. */
  readonly ms: number;
}

export type SolverWorkerRequest = SolveWorkerRequest | MovesWorkerRequest;

export type SolverWorkerAnswer = SolveAnswer | MovesAnswer;
