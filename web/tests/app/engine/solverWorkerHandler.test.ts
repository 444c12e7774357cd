import { describe, expect, it } from "vitest";
import { solverAvailable } from "../../../src/app/engine/interfaceEngine";
import { createSolverWorkerHandler, SOLVER_TEXTS } from "../../../src/app/engine/solverWorkerHandler";
import type { SolveRequest } from "../../../src/app/solve";
import { store } from "../../helpers/storeFixtures";
import { placeAnswering } from "./placeStandIn";

const request: SolveRequest = { store: store(), mode: "fresh", seed: 3 };
const message = (id: number, theRequest: SolveRequest = request) => ({ id, request: theRequest, moduleUrl: "app://engine/timetable_core.wasm" });

describe("solver worker", () => {
  it("answers unavailable with its own text when the load failed without one", async () => {
    const handle = createSolverWorkerHandler(() => placeAnswering({}, { state: "failed", error: "" }).place);
    expect((await handle(message(1))).outcome).toMatchObject({ kind: "unavailable", reason: SOLVER_TEXTS.engineMissing });
  });

  it("loads one engine for all requests and times the pipeline alone", async () => {
    let created = 0;
    const { place, calls } = placeAnswering({ tt_problem_from_store: { ok: false, error: "x" } });
    const clock = [100, 112.6, 200, 200.2];
    const handle = createSolverWorkerHandler(() => (created++, place), () => clock.shift()!);
    expect(await handle(message(1))).toEqual({
      id: 1,
      outcome: { ok: false, kind: "unavailable", reason: "新しい組み方の計算を使えませんでした。", details: [] },
      ms: 13,
    });
    expect((await handle(message(2))).ms).toBe(0);
    expect(created).toBe(1);
    expect(calls.map((call) => call.operation)).toEqual(["tt_problem_from_store", "tt_problem_from_store"]);
  });

  it("answers failed with the error's text when the pipeline throws", async () => {
    const handle = createSolverWorkerHandler(() => placeAnswering({}).place);
    const broken = { ...request, store: null } as unknown as SolveRequest;
    expect((await handle(message(9, broken))).outcome).toMatchObject({ ok: false, kind: "failed", reason: expect.stringMatching(/null/) });
  });

  it("counts the solver as available only with both solver operations in a ready engine", () => {
    expect(solverAvailable(placeAnswering({ tt_solve: {}, tt_solve_moves: {} }).place)).toBe(true);
    expect(solverAvailable(placeAnswering({ tt_solve: {} }).place)).toBe(false);
    expect(solverAvailable(placeAnswering({ tt_solve: {}, tt_solve_moves: {} }, { state: "failed", error: "x" }).place)).toBe(false);
  });
});
