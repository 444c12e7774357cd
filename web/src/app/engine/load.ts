// Fetching the engine module; instantiate.mjs instantiates it and checks its interface.

import { instantiateEngine } from "./instantiate.mjs";
import { errorText, type EngineExports } from "./protocol";

export type EngineLoad = { ok: true; engine: EngineExports } | { ok: false; error: string };

export async function loadEngine(moduleUrl: string, fetchModule: typeof fetch = fetch): Promise<EngineLoad> {
  try {
    const response = await fetchModule(moduleUrl);
    if (!response.ok) return { ok: false, error: `計算エンジンを取得できませんでした（HTTP ${response.status}）。` };
    const loaded = await instantiateEngine(await response.arrayBuffer());
    return loaded.ok ? { ok: true, engine: loaded.exports as unknown as EngineExports } : loaded;
  } catch (error) {
    return { ok: false, error: `計算エンジンを読み込めませんでした: ${errorText(error)}` };
  }
}
