// The built-in validator against the engine on one corpus: the native command line, the
// module as the screens call it, and the built-in copy must give the same result for
// every file. The engine's own validation corpus is run too when it is there.

import { execFileSync } from "node:child_process";
import { existsSync, readdirSync, readFileSync } from "node:fs";
import path from "node:path";
import { isDeepStrictEqual } from "node:util";
import { beforeAll, describe, expect, it } from "vitest";
import { loadEngine } from "../../../src/app/engine/load";
import { callOperation, type EngineExports } from "../../../src/app/engine/protocol";
import { validateExchangeText, writeExchangeDocument } from "../../../src/model/exchange";
import { sampleSchool } from "../../helpers/sampleSchool";
import { mutatedFiles } from "./mutatedFiles";
import { smallFile, textOf, VALIDATION_CORPUS } from "./validationCorpus";

const root = path.resolve(import.meta.dirname, "../../../..");
const engineBin = process.env.SOLNEA_ENGINE_BIN ?? path.join(root, "build/bin/solnea-engine");
const modulePath = process.env.SOLNEA_WASM ?? path.join(root, "build/wasm/timetable_core.wasm");
const engineCorpus = process.env.SOLNEA_VALIDATE_CORPUS ?? path.join(root, "engine/tests/differential/corpus/validate");
const missing = [engineBin, modulePath].filter((file) => !existsSync(file));
const required = process.env.SOLNEA_REQUIRE_ENGINE === "1";

const engineCorpusCases = existsSync(engineCorpus)
  ? readdirSync(engineCorpus)
      .sort()
      .map((name) => ({ name: `engine corpus ${name}`, input: new Uint8Array(readFileSync(path.join(engineCorpus, name))) }))
  : [];
const cases = [...VALIDATION_CORPUS, ...engineCorpusCases].map((entry) => [entry.name, entry.input] as const);

describe.skipIf(missing.length > 0 && !required)("built-in validator against the engine", () => {
  it("has the native engine and the module", () => {
    expect(missing, `engine files missing (run make engine wasm, or set SOLNEA_ENGINE_BIN / SOLNEA_WASM): ${missing.join(", ")}`).toEqual([]);
  });

  describe.runIf(missing.length === 0)("on every corpus file", () => {
    let engine: EngineExports;
    beforeAll(async () => {
      const loaded = await loadEngine(pathToUrl(modulePath), async () => new Response(readFileSync(modulePath)));
      if (!loaded.ok) throw new Error(loaded.error);
      engine = loaded.engine;
    });

    it.each(cases)("%s", (_name, input) => {
      const bytes = typeof input === "string" ? new TextEncoder().encode(input) : input;
      const native: unknown = JSON.parse(execFileSync(engineBin, ["validate"], { input: bytes, maxBuffer: 1 << 26 }).toString());
      const module = callOperation(engine, "tt_validate", textOf(input));
      expect(module).toEqual({ ok: true, value: native });
      const builtIn = asEnvelope(validateExchangeText(textOf(input)));
      expect(builtIn).toEqual(native);
    }, 30_000); // the 10 MB texts take the native engine a few seconds
  });

  describe.runIf(missing.length === 0)("on damaged files", () => {
    // The neutral part only: damage inside the extensions would change no result.
    const sources = [smallFile(), { ...writeExchangeDocument(sampleSchool(), new Date(0)), extensions: {} }];

    it("gives the module's result for each of 500 seeded damaged files", async () => {
      const loaded = await loadEngine(pathToUrl(modulePath), async () => new Response(readFileSync(modulePath)));
      if (!loaded.ok) throw new Error(loaded.error);
      const disagreements = mutatedFiles(sources, 500, 20260401).filter(({ text }) => {
        const module = callOperation(loaded.engine, "tt_validate", text);
        return !isDeepStrictEqual(module, { ok: true, value: asEnvelope(validateExchangeText(text)) });
      });
      expect(disagreements).toEqual([]);
    });
  });
});

/** The built-in result in the engine's envelope. */
function asEnvelope(result: ReturnType<typeof validateExchangeText>) {
  return result.ok ? { ok: true, warnings: result.warnings } : { errors: result.errors, ok: false };
}

function pathToUrl(file: string): string {
  return `file://${file}`;
}
