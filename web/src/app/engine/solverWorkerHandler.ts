// What the solver worker does with each request: load its own engine once, run the
// solve pipeline (or find the move hints) on it and time the run.

import { runSolvePipeline } from "../solve/pipeline";
import { solveFailure } from "../solve/types";
import { findMoves } from "../timetable/moves/findMoves";
import { createEnginePlace, type EnginePlace } from "./enginePlace";
import { thrownText } from "./errors";
import {
  SOLVE_STOPPED,
  type MovesAnswer,
  type MovesWorkerRequest,
  type SolveAnswer,
  type SolverWorkerAnswer,
  type SolverWorkerRequest,
  type SolveWorkerRequest,
} from "./messages";

export const SOLVER_TEXTS = {
  engineMissing: "計算エンジンを読み込めませんでした。",
  stopped: SOLVE_STOPPED,
} as const;

export interface SolverWorkerHandler {
  (message: SolveWorkerRequest): Promise<SolveAnswer>;
  (message: MovesWorkerRequest): Promise<MovesAnswer>;
  (message: SolverWorkerRequest): Promise<SolverWorkerAnswer>;
}

export function createSolverWorkerHandler(
  createPlace: (moduleUrl: string) => EnginePlace = createEnginePlace,
  now: () => number = () => performance.now(),
): SolverWorkerHandler {
  let place: EnginePlace | undefined;
  const handle = async (message: SolverWorkerRequest): Promise<SolverWorkerAnswer> => {
    const { id, moduleUrl } = message;
    place ??= createPlace(moduleUrl);
    const engine = place;
    const status = await engine.load();
    const call = (operation: Parameters<EnginePlace["call"]>[0], input: string) => engine.call(operation, input);
    const failed = (reason: string, kind: "unavailable" | "failed", ms: number): SolverWorkerAnswer =>
      "moves" in message ? { id, outcome: { ok: false, reason }, ms } : { id, outcome: solveFailure(kind, reason), ms };
    if (status.state !== "ready") return failed(status.error || SOLVER_TEXTS.engineMissing, "unavailable", 0);
    const start = now();
    const elapsed = () => Math.round(now() - start);
    try {
      if ("moves" in message) return { id, outcome: findMoves(message.moves, call), ms: elapsed() };
      return { id, outcome: runSolvePipeline(message.request, call), ms: elapsed() };
    } catch (error) {
      return failed(thrownText(error, SOLVER_TEXTS.stopped), "failed", elapsed());
    }
  };
  return handle as SolverWorkerHandler;
}
