// Generate in background, the interface side: a fresh generator worker per build,
// ended after its first answer or when the build is given up.

import type { Store } from "../../model";
import type { GenerateRequest, GeneratorAnswer } from "./messages";
import type { WorkerPort } from "./workerPort";

export type GeneratorWorker = WorkerPort<GenerateRequest, GeneratorAnswer>;

/** The worker's answer, or "crashed" when the worker itself failed (error event or no worker). */
export type GeneratorOutcome = GeneratorAnswer | { readonly type: "crashed" };

export interface PendingGeneration {
  readonly answer: Promise<GeneratorOutcome>;
  /** Ends the worker; an answer not yet given never comes. */
  end(): void;
}

export function createGeneratorClient(createWorker: () => GeneratorWorker, moduleUrl: () => string) {
  return function generateInBackground(store: Store): PendingGeneration {
    let worker: GeneratorWorker;
    try {
      worker = createWorker();
    } catch {
      return { answer: Promise.resolve({ type: "crashed" }), end() {} };
    }
    const answer = new Promise<GeneratorOutcome>((resolve) => {
      worker.addEventListener("message", (event) => {
        worker.terminate();
        resolve(event.data);
      });
      worker.addEventListener("error", () => {
        worker.terminate();
        resolve({ type: "crashed" });
      });
    });
    worker.postMessage({ type: "generate", payload: store, moduleUrl: moduleUrl() });
    return { answer, end: () => worker.terminate() };
  };
}
