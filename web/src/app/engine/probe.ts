// Loads the engine in a fresh worker and reports how the load went. The worker is
// ended once it has answered: the probe only tells the screens whether the engine works.
// A worker that never answers (a fetch that hangs) counts as failed after a while.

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

const PROBE_TIMEOUT_MS = 30_000;

export function probeEngine(
  createWorker: () => EngineWorker,
  moduleUrl: string,
  timeoutMs = PROBE_TIMEOUT_MS,
): Promise<EngineStatus> {
  return new Promise((resolve) => {
    let worker: EngineWorker;
    try {
      worker = createWorker();
    } catch (error) {
      resolve({ state: "failed", error: `計算エンジンのワーカーを始められませんでした: ${errorText(error)}` });
      return;
    }
    const finish = (status: EngineStatus) => {
      clearTimeout(timer);
      worker.terminate();
      resolve(status);
    };
    const timer = setTimeout(
      () => finish({ state: "failed", error: "計算エンジンの読み込みが終わりませんでした。" }),
      timeoutMs,
    );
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
