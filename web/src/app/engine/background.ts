// The application's background workers.

import { createGeneratorClient } from "./generatorClient";
import { engineModuleUrl } from "./moduleUrl";
import { createSolverClient } from "./solverClient";
import { createSolverPool } from "./solverPool";
import { workersExist } from "./workerPort";

const createSolverWorker = workersExist()
  ? () => new Worker(new URL("./solver.worker.ts", import.meta.url), { type: "module" })
  : undefined;

/** One solver worker for the whole application, created on first use: builds and move hints. */
export const solverClient = createSolverClient(createSolverWorker, engineModuleUrl);

/** The option runs: the solver worker above and more of its kind, one per plan computed at once. */
export const solverPool = createSolverPool(solverClient, () => createSolverClient(createSolverWorker, engineModuleUrl));

/** A new generator worker for every build; only where workers exist (the page checks `workersExist`). */
export const generateInBackground = createGeneratorClient(
  () => new Worker(new URL("./generator.worker.ts", import.meta.url), { type: "module" }),
  engineModuleUrl,
);
