// The load state of the interface thread's engine, for the screens. Loading starts
// once; a failure is logged for the developer, the screens only say that it failed.

import { NOT_LOADED, type EngineStatus } from "./enginePlace";
import { interfaceEngine } from "./interfaceEngine";
import { logIfFailed } from "./loadLogged";

export interface EngineStatusSource {
  /** Starts loading; later calls return the same pending load. */
  start(): Promise<EngineStatus>;
  get(): EngineStatus;
  subscribe(listener: () => void): () => void;
}

export function createEngineStatusSource(load: () => Promise<EngineStatus>): EngineStatusSource {
  let status = NOT_LOADED;
  let pending: Promise<EngineStatus> | undefined;
  const listeners = new Set<() => void>();
  return {
    start() {
      pending ??= load().then((loaded) => {
        status = logIfFailed(loaded);
        for (const listener of listeners) listener();
        return loaded;
      });
      return pending;
    },
    get: () => status,
    subscribe(listener) {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
  };
}

export const engineStatusSource = createEngineStatusSource(() => interfaceEngine().load());
