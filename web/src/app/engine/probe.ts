// Loads the engine in a fresh worker and reports how the load went. The worker is
// ended once it has answered: the probe only tells the screens whether the engine works.

import type { EngineStatus } from "./enginePlace";
import { errorText } from "./protocol";
import type { EngineWorkerAnswer, EngineWorkerRequest } from "./messages";

/** The part of a Worker the probe uses, so tests can stand in for it. */
export interface EngineWorker {
  postMessage(request: EngineWorkerRequest): void;
  terminate(): void;
  addEventListener(type: "message", listener: (event: MessageEvent<EngineWorkerAnswer>) => void): void;
  addEventListener(type: "error", listener: (event: ErrorEvent) => void): void;
}

export function probeEngine(createWorker: () => EngineWorker, moduleUrl: string): Promise<EngineStatus> {
  return new Promise((resolve) => {
    let worker: EngineWorker;
    try {
      worker = createWorker();
    } catch (error) {
      resolve({ state: "failed", error: `計算エンジンのワーカーを始められませんでした: ${errorText(error)}` });
      return;
    }
    const finish = (status: EngineStatus) => {
      worker.terminate();
      resolve(status);
    };
    worker.addEventListener("message", (event) => {
      if (event.data.type === "engineStatus") finish(event.data.status);
    });
    worker.addEventListener("error", (event) => {
      finish({ state: "failed", error: event.message || "計算エンジンのワーカーが止まりました。" });
    });
    const request: EngineWorkerRequest = { type: "load", moduleUrl };
    worker.postMessage(request);
  });
}
