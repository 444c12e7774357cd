// The solver worker: lives as long as the application and answers one request at a
// time, in arrival order.

import type { SolveWorkerRequest } from "./messages";
import { createSolverWorkerHandler } from "./solverWorkerHandler";

const handle = createSolverWorkerHandler();
let queue = Promise.resolve();

addEventListener("message", (event: MessageEvent<SolveWorkerRequest>) => {
  // Rethrown outside the chain, an unexpected failure reaches the interface as the
  // worker's error event, which ends this worker.
  queue = queue
    .then(async () => postMessage(await handle(event.data)))
    .catch((error: unknown) => queueMicrotask(() => {
      throw error;
    }));
});
