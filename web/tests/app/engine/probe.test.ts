import { describe, expect, it, vi } from "vitest";
import type { EngineStatus } from "../../../src/app/engine/enginePlace";
import { createEngineStatusSource } from "../../../src/app/engine/engineStatus";
import type { EngineWorkerAnswer, EngineWorkerRequest } from "../../../src/app/engine/messages";
import { probeEngine, type EngineWorker } from "../../../src/app/engine/probe";

/** A worker stand-in that answers the load request the way `respond` says. */
class FakeWorker implements EngineWorker {
  readonly posted: EngineWorkerRequest[] = [];
  readonly terminate = vi.fn();
  private readonly listeners = new Map<string, (event: unknown) => void>();

  constructor(private readonly respond: (worker: FakeWorker) => void) {}

  addEventListener(type: "message" | "error", listener: (event: never) => void): void {
    this.listeners.set(type, listener as (event: unknown) => void);
  }

  postMessage(request: EngineWorkerRequest): void {
    this.posted.push(request);
    queueMicrotask(() => this.respond(this));
  }

  emit(type: "message" | "error", event: unknown): void {
    this.listeners.get(type)?.(event);
  }
}

const ready: EngineStatus = { state: "ready", error: "" };
const answer = (status: EngineStatus): { data: EngineWorkerAnswer } => ({ data: { type: "engineStatus", status } });

describe("probeEngine", () => {
  it.each([
    ["the worker's answer", (w: FakeWorker) => w.emit("message", answer(ready)), ready],
    [
      "a failure the worker reports",
      (w: FakeWorker) => w.emit("message", answer({ state: "failed", error: "HTTP 404" })),
      { state: "failed", error: "HTTP 404" },
    ],
    [
      "an error event of the worker",
      (w: FakeWorker) => w.emit("error", { message: "SyntaxError" }),
      { state: "failed", error: "SyntaxError" },
    ],
    [
      "an error event without a message",
      (w: FakeWorker) => w.emit("error", { message: "" }),
      { state: "failed", error: "計算エンジンのワーカーが止まりました。" },
    ],
  ])("reports %s and ends the worker", async (_case, respond, expected) => {
    const worker = new FakeWorker(respond);
    await expect(probeEngine(() => worker, "app://engine.wasm")).resolves.toEqual(expected);
    expect(worker.posted).toEqual([{ type: "load", moduleUrl: "app://engine.wasm" }]);
    expect(worker.terminate).toHaveBeenCalledOnce();
  });

  it("gives up on a worker that never answers", async () => {
    vi.useFakeTimers();
    const worker = new FakeWorker(() => {});
    const status = probeEngine(() => worker, "app://engine.wasm", 1000);
    await vi.advanceTimersByTimeAsync(1000);
    await expect(status).resolves.toEqual({ state: "failed", error: "計算エンジンの読み込みが終わりませんでした。" });
    expect(worker.terminate).toHaveBeenCalledOnce();
    vi.useRealTimers();
  });

  it("reports a worker that cannot be created", async () => {
    const status = await probeEngine(() => {
      throw new Error("workers are disabled");
    }, "app://engine.wasm");
    expect(status).toEqual({ state: "failed", error: "計算エンジンのワーカーを始められませんでした: workers are disabled" });
  });
});

describe("engine status source", () => {
  it("loads once and tells its listeners", async () => {
    const load = vi.fn(async () => ready);
    const source = createEngineStatusSource(load);
    const listener = vi.fn();
    source.subscribe(listener);
    expect(source.get().state).toBe("not-loaded");
    await Promise.all([source.start(), source.start()]);
    expect(load).toHaveBeenCalledOnce();
    expect(listener).toHaveBeenCalledOnce();
    expect(source.get()).toBe(ready);
  });

  it("logs why loading failed", async () => {
    const log = vi.spyOn(console, "error").mockImplementation(() => {});
    const source = createEngineStatusSource(async () => ({ state: "failed", error: "HTTP 404" }));
    await source.start();
    expect(log).toHaveBeenCalledWith("計算エンジンを読み込めませんでした:", "HTTP 404");
    log.mockRestore();
  });
});
