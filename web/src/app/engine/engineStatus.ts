// The engine status the screens show, loaded once per application run.

import { useSyncExternalStore } from "react";
import { NOT_LOADED, type EngineStatus } from "./enginePlace";
import { probeEngine } from "./probe";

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
        // Only the developer needs the reason; the screens say that loading failed.
        if (loaded.state === "failed") console.error("計算エンジンを読み込めませんでした:", loaded.error);
        status = loaded;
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

/** The module lies beside index.html, whatever folder or scheme the files are served from. */
function engineModuleUrl(): string {
  return new URL("engine/timetable_core.wasm", document.baseURI).href;
}

export const engineStatusSource = createEngineStatusSource(() =>
  probeEngine(
    () => new Worker(new URL("./engine.worker.ts", import.meta.url), { type: "module" }),
    engineModuleUrl(),
  ),
);

export function useEngineStatus(): EngineStatus {
  return useSyncExternalStore(engineStatusSource.subscribe, engineStatusSource.get);
}
