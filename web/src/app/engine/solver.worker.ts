// The solver worker: lives as long as the application and answers one request at a
// time, in arrival order: builds, and the grid's move hints between them.

import type { SolverWorkerRequest } from "./messages";
import { createSolverWorkerHandler } from "./solverWorkerHandler";

const handle = createSolverWorkerHandler();
let queue = Promise.resolve();

addEventListener("message", (event: MessageEvent<SolverWorkerRequest>) => {
  // Rethrown outside the chain, an unexpected failure reaches the interface as the
  // worker's error event, which ends this worker.
  queue = queue
    .then(async () => postMessage(await handle(event.data)))
    .catch((error: unknown) => queueMicrotask(() => {
      throw error;
    }));
});
