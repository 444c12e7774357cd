// Solve in background, the interface side: one long-lived solver worker, created on
// first use, replaced after an error or a cancel. Answers are matched to requests by id.
// Between builds the same worker answers the grid's move hints.

import { solveFailure, type SolveFailureKind, type SolveRequest } from "../solve/types";
import type { MovesRequest } from "../timetable/moves/moveHints";
import { thrownText } from "./errors";
import {
  SOLVE_STOPPED,
  type MovesAnswer,
  type SolveAnswer,
  type SolverWorkerAnswer,
  type SolverWorkerRequest,
} from "./messages";
import type { WorkerPort } from "./workerPort";

export type SolverWorker = WorkerPort<SolverWorkerRequest, SolverWorkerAnswer>;

export interface PendingSolve {
  readonly answer: Promise<SolveAnswer>;
  /** Ends the worker and answers "中止しました。"; does nothing once answered. */
  cancel(): void;
}

export type SolveInBackground = (request: SolveRequest) => PendingSolve;

/** The solver client: a build is asked by calling it, move hints through `findMoves`. */
export interface SolverClient extends SolveInBackground {
  /** Hints are never cancelled: a late answer is simply not used. */
  findMoves(request: MovesRequest): Promise<MovesAnswer>;
}

export const SOLVER_CLIENT_TEXTS = {
  noWorkers: "この環境では、裏で計算するしくみ（ワーカー）を使えません。",
  cannotStart: "計算を始められませんでした。",
  stopped: SOLVE_STOPPED,
  cancelled: "中止しました。",
} as const;

interface Pending<Answer> {
  readonly answer: Promise<Answer>;
  cancel(): void;
}

/** `createWorker` is absent where background workers do not exist. */
export function createSolverClient(
  createWorker: (() => SolverWorker) | undefined,
  moduleUrl: () => string,
): SolverClient {
  let worker: SolverWorker | undefined;
  let lastId = 0;

  const end = (ended: SolverWorker) => {
    ended.terminate();
    if (worker === ended) worker = undefined;
  };

  /** Posts one request and waits for the answer with its id; `failed` words the answers given without one. */
  function ask<Answer extends SolverWorkerAnswer>(
    request: (id: number) => SolverWorkerRequest,
    failed: (id: number, kind: SolveFailureKind, reason: string) => Answer,
  ): Pending<Answer> {
    if (createWorker === undefined) return settled(failed(0, "unavailable", SOLVER_CLIENT_TEXTS.noWorkers));
    try {
      worker ??= createWorker();
    } catch (error) {
      return settled(failed(0, "failed", thrownText(error, SOLVER_CLIENT_TEXTS.cannotStart)));
    }
    const current = worker;
    const id = ++lastId;
    let answered = false;
    let resolve: (answer: Answer) => void = () => {};
    const answer = new Promise<Answer>((settle) => (resolve = settle));

    const finish = (value: Answer) => {
      if (answered) return;
      answered = true;
      current.removeEventListener("message", onMessage);
      current.removeEventListener("error", onError);
      resolve(value);
    };
    const onMessage = (event: MessageEvent<SolverWorkerAnswer>) => {
      if (event.data.id === id) finish(event.data as Answer);
    };
    const onError = (event: ErrorEvent) => {
      end(current);
      finish(failed(id, "failed", event.message || SOLVER_CLIENT_TEXTS.stopped));
    };

    current.addEventListener("message", onMessage);
    current.addEventListener("error", onError);
    current.postMessage(request(id));
    return {
      answer,
      cancel() {
        if (answered) return;
        end(current);
        finish({ ...failed(id, "failed", SOLVER_CLIENT_TEXTS.cancelled), cancelled: true as const });
      },
    };
  }

  const solve: SolveInBackground = (request) =>
    ask<SolveAnswer>(
      (id) => ({ id, request, moduleUrl: moduleUrl() }),
      (id, kind, reason) => ({ id, outcome: solveFailure(kind, reason), ms: 0 }),
    );
  const findMoves = (moves: MovesRequest) =>
    ask<MovesAnswer>(
      (id) => ({ id, moves, moduleUrl: moduleUrl() }),
      (id, _kind, reason) => ({ id, outcome: { ok: false, reason }, ms: 0 }),
    ).answer;
  return Object.assign(solve, { findMoves });
}

function settled<Answer>(answer: Answer): Pending<Answer> {
  return { answer: Promise.resolve(answer), cancel() {} };
}
