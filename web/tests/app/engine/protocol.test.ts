import { describe, expect, it } from "vitest";
import { callOperation, type EngineExports } from "../../../src/app/engine/protocol";
import { testEngineModule } from "../../helpers/testEngineModule";

async function instantiate(): Promise<EngineExports> {
  const { instance } = await WebAssembly.instantiate(testEngineModule(), {});
  return instance.exports as unknown as EngineExports;
}

describe("callOperation", () => {
  it.each([
    ['{"ok":true,"warnings":[]}', { ok: true, warnings: [] }],
    ['{"schoolName":"南高校（定時制）","note":"🍙"}', { schoolName: "南高校（定時制）", note: "🍙" }],
    ["  [1, 2]\n", [1, 2]],
  ])("passes %s through engine memory as UTF-8", async (text, expected) => {
    expect(callOperation(await instantiate(), "tt_validate", text)).toEqual({ ok: true, value: expected });
  });

  it("passes the attempt count as the third argument", async () => {
    // The test module answers with the first `attempts` bytes of the input.
    expect(callOperation(await instantiate(), "tt_generate", "[24]trailing", 4)).toEqual({ ok: true, value: [24] });
  });

  it.each([
    ["a result that is not JSON", "tt_validate", "", /JSON/],
    ["a trap inside the engine", "tt_solve", "{}", /unreachable/],
    ["an operation the engine does not offer", "tt_verify", "{}", /^計算エンジンに tt_verify がありません。$/],
    ["an input larger than engine memory", "tt_validate", "x".repeat(70_000), /.+/],
  ] as const)("reports %s as an error value", async (_case, operation, input, message) => {
    const outcome = callOperation(await instantiate(), operation, input);
    expect(outcome.ok).toBe(false);
    expect(!outcome.ok && outcome.error).toMatch(message);
  });
});
