import { describe, expect, it, vi } from "vitest";
import { createEnginePlace } from "../../../src/app/engine/enginePlace";
import { testEngineModule } from "../../helpers/testEngineModule";

function placeServing(bytes: Uint8Array<ArrayBuffer>) {
  const fetchModule = vi.fn(async () => new Response(bytes));
  return { fetchModule, place: createEnginePlace("engine/timetable_core.wasm", fetchModule) };
}

describe("engine place", () => {
  it("loads once, however often loading is asked for", async () => {
    const { fetchModule, place } = placeServing(testEngineModule());
    expect(place.status().state).toBe("not-loaded");
    expect(place.call("tt_validate", "{}")).toBeUndefined();
    const [first, second] = await Promise.all([place.load(), place.load()]);
    expect(first).toEqual({ state: "ready", error: "" });
    expect(second).toBe(first);
    expect(fetchModule).toHaveBeenCalledTimes(1);
    expect(place.call("tt_validate", '{"ok":true}')).toEqual({ ok: true });
  });

  it("stops using an engine that trapped", async () => {
    const { place } = placeServing(testEngineModule());
    await place.load();
    expect(place.call("tt_solve", "{}")).toBeUndefined();
    expect(place.status()).toMatchObject({ state: "failed", error: expect.stringMatching(/unreachable/) });
    expect(place.call("tt_validate", "{}")).toBeUndefined();
  });

  it("yields nothing for an operation the engine lacks, and stays usable", async () => {
    const { place } = placeServing(testEngineModule());
    expect(place.offers("tt_validate")).toBe(false);
    await place.load();
    expect([place.offers("tt_validate"), place.offers("tt_solve_moves")]).toEqual([true, false]);
    expect(place.call("tt_solve_moves", "{}")).toBeUndefined();
    expect(place.status().state).toBe("ready");
    expect(place.call("tt_validate", "[1]")).toEqual([1]);
  });

  it("stays failed after a failed load", async () => {
    const { fetchModule, place } = placeServing(testEngineModule({ version: 2 }));
    expect((await place.load()).state).toBe("failed");
    expect((await place.load()).state).toBe("failed");
    expect(fetchModule).toHaveBeenCalledTimes(1);
    expect(place.call("tt_validate", "{}")).toBeUndefined();
  });
});
