// Calling protocol of the engine module. Every working operation takes one UTF-8 JSON
// text placed in engine memory and leaves one UTF-8 JSON text in the engine's result
// slot; the engine keeps nothing else between calls.

export type EngineOperation =
  | "tt_generate"
  | "tt_verify"
  | "tt_validate"
  | "tt_conflicts"
  | "tt_problem_from_store"
  | "tt_problem_from_exchange"
  | "tt_solve"
  | "tt_solve_moves"
  | "tt_solve_precheck"
  | "tt_solve_score";

/** The exports of an engine instance that passed the load checks. */
export interface EngineExports {
  readonly memory: WebAssembly.Memory;
  tt_api_version(): number;
  tt_alloc(size: number): number;
  tt_result_ptr(): number;
  tt_result_len(): number;
  readonly [name: string]: unknown;
}

export type CallOutcome = { ok: true; value: unknown } | { ok: false; error: string };

const encoder = new TextEncoder();
const decoder = new TextDecoder(); // malformed bytes become U+FFFD, as in the engine

/**
 * Runs one operation on a JSON text. A trap, a missing operation or a result that is
 * not JSON comes back as an error value; the caller decides whether the instance is
 * still usable. `attempts` is the third argument of tt_generate.
 */
export function callOperation(
  engine: EngineExports,
  operation: EngineOperation,
  input: string,
  attempts?: number,
): CallOutcome {
  const run = engine[operation];
  if (typeof run !== "function") return { ok: false, error: `計算エンジンに ${operation} がありません。` };
  try {
    const bytes = encoder.encode(input);
    const address = engine.tt_alloc(bytes.length) >>> 0;
    // Read memory.buffer after every call: growing the memory replaces the buffer.
    new Uint8Array(engine.memory.buffer, address, bytes.length).set(bytes);
    if (attempts === undefined) run(address, bytes.length);
    else run(address, bytes.length, attempts);
    const result = new Uint8Array(engine.memory.buffer, engine.tt_result_ptr() >>> 0, engine.tt_result_len() >>> 0);
    return { ok: true, value: JSON.parse(decoder.decode(result)) };
  } catch (error) {
    return { ok: false, error: errorText(error) };
  }
}

export function errorText(error: unknown): string {
  return error instanceof Error ? error.message : String(error);
}
