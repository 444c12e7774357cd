// The real engine, native and WebAssembly, for tests that compare it with the
// built-in implementations. Paths come from SOLNEA_ENGINE_BIN and SOLNEA_WASM,
// defaulting to the build outputs of this repository.

import { spawn } from "node:child_process";
import { existsSync, readFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { instantiateEngine } from "../../src/app/engine/instantiate.mjs";
import { callOperation, type EngineExports } from "../../src/app/engine/protocol";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../../..");

export const ENGINE_BIN = process.env.SOLNEA_ENGINE_BIN ?? path.join(root, "build/bin/solnea-engine");
export const ENGINE_WASM = process.env.SOLNEA_WASM ?? path.join(root, "build/wasm/timetable_core.wasm");

/** The engine files that do not exist. */
export function missingEngineFiles(): string[] {
  return [ENGINE_BIN, ENGINE_WASM].filter((file) => !existsSync(file));
}

/** One way of running engine operations on JSON texts; results come back parsed. */
export interface EngineRunner {
  generate(storeText: string, attempts: number): Promise<unknown>;
  verify(inputText: string): Promise<unknown>;
}

/**
 * The command line, run asynchronously: a test file that blocked its worker for a
 * minute would miss the answers of the test runner itself.
 */
export function nativeEngine(bin = ENGINE_BIN): EngineRunner {
  const run = (args: string[], input: string) =>
    new Promise<unknown>((resolve, reject) => {
      const child = spawn(bin, args);
      const out: Buffer[] = [];
      const err: Buffer[] = [];
      child.stdout.on("data", (chunk: Buffer) => out.push(chunk));
      child.stderr.on("data", (chunk: Buffer) => err.push(chunk));
      child.on("error", reject);
      child.on("close", (status) => {
        if (status === 0) resolve(JSON.parse(Buffer.concat(out).toString("utf8")));
        else reject(new Error(`${bin} ${args.join(" ")}: exit ${status}: ${Buffer.concat(err).toString("utf8")}`));
      });
      child.stdin.end(input);
    });
  return {
    generate: (text, attempts) => run(["generate", "--attempts", String(attempts)], text),
    verify: (text) => run(["verify"], text),
  };
}

export async function wasmEngine(file = ENGINE_WASM): Promise<EngineRunner> {
  const loaded = await instantiateEngine(readFileSync(file));
  if (!loaded.ok) throw new Error(`${file}: ${loaded.error}`);
  const exports = loaded.exports as unknown as EngineExports;
  const call = (...args: Parameters<typeof callOperation> extends [unknown, ...infer Rest] ? Rest : never) => {
    const outcome = callOperation(exports, ...args);
    if (!outcome.ok) throw new Error(`${args[0]}: ${outcome.error}`);
    return outcome.value;
  };
  return {
    generate: async (text, attempts) => call("tt_generate", text, attempts),
    verify: async (text) => call("tt_verify", text),
  };
}
