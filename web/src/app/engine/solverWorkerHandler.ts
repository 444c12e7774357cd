// What the solver worker does with each request: load its own engine once, run the
// solve pipeline on it and time the run.

import { runSolvePipeline } from "../solve/pipeline";
import { solveFailure } from "../solve/types";
import { createEnginePlace, type EnginePlace } from "./enginePlace";
import { thrownText } from "./errors";
import { SOLVE_STOPPED, type SolveAnswer, type SolveWorkerRequest } from "./messages";

export const SOLVER_TEXTS = {
  engineMissing: "計算エンジンを読み込めませんでした。",
  stopped: SOLVE_STOPPED,
} as const;

export function createSolverWorkerHandler(
  createPlace: (moduleUrl: string) => EnginePlace = createEnginePlace,
  now: () => number = () => performance.now(),
): (message: SolveWorkerRequest) => Promise<SolveAnswer> {
  let place: EnginePlace | undefined;
  return async ({ id, request, moduleUrl }) => {
    place ??= createPlace(moduleUrl);
    const engine = place;
    const status = await engine.load();
    if (status.state !== "ready") {
      return { id, outcome: solveFailure("unavailable", status.error || SOLVER_TEXTS.engineMissing), ms: 0 };
    }
    const start = now();
    try {
      const outcome = runSolvePipeline(request, (operation, input) => engine.call(operation, input));
      return { id, outcome, ms: Math.round(now() - start) };
    } catch (error) {
      return { id, outcome: solveFailure("failed", thrownText(error, SOLVER_TEXTS.stopped)), ms: Math.round(now() - start) };
    }
  };
}
