// The move hints' way through the solver worker: the same worker and engine as the
// builds, answers matched by id, and a failure as one line instead of hints.

import { describe, expect, it, vi } from "vitest";
import type { SolverWorkerAnswer, SolverWorkerRequest } from "../../../src/app/engine/messages";
import { createSolverClient, SOLVER_CLIENT_TEXTS, type SolverWorker } from "../../../src/app/engine/solverClient";
import { createSolverWorkerHandler, SOLVER_TEXTS } from "../../../src/app/engine/solverWorkerHandler";
import type { MovesRequest } from "../../../src/app/timetable/moves/moveHints";
import { HINTS_UNAVAILABLE } from "../../../src/app/timetable/texts";
import { store } from "../../helpers/storeFixtures";
import { placeAnswering } from "./placeStandIn";

const moves: MovesRequest = { store: store(), lessonId: "a", slot: null };
const moduleUrl = "app://engine/timetable_core.wasm";

describe("move hints in the solver worker", () => {
  it("answers on the engine the builds use, timed, and names an engine that gave nothing", async () => {
    let created = 0;
    const { place, calls } = placeAnswering({ tt_problem_from_store: { ok: false } });
    const handle = createSolverWorkerHandler(() => (created++, place), vi.fn().mockReturnValueOnce(10).mockReturnValueOnce(14.6));
    expect(await handle({ id: 3, moves, moduleUrl })).toEqual({ id: 3, outcome: { ok: false, reason: HINTS_UNAVAILABLE.engine }, ms: 5 });
    await handle({ id: 4, request: { store: store(), mode: "fresh", seed: 1 }, moduleUrl });
    expect(created).toBe(1);
    expect(calls.map((call) => call.operation)).toEqual(["tt_problem_from_store", "tt_problem_from_store"]);
  });

  it("says in one line that the engine could not be loaded", async () => {
    const handle = createSolverWorkerHandler(() => placeAnswering({}, { state: "failed", error: "" }).place);
    expect((await handle({ id: 1, moves, moduleUrl })).outcome).toEqual({ ok: false, reason: SOLVER_TEXTS.engineMissing });
  });
});

describe("asking for move hints", () => {
  it("shares the one worker and its request ids with the builds", async () => {
    const posted: SolverWorkerRequest[] = [];
    const listeners = new Set<(event: MessageEvent<SolverWorkerAnswer>) => void>();
    const worker = {
      postMessage: (message: SolverWorkerRequest) => posted.push(message),
      terminate: vi.fn(),
      addEventListener: (type: string, listener: never) => void (type === "message" && listeners.add(listener)),
      removeEventListener: (type: string, listener: never) => void (type === "message" && listeners.delete(listener)),
    } as unknown as SolverWorker;
    const client = createSolverClient(() => worker, () => moduleUrl);
    client({ store: store(), mode: "fresh", seed: 1 });
    const answer = client.findMoves(moves);
    expect(posted.map((message) => message.id)).toEqual([1, 2]);
    expect(posted[1]).toEqual({ id: 2, moves, moduleUrl });
    const reply = { id: 2, outcome: { ok: false, reason: "x" }, ms: 1 } as const;
    for (const listener of [...listeners]) listener({ data: reply } as MessageEvent<SolverWorkerAnswer>);
    await expect(answer).resolves.toEqual(reply);
  });

  it("answers at once with a reason where workers do not exist", async () => {
    const client = createSolverClient(undefined, () => moduleUrl);
    await expect(client.findMoves(moves)).resolves.toEqual({ id: 0, outcome: { ok: false, reason: SOLVER_CLIENT_TEXTS.noWorkers }, ms: 0 });
  });
});
