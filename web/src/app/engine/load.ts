// Fetching and instantiating the engine module. The module needs no imports at all,
// so it is instantiated with an empty import object.

import { ENGINE_API_VERSION, errorText, type EngineExports } from "./protocol";

export type EngineLoad = { ok: true; engine: EngineExports } | { ok: false; error: string };

const PROTOCOL_FUNCTIONS = ["tt_alloc", "tt_result_ptr", "tt_result_len"] as const;

export async function loadEngine(moduleUrl: string, fetchModule: typeof fetch = fetch): Promise<EngineLoad> {
  try {
    const response = await fetchModule(moduleUrl);
    if (!response.ok) return failure(`計算エンジンを取得できませんでした（HTTP ${response.status}）。`);
    const { instance } = await WebAssembly.instantiate(await response.arrayBuffer(), {});
    const { _initialize: initialise } = instance.exports;
    // A reactor module sets up its C and C++ runtime here; it must run before any other call.
    if (typeof initialise === "function") initialise();
    return checkExports(instance.exports);
  } catch (error) {
    return failure(`計算エンジンを読み込めませんでした: ${errorText(error)}`);
  }
}

function checkExports(exports: WebAssembly.Exports): EngineLoad {
  const version = typeof exports.tt_api_version === "function" ? exports.tt_api_version() : undefined;
  if (version !== ENGINE_API_VERSION) {
    return failure(`計算エンジンの版が画面と合いません（tt_api_version: ${String(version ?? "なし")}、必要な版: ${ENGINE_API_VERSION}）。`);
  }
  const missing: string[] = PROTOCOL_FUNCTIONS.filter((name) => typeof exports[name] !== "function");
  if (!(exports.memory instanceof WebAssembly.Memory)) missing.push("memory");
  if (missing.length > 0) return failure(`計算エンジンに必要なものがありません: ${missing.join(", ")}`);
  return { ok: true, engine: exports as unknown as EngineExports };
}

function failure(error: string): EngineLoad {
  return { ok: false, error };
}
