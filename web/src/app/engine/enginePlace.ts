// One place that runs engine code (the interface thread or a worker) with its own
// engine instance. A place loads at most once; once failed it stays failed, and its
// callers fall back to what they do without the engine.

import { loadEngine } from "./load";
import { callOperation, type EngineExports, type EngineOperation } from "./protocol";

export type EngineLoadState = "not-loaded" | "ready" | "failed";

export interface EngineStatus {
  readonly state: EngineLoadState;
  /** The last error; empty unless failed. */
  readonly error: string;
}

export const NOT_LOADED: EngineStatus = { state: "not-loaded", error: "" };

export interface EnginePlace {
  status(): EngineStatus;
  /** Starts loading; later calls return the same pending load. */
  load(): Promise<EngineStatus>;
  /** Whether the ready engine has this operation (engines of older builds lack some). */
  offers(operation: EngineOperation): boolean;
  /**
   * The parsed result, or undefined when the engine is not ready, lacks the operation
   * or the call broke down; a call that broke down leaves the engine failed.
   */
  call(operation: EngineOperation, input: string, attempts?: number): unknown;
}

export function createEnginePlace(moduleUrl: string, fetchModule: typeof fetch = fetch): EnginePlace {
  let status = NOT_LOADED;
  let engine: EngineExports | undefined;
  let pending: Promise<EngineStatus> | undefined;

  const fail = (error: string): EngineStatus => {
    engine = undefined;
    status = { state: "failed", error };
    return status;
  };

  return {
    status: () => status,
    load() {
      pending ??= loadEngine(moduleUrl, fetchModule).then((loaded) => {
        if (!loaded.ok) return fail(loaded.error);
        engine = loaded.engine;
        status = { state: "ready", error: "" };
        return status;
      });
      return pending;
    },
    offers: (operation) => typeof engine?.[operation] === "function",
    call(operation, input, attempts) {
      if (engine === undefined || typeof engine[operation] !== "function") return undefined;
      const outcome = callOperation(engine, operation, input, attempts);
      if (outcome.ok) return outcome.value;
      fail(outcome.error);
      return undefined;
    },
  };
}
