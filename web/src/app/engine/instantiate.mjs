// Instantiating the engine module: the one loader of the application, its tests and
// the command-line scripts (which import this file without a TypeScript build; the
// types are in instantiate.d.mts). The module needs no imports at all, so it is
// instantiated with an empty import object.

/** The interface version the screens and the scripts are written for. */
const ENGINE_API_VERSION = 1;

const PROTOCOL_FUNCTIONS = ["tt_alloc", "tt_result_ptr", "tt_result_len"];

/**
 * Instantiates the module's bytes, runs its runtime set-up and checks its interface.
 * Bytes that are not a module make the promise reject.
 * @param {BufferSource} bytes
 * @returns {Promise<import("./instantiate.d.mts").Instantiated>}
 */
export async function instantiateEngine(bytes) {
  const { instance } = await WebAssembly.instantiate(bytes, {});
  const exports = instance.exports;
  // A reactor module sets up its C and C++ runtime here; it must run before any other call.
  if (typeof exports._initialize === "function") exports._initialize();
  const version = typeof exports.tt_api_version === "function" ? exports.tt_api_version() : undefined;
  if (version !== ENGINE_API_VERSION) {
    return failure(`計算エンジンの版が画面と合いません（tt_api_version: ${String(version ?? "なし")}、必要な版: ${ENGINE_API_VERSION}）。`);
  }
  const missing = PROTOCOL_FUNCTIONS.filter((name) => typeof exports[name] !== "function");
  if (!(exports.memory instanceof WebAssembly.Memory)) missing.push("memory");
  if (missing.length > 0) return failure(`計算エンジンに必要なものがありません: ${missing.join(", ")}`);
  return { ok: true, exports };
}

/** @param {string} error */
function failure(error) {
  return { ok: false, error };
}
