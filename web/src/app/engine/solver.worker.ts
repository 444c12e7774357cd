// The solver worker: lives as long as the application and answers one request at a
// time, in arrival order.

import type { SolveWorkerRequest } from "./messages";
import { createSolverWorkerHandler } from "./solverWorkerHandler";

const handle = createSolverWorkerHandler();
let queue = Promise.resolve();

addEventListener("message", (event: MessageEvent<SolveWorkerRequest>) => {
  queue = queue.then(async () => postMessage(await handle(event.data)));
});
