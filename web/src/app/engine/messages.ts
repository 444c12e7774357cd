// Messages between the interface and the engine workers. Workers and the interface
// both import this file and nothing else of each other.

import type { EngineStatus } from "./enginePlace";

/** Asks a worker to load its engine instance from the module's URL. */
export interface LoadEngineRequest {
  readonly type: "load";
  readonly moduleUrl: string;
}

export interface EngineStatusAnswer {
  readonly type: "engineStatus";
  readonly status: EngineStatus;
}

export type EngineWorkerRequest = LoadEngineRequest;
export type EngineWorkerAnswer = EngineStatusAnswer;
