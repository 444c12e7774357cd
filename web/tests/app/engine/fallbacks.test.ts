import { describe, expect, it, vi } from "vitest";
import { validateExchangeWith } from "../../../src/app/engine/exchangeValidation";
import { createGeneratorWorkerHandler, GENERATOR_UNKNOWN_ERROR } from "../../../src/app/engine/generatorWorkerHandler";
import { runGenerator, type BuiltInGenerator } from "../../../src/app/engine/generatorRun";
import { cell, store } from "../../helpers/storeFixtures";
import { testEngineModule } from "../../helpers/testEngineModule";
import { placeServing } from "./engineServing";
import { placeAnswering } from "./placeStandIn";

const builtInTimetable = { timetable: [cell("built-in", "mon-1")], warnings: ["組み込み"] };
const builtIn = vi.fn<BuiltInGenerator>(() => builtInTimetable);

describe("run generator", () => {
  it("uses the engine's result with 24 attempts when it has a timetable and warnings", () => {
    const engineResult = { ok: true, timetable: [cell("a", "tue-2")], warnings: [] };
    const { place, calls } = placeAnswering({ tt_generate: engineResult });
    expect(runGenerator(place, builtIn, store())).toEqual({ timetable: engineResult.timetable, warnings: [], core: "engine" });
    expect(calls).toEqual([{ operation: "tt_generate", input: JSON.stringify(store()), attempts: 24 }]);
  });

  it.each([
    ["an error envelope", { error: "保存データを読めません: x", ok: false }],
    ["ok false with a timetable", { ok: false, timetable: [], warnings: [] }],
    ["no warnings list", { ok: true, timetable: [] }],
    ["no timetable list", { timetable: {}, warnings: [] }],
    ["not an object", [[]]],
  ])("falls back to the built-in generator on %s", (_case, engineResult) => {
    expect(runGenerator(placeAnswering({ tt_generate: engineResult }).place, builtIn, store())).toEqual({ ...builtInTimetable, core: "built-in" });
  });

  it("stops using an engine whose answer is not JSON", async () => {
    // The test module answers tt_generate with the first `attempts` bytes of its input.
    const place = placeServing(testEngineModule());
    await place.load();
    expect(runGenerator(place, builtIn, store()).core).toBe("built-in");
    expect(place.status().state).toBe("failed");
  });
});

describe("validate exchange text", () => {
  const builtInValidator = vi.fn((text: string) => ({ ok: false as const, errors: [`組み込み: ${text.length}`] }));

  // The test module's tt_validate answers with its input, so each text is also the engine's answer.
  it.each([
    ['{"ok":false,"errors":["format が違います。",3]}', { ok: false, errors: ["format が違います。"] }],
    ['\uFEFF{"ok":true,"warnings":["注意"]}', { ok: true, file: { ok: true, warnings: ["注意"] }, warnings: ["注意"] }],
    ['{"ok":true}', { ok: true, file: { ok: true }, warnings: [] }],
    ['{"ok":"yes"}', { ok: false, errors: ["組み込み: 12"] }],
    ["[true]", { ok: false, errors: ["組み込み: 6"] }],
  ])("validates %s", async (text, expected) => {
    const place = placeServing(testEngineModule());
    await place.load();
    expect(validateExchangeWith(place, builtInValidator, text)).toEqual(expected);
  });

  it("asks the built-in validator when the engine accepted a text JSON.parse cannot read", () => {
    const { place } = placeAnswering({ tt_validate: { ok: true, warnings: [] } });
    expect(validateExchangeWith(place, builtInValidator, "{,}")).toEqual({ ok: false, errors: ["組み込み: 3"] });
  });

});

describe("generator worker", () => {
  const request = { type: "generate" as const, payload: store(), moduleUrl: "app://engine.wasm" };

  it.each([
    ["an error", new Error("壊れたデータ"), "壊れたデータ"],
    ["anything else", 42, GENERATOR_UNKNOWN_ERROR],
  ])("answers with an error when generation throws %s", async (_case, thrown, message) => {
    const throwing = () => {
      throw thrown;
    };
    const handle = createGeneratorWorkerHandler(() => placeAnswering({}).place, throwing);
    expect(await handle(request)).toEqual({ type: "error", payload: { message } });
  });

  it("ignores other messages", async () => {
    const handle = createGeneratorWorkerHandler(() => placeAnswering({}).place, builtIn);
    expect(await handle({ ...request, type: "other" } as never)).toBeUndefined();
  });
});
