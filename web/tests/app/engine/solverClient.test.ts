import { describe, expect, it, vi } from "vitest";
import type { SolveAnswer, SolveWorkerRequest } from "../../../src/app/engine/messages";
import { createSolverClient, SOLVER_CLIENT_TEXTS, type SolverWorker } from "../../../src/app/engine/solverClient";
import type { SolveRequest } from "../../../src/app/solve";
import { store } from "../../helpers/storeFixtures";

/** A worker stand-in that records what it is sent and lets the test answer. */
class FakeWorker implements SolverWorker {
  readonly posted: SolveWorkerRequest[] = [];
  readonly terminate = vi.fn();
  private readonly listeners = { message: new Set<(event: MessageEvent<SolveAnswer>) => void>(), error: new Set<(event: ErrorEvent) => void>() };

  addEventListener(type: "message" | "error", listener: never): void {
    this.listeners[type].add(listener);
  }

  removeEventListener(type: "message" | "error", listener: never): void {
    this.listeners[type].delete(listener);
  }

  postMessage(message: SolveWorkerRequest): void {
    this.posted.push(message);
  }

  answer(answer: SolveAnswer): void {
    for (const listener of [...this.listeners.message]) listener({ data: answer } as MessageEvent<SolveAnswer>);
  }

  fail(message: string): void {
    for (const listener of [...this.listeners.error]) listener({ message } as ErrorEvent);
  }

  get listening(): number {
    return this.listeners.message.size + this.listeners.error.size;
  }
}

const request: SolveRequest = { store: store(), mode: "fresh", seed: 1 };
const okAnswer = (id: number): SolveAnswer => ({ id, outcome: { ok: false, kind: "blocked", reason: "r", details: [] }, ms: 12 });

function clientWithWorkers() {
  const workers: FakeWorker[] = [];
  const solve = createSolverClient(() => {
    const worker = new FakeWorker();
    workers.push(worker);
    return worker;
  }, () => "app://engine.wasm");
  return { solve, workers };
}

describe("solve in background", () => {
  it("numbers requests from 1, keeps one worker and takes only the answer with its id", async () => {
    const { solve, workers } = clientWithWorkers();
    const first = solve(request);
    expect(workers[0]!.posted).toEqual([{ id: 1, request, moduleUrl: "app://engine.wasm" }]);
    workers[0]!.answer(okAnswer(7));
    workers[0]!.answer(okAnswer(1));
    await expect(first.answer).resolves.toEqual(okAnswer(1));
    const second = solve(request);
    workers[0]!.answer(okAnswer(2));
    await expect(second.answer).resolves.toEqual(okAnswer(2));
    expect(workers).toHaveLength(1);
    expect(workers[0]!.listening).toBe(0);
    second.cancel();
    expect(workers[0]!.terminate).not.toHaveBeenCalled();
  });

  it("answers a cancelled request at once and starts a fresh worker for the next one", async () => {
    const { solve, workers } = clientWithWorkers();
    const pending = solve(request);
    pending.cancel();
    await expect(pending.answer).resolves.toEqual({
      id: 1,
      outcome: { ok: false, kind: "failed", reason: "中止しました。", details: [] },
      ms: 0,
      cancelled: true,
    });
    expect(workers[0]!.terminate).toHaveBeenCalledOnce();
    workers[0]!.answer(okAnswer(1)); // too late: nobody listens
    solve(request);
    expect(workers).toHaveLength(2);
    expect(workers[1]!.posted[0]!.id).toBe(2);
  });

  it.each([
    ["its message", "RangeError: out of memory", "RangeError: out of memory"],
    ["a text of its own when the event has none", "", SOLVER_CLIENT_TEXTS.stopped],
  ])("reports a worker error with %s and replaces the worker", async (_case, message, reason) => {
    const { solve, workers } = clientWithWorkers();
    const pending = solve(request);
    workers[0]!.fail(message);
    await expect(pending.answer).resolves.toEqual({ id: 1, outcome: { ok: false, kind: "failed", reason, details: [] }, ms: 0 });
    expect(workers[0]!.terminate).toHaveBeenCalledOnce();
    solve(request);
    expect(workers).toHaveLength(2);
  });

  it("answers unavailable where workers do not exist", async () => {
    const solve = createSolverClient(undefined, () => "app://engine.wasm");
    await expect(solve(request).answer).resolves.toEqual({
      id: 0,
      outcome: { ok: false, kind: "unavailable", reason: SOLVER_CLIENT_TEXTS.noWorkers, details: [] },
      ms: 0,
    });
  });

  it.each([
    ["an error", new Error("Worker is not allowed"), "Worker is not allowed"],
    ["anything else", "nope", SOLVER_CLIENT_TEXTS.cannotStart],
  ])("answers failed when creating the worker throws %s", async (_case, thrown, reason) => {
    const solve = createSolverClient(() => {
      throw thrown;
    }, () => "app://engine.wasm");
    await expect(solve(request).answer).resolves.toMatchObject({ outcome: { ok: false, kind: "failed", reason } });
  });
});
