// With no usable engine module, generation and validation go on with the built-in
// implementations, and the solver says that it cannot run.

import { afterAll, beforeAll, describe, expect, it, vi, type MockInstance } from "vitest";
import { generateBuiltIn } from "../../../src/app/engine/generatorRun";
import { createGeneratorWorkerHandler } from "../../../src/app/engine/generatorWorkerHandler";
import { validateExchangeWith } from "../../../src/app/engine/exchangeValidation";
import { solverAvailable } from "../../../src/app/engine/interfaceEngine";
import { createSolverWorkerHandler } from "../../../src/app/engine/solverWorkerHandler";
import { validateExchangeText, writeExchangeDocument } from "../../../src/model/exchange";
import { assignment, gradeClass, room, store, teacher } from "../../helpers/storeFixtures";
import { testEngineModule } from "../../helpers/testEngineModule";
import { placeServing } from "./engineServing";

const school = store({
  classes: [gradeClass("c1", "1-1")],
  teachers: [teacher("t1")],
  rooms: [room("r1")],
  assignments: [assignment("a", { classIds: ["c1"], teacherIds: ["t1"], roomId: "r1", weeklyPeriods: 3 })],
});
const moduleUrl = "app://engine/timetable_core.wasm";

describe.each([
  ["missing", () => placeServing(), "HTTP 404", "計算エンジンを取得できませんでした（HTTP 404）。"],
  [
    "of interface version 2",
    () => placeServing(testEngineModule({ version: 2 })),
    "tt_api_version: 2",
    "計算エンジンの版が画面と合いません（tt_api_version: 2、必要な版: 1）。",
  ],
])("with the engine module %s", (_case, createPlace, loadError, logged) => {
  let log: MockInstance<typeof console.error>;
  beforeAll(() => {
    log = vi.spyOn(console, "error").mockImplementation(() => {});
  });
  afterAll(() => log.mockRestore());

  it("a generator worker builds with the built-in generator and logs why", async () => {
    const handle = createGeneratorWorkerHandler(createPlace, generateBuiltIn);
    const answer = await handle({ type: "generate", payload: school, moduleUrl });
    expect(answer).toMatchObject({ type: "result", core: "built-in", payload: { warnings: [] } });
    expect(answer?.type === "result" && answer.payload.timetable).toHaveLength(3);
    // The load's own sentence, as it stands: no second prefix in front of it.
    expect(log).toHaveBeenCalledWith(logged);
  });

  it("an exchange file is checked by the built-in validator", async () => {
    const place = createPlace();
    await place.load();
    const file = writeExchangeDocument(school, new Date("2026-04-01T09:00:00Z"));
    expect(validateExchangeWith(place, validateExchangeText, JSON.stringify(file))).toEqual({ ok: true, file, warnings: [] });
    expect(validateExchangeWith(place, validateExchangeText, "{}")).toMatchObject({ ok: false });
  });

  it("the solver answers unavailable and is not offered", async () => {
    const place = createPlace();
    const handle = createSolverWorkerHandler(() => place);
    const answer = await handle({ id: 1, request: { store: school, mode: "fresh", seed: 1 }, moduleUrl });
    expect(answer.outcome).toMatchObject({ ok: false, kind: "unavailable", reason: expect.stringContaining(loadError) });
    expect(solverAvailable(place)).toBe(false);
  });
});
