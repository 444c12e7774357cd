// The built-in generator and verification against the real engine, native and
// WebAssembly, over a corpus of stores: the sample school and seeded random stores
// full of awkward cases. All three must give the same result, member for member.

import { readdirSync, readFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { beforeAll, describe, expect, it } from "vitest";
import { generate, verifyInput } from "../../../src/app/generator";
import { buildSampleStore, sequentialIds } from "../../../src/app/sample";
import { missingEngineFiles, nativeEngine, wasmEngine, type EngineRunner } from "../../helpers/engines";
import { makeRandomCells, makeRandomStore, makeTightSchool } from "../../helpers/randomStore";
import { lesson, storeWith, week } from "./fixtures";

const RANDOM_STORES = 160;
const TIGHT_SCHOOLS = 40;

/** Stores made by hand for what random ones rarely reach. */
const edgeStores = [
  {
    name: "slots whose day and period would join into the same text",
    store: {
      ...storeWith([
        lesson("a", { fixedSlots: [{ day: "mon-", period: 1 }] }),
        lesson("b", { classIds: ["d"], fixedSlots: [{ day: "mon", period: -1 }] }),
      ]),
      ...week({ mon: 2 }),
    },
  },
  { name: "a store without assignments", store: storeWith([]) },
  {
    name: "no periods on any day, fixed slots only",
    store: { ...storeWith([lesson("a", { weeklyPeriods: 3, fixedSlots: [{ day: "tue", period: 2 }] })]), ...week({ mon: 0 }) },
  },
].map((edge) => ({ ...edge, store: edge.store as unknown, attempts: 24 }));

const storeCases = [
  { name: "the sample school", store: buildSampleStore(sequentialIds()) as unknown, attempts: 24 },
  ...edgeStores,
  ...Array.from({ length: RANDOM_STORES }, (_, i) => ({ name: `random store ${i + 1}`, ...makeRandomStore(i + 1) })),
  ...Array.from({ length: TIGHT_SCHOOLS }, (_, i) => ({ name: `tight school ${i + 1}`, ...makeTightSchool(i + 1) })),
].map((c, i) => ({ ...c, seed: 1000 + i }));

type StoreCase = (typeof storeCases)[number];

/** What the native engine answers for one store case: the generation, and verifications of two timetables. */
interface NativeAnswers {
  text: string;
  generated: Record<string, unknown>;
  verifications: { input: string; violations: { kind: string }[] }[];
}

const validStore = { settings: { periodsPerDay: {}, generationOptions: {} }, teachers: [], rooms: [], assignments: [] };
const slot = { day: "mon", period: 1 };
const assignment = lesson("a");

/** Inputs of the wrong shape: every implementation refuses them with the same message. */
const malformedStores: [string, unknown][] = [
  ["an array", []],
  ["no settings", { ...validStore, settings: undefined }],
  ["settings without periodsPerDay", { ...validStore, settings: { generationOptions: {} } }],
  ["a day with too many periods", { ...validStore, settings: { periodsPerDay: { tue: "1001" }, generationOptions: {} } }],
  ["a teacher id that is a number", { ...validStore, teachers: [{ id: 7 }] }],
  ["unavailable slots that are no list", { ...validStore, teachers: [{ id: "t", unavailableSlots: {} }] }],
  ["a limit that is a string", { ...validStore, teachers: [{ id: "t", maxConsecutiveLessons: "3" }] }],
  ["rooms that are no list", { ...validStore, rooms: {} }],
  ["a fixed period 1.5", { ...validStore, assignments: [{ ...assignment, fixedSlots: [{ day: "mon", period: 1.5 }] }] }],
  ["weekly periods as text", { ...validStore, assignments: [{ ...assignment, weeklyPeriods: "2" }] }],
  ["an assignment without fixedSlots", { ...validStore, assignments: [{ ...assignment, fixedSlots: undefined }] }],
];

const malformedVerifications: [string, unknown][] = [
  ["an array", []],
  ["no timetable", { store: validStore }],
  ["no store", { timetable: [] }],
  ["a cell without slot", { store: validStore, timetable: [{ assignmentId: "a" }] }],
  ["a cell period 2.5", { store: validStore, timetable: [{ assignmentId: "a", slot: { ...slot, period: 2.5 } }] }],
  ["a store of the wrong shape", { store: { ...validStore, assignments: [{ id: 1 }] }, timetable: [] }],
];

/** The engine's own differential corpus: the files that are JSON texts. */
const corpusRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../../../../engine/tests/differential/corpus");
const corpusFiles = ["generate", "verify"].flatMap((operation) =>
  readdirSync(path.join(corpusRoot, operation))
    .filter((name) => name.endsWith(".json"))
    .sort()
    .map((name) => ({ operation, name, text: readFileSync(path.join(corpusRoot, operation, name), "utf8") })),
);

/** The results as text too, so that the order of members counts. */
function expectSame(actual: unknown, expected: unknown) {
  expect(actual).toEqual(expected);
  expect(JSON.stringify(actual)).toBe(JSON.stringify(expected));
}

const missing = missingEngineFiles();

if (missing.length > 0 && process.env.SOLNEA_REQUIRE_ENGINE !== "1") {
  describe.skip(`engine differential: engine not built (${missing.join(", ")}); run make engine wasm`, () => {
    it("compares the engine with the built-in generator", () => {});
  });
} else {
  describe("generator and verification: native engine, WebAssembly module and built-in agree", () => {
    let native: EngineRunner;
    let wasm: EngineRunner;
    // Computed once, by whichever test asks first, so that each test also runs alone.
    const nativeAnswers = new Map<number, Promise<NativeAnswers>>();

    async function askNative({ store, attempts, seed }: StoreCase): Promise<NativeAnswers> {
      const text = JSON.stringify(store);
      const generated = (await native.generate(text, attempts)) as Record<string, unknown>;
      const verifications = [];
      // The generator's own cells, and random cells that break every rule.
      for (const timetable of [generated.timetable, makeRandomCells(seed, store as never)]) {
        const input = JSON.stringify({ store, timetable });
        verifications.push({ input, violations: (await native.verify(input)) as { kind: string }[] });
      }
      return { text, generated, verifications };
    }

    function nativeAnswersFor(storeCase: StoreCase): Promise<NativeAnswers> {
      let answers = nativeAnswers.get(storeCase.seed);
      if (answers === undefined) {
        answers = askNative(storeCase);
        nativeAnswers.set(storeCase.seed, answers);
      }
      return answers;
    }

    beforeAll(async () => {
      if (missing.length > 0) {
        throw new Error(`engine files missing: ${missing.join(", ")} — build them with \`make engine wasm\` (or set SOLNEA_ENGINE_BIN / SOLNEA_WASM)`);
      }
      native = nativeEngine();
      wasm = await wasmEngine();
    });

    it.each(storeCases)("generates and verifies $name alike", async (storeCase) => {
      const { text, generated, verifications } = await nativeAnswersFor(storeCase);
      expect(generated).toHaveProperty("timetable");
      expectSame(await wasm.generate(text, storeCase.attempts), generated);
      expectSame(generate(JSON.parse(text), storeCase.attempts), generated);
      for (const { input, violations } of verifications) {
        expectSame(await wasm.verify(input), violations);
        expectSame(verifyInput(JSON.parse(input)), violations);
      }
    });

    it.each(corpusFiles)("runs the engine's corpus file $operation/$name alike", async ({ operation, name, text }) => {
      const run = (engine: EngineRunner, input: string) =>
        operation === "generate" ? engine.generate(input, 24) : engine.verify(input);
      const expected = await run(native, text);
      expectSame(await run(wasm, text), expected);
      let value: unknown;
      try {
        value = JSON.parse(text);
      } catch {
        return; // a fault of the JSON text: the built-in copy is handed parsed values only
      }
      // Files about the text itself (duplicate members) read differently once parsed.
      if (JSON.stringify(await run(native, JSON.stringify(value))) !== JSON.stringify(expected)) {
        expect(name).toMatch(/^fault-/);
        return;
      }
      expectSame(operation === "generate" ? generate(value, 24) : verifyInput(value), expected);
    });

    it.each(malformedStores)("refuses a store with %s alike", async (_case, store) => {
      const text = JSON.stringify(store);
      const expected = await native.generate(text, 24);
      expect(expected).toMatchObject({ ok: false, error: expect.stringMatching(/^保存データを読めません: /) });
      expectSame(await wasm.generate(text, 24), expected);
      expectSame(generate(JSON.parse(text), 24), expected);
    });

    it.each(malformedVerifications)("refuses a verification input with %s alike", async (_case, input) => {
      const text = JSON.stringify(input);
      const expected = await native.verify(text);
      expect(expected).toMatchObject({ ok: false, error: expect.stringMatching(/^入力を読めません: /) });
      expectSame(await wasm.verify(text), expected);
      expectSame(verifyInput(JSON.parse(text)), expected);
    });

    // A corpus that never reaches a case proves nothing about it.
    it("covers every warning, every violation kind and repeated attempts", async () => {
      const answers: NativeAnswers[] = [];
      for (const storeCase of storeCases) answers.push(await nativeAnswersFor(storeCase));
      const results = answers.map((answer) => answer.generated);
      const violationKinds = new Set(
        answers.flatMap((answer) => answer.verifications.flatMap(({ violations }) => violations.map((v) => v.kind))),
      );
      const warnings = results.flatMap((result) => result.warnings as string[]);
      for (const start of [
        "固定授業を配置できませんでした: ",
        "固定スロットが週コマ数を超えています: ",
        "未配置の授業があります: ",
        "授業IDが重複しています: ",
        "全",
      ]) {
        expect(warnings.some((warning) => warning.startsWith(start)), start).toBe(true);
      }
      expect(results.some((result) => (result.attemptsRun as number) > 1)).toBe(true);
      expect(results.some((result) => result.unplacedPeriods === 0 && (result.placedPeriods as number) > 0)).toBe(true);
      expect([...violationKinds].sort()).toEqual(
        [
          "unknown-assignment",
          "duplicate-cell",
          "class-overlap",
          "teacher-overlap",
          "teacher-unavailable",
          "unknown-room",
          "room-overlap",
          "same-day",
          "over-weekly",
          "consecutive",
        ].sort(),
      );
    }, 600_000); // run alone, it asks the native engine about every store case
  });
}
