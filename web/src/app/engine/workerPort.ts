// The part of a Worker the interface side uses, so tests can stand in for it.

export interface WorkerPort<Request, Answer> {
  postMessage(message: Request): void;
  terminate(): void;
  addEventListener(type: "message", listener: (event: MessageEvent<Answer>) => void): void;
  addEventListener(type: "error", listener: (event: ErrorEvent) => void): void;
  removeEventListener(type: "message", listener: (event: MessageEvent<Answer>) => void): void;
  removeEventListener(type: "error", listener: (event: ErrorEvent) => void): void;
}

/** Whether this environment can run background workers at all. */
export function workersExist(): boolean {
  return typeof Worker === "function";
}
