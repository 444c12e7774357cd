import { describe, expect, it, vi } from "vitest";
import { loadEngine } from "../../../src/app/engine/load";
import { testEngineModule } from "../../helpers/testEngineModule";

const URL_OF_MODULE = "http://app.test/engine/timetable_core.wasm";

function serving(body: BodyInit, status = 200) {
  return vi.fn(async () => new Response(body, { status }));
}

describe("loadEngine", () => {
  it("loads a module of interface version 1 from the given URL", async () => {
    const fetchModule = serving(testEngineModule());
    const loaded = await loadEngine(URL_OF_MODULE, fetchModule);
    expect(fetchModule).toHaveBeenCalledWith(URL_OF_MODULE);
    expect(loaded.ok && loaded.engine.tt_api_version()).toBe(1);
  });

  it("works without a runtime set-up function", async () => {
    const loaded = await loadEngine(URL_OF_MODULE, serving(testEngineModule({ omit: ["_initialize"] })));
    expect(loaded.ok).toBe(true);
  });

  it.each([
    ["another interface version", () => serving(testEngineModule({ version: 2 })), "版が画面と合いません（tt_api_version: 2、必要な版: 1）"],
    ["no version function", () => serving(testEngineModule({ omit: ["tt_api_version"] })), "tt_api_version: なし"],
    ["no allocator", () => serving(testEngineModule({ omit: ["tt_alloc"] })), "必要なものがありません: tt_alloc"],
    [
      "no memory or result slot",
      () => serving(testEngineModule({ omit: ["memory", "tt_result_len"] })),
      "必要なものがありません: tt_result_len, memory",
    ],
    ["an unsuccessful response", () => serving("missing", 404), "計算エンジンを取得できませんでした（HTTP 404）。"],
    ["bytes that are not a module", () => serving("<!doctype html>"), "計算エンジンを読み込めませんでした: "],
    ["a failed request", () => vi.fn(() => Promise.reject(new TypeError("offline"))), "読み込めませんでした: offline"],
  ])("fails on %s", async (_case, makeFetch, message) => {
    const loaded = await loadEngine(URL_OF_MODULE, makeFetch());
    expect(loaded.ok).toBe(false);
    expect(!loaded.ok && loaded.error).toContain(message);
  });
});
