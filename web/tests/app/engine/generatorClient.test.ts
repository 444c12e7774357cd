import { describe, expect, it, vi } from "vitest";
import { createGeneratorClient, type GeneratorWorker } from "../../../src/app/engine/generatorClient";
import type { GenerateRequest, GeneratorAnswer } from "../../../src/app/engine/messages";
import { cell, store } from "../../helpers/storeFixtures";

function fakeWorker() {
  const listeners = new Map<string, (event: unknown) => void>();
  const posted: GenerateRequest[] = [];
  const worker = {
    posted,
    terminate: vi.fn(),
    postMessage: (message: GenerateRequest) => posted.push(message),
    addEventListener: (type: string, listener: (event: unknown) => void) => listeners.set(type, listener),
    removeEventListener: () => {},
    emit: (type: string, event: unknown) => listeners.get(type)?.(event),
  };
  return worker;
}

const result: GeneratorAnswer = { type: "result", payload: { timetable: [cell("a", "mon-1")], warnings: [] }, core: "engine" };

describe("generate in background", () => {
  it("posts the store to a new worker per build and ends it after its answer", async () => {
    const workers: ReturnType<typeof fakeWorker>[] = [];
    const generate = createGeneratorClient(() => {
      workers.push(fakeWorker());
      return workers.at(-1) as unknown as GeneratorWorker;
    }, () => "app://engine.wasm");
    const first = generate(store());
    expect(workers[0]!.posted).toEqual([{ type: "generate", payload: store(), moduleUrl: "app://engine.wasm" }]);
    workers[0]!.emit("message", { data: result });
    await expect(first.answer).resolves.toEqual(result);
    expect(workers[0]!.terminate).toHaveBeenCalled();
    generate(store()).end();
    expect(workers).toHaveLength(2);
    expect(workers[1]!.terminate).toHaveBeenCalledOnce();
  });

  it("reports a worker that failed or could not be created as crashed", async () => {
    const worker = fakeWorker();
    const pending = createGeneratorClient(() => worker as unknown as GeneratorWorker, () => "x")(store());
    worker.emit("error", { message: "boom" });
    await expect(pending.answer).resolves.toEqual({ type: "crashed" });
    expect(worker.terminate).toHaveBeenCalled();
    const refused = createGeneratorClient(() => {
      throw new Error("no workers");
    }, () => "x")(store());
    await expect(refused.answer).resolves.toEqual({ type: "crashed" });
  });
});
