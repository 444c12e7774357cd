import { describe, expect, it, vi } from "vitest";
import { createEnginePlace, type EngineStatus } from "../../../src/app/engine/enginePlace";
import { createEngineStatusSource } from "../../../src/app/engine/engineStatus";

const ready: EngineStatus = { state: "ready", error: "" };

describe("engine status source", () => {
  it("loads once and tells its listeners", async () => {
    const load = vi.fn(async () => ready);
    const source = createEngineStatusSource(load);
    const listener = vi.fn();
    source.subscribe(listener);
    expect(source.get().state).toBe("not-loaded");
    await Promise.all([source.start(), source.start()]);
    expect(load).toHaveBeenCalledOnce();
    expect(listener).toHaveBeenCalledOnce();
    expect(source.get()).toBe(ready);
  });

  it("logs why loading failed in the load's own words, its prefix once", async () => {
    const log = vi.spyOn(console, "error").mockImplementation(() => {});
    const place = createEnginePlace("engine/timetable_core.wasm", async () => {
      throw new TypeError("network down");
    });
    await createEngineStatusSource(() => place.load()).start();
    expect(log).toHaveBeenCalledOnce();
    expect(log).toHaveBeenCalledWith("計算エンジンを読み込めませんでした: network down");
    log.mockRestore();
  });
});
