// Solve in background, the interface side: one long-lived solver worker, created on
// first use, replaced after an error or a cancel. Answers are matched to requests by id.

import { solveFailure, type SolveFailure, type SolveRequest } from "../solve/types";
import { thrownText } from "./errors";
import { SOLVE_STOPPED, type SolveAnswer, type SolveWorkerRequest } from "./messages";
import type { WorkerPort } from "./workerPort";

export type SolverWorker = WorkerPort<SolveWorkerRequest, SolveAnswer>;

export interface PendingSolve {
  readonly answer: Promise<SolveAnswer>;
  /** Ends the worker and answers "中止しました。"; does nothing once answered. */
  cancel(): void;
}

export type SolveInBackground = (request: SolveRequest) => PendingSolve;

export const SOLVER_CLIENT_TEXTS = {
  noWorkers: "この環境では、裏で計算するしくみ（ワーカー）を使えません。",
  cannotStart: "計算を始められませんでした。",
  stopped: SOLVE_STOPPED,
  cancelled: "中止しました。",
} as const;

/** `createWorker` is absent where background workers do not exist. */
export function createSolverClient(
  createWorker: (() => SolverWorker) | undefined,
  moduleUrl: () => string,
): SolveInBackground {
  let worker: SolverWorker | undefined;
  let lastId = 0;

  const end = (ended: SolverWorker) => {
    ended.terminate();
    if (worker === ended) worker = undefined;
  };

  return (request) => {
    if (createWorker === undefined) return settled(solveFailure("unavailable", SOLVER_CLIENT_TEXTS.noWorkers));
    try {
      worker ??= createWorker();
    } catch (error) {
      return settled(solveFailure("failed", thrownText(error, SOLVER_CLIENT_TEXTS.cannotStart)));
    }
    const current = worker;
    const id = ++lastId;
    let answered = false;
    let resolve: (answer: SolveAnswer) => void = () => {};
    const answer = new Promise<SolveAnswer>((settle) => (resolve = settle));

    const finish = (value: SolveAnswer) => {
      if (answered) return;
      answered = true;
      current.removeEventListener("message", onMessage);
      current.removeEventListener("error", onError);
      resolve(value);
    };
    const onMessage = (event: MessageEvent<SolveAnswer>) => {
      if (event.data.id === id) finish(event.data);
    };
    const onError = (event: ErrorEvent) => {
      end(current);
      finish({ id, outcome: solveFailure("failed", event.message || SOLVER_CLIENT_TEXTS.stopped), ms: 0 });
    };

    current.addEventListener("message", onMessage);
    current.addEventListener("error", onError);
    current.postMessage({ id, request, moduleUrl: moduleUrl() });
    return {
      answer,
      cancel() {
        if (answered) return;
        end(current);
        finish({ id, outcome: solveFailure("failed", SOLVER_CLIENT_TEXTS.cancelled), ms: 0, cancelled: true });
      },
    };
  };
}

function settled(outcome: SolveFailure): PendingSolve {
  return { answer: Promise.resolve({ id: 0, outcome, ms: 0 }), cancel() {} };
}
