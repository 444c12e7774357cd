#!/usr/bin/env node
// The engine module on the command line, with the same contract as
// build/bin/solnea-engine: `engine-wasm.mjs OPERATION [FILE]` (generate also
// takes --attempts N). Used by the differential test and the benchmarks.
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import path from 'node:path';
import { instantiateEngine } from '../web/src/app/engine/instantiate.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const modulePath = process.env.SOLNEA_WASM ?? path.join(root, 'build/wasm/timetable_core.wasm');

export async function loadEngine(file = modulePath) {
  const loaded = await instantiateEngine(readFileSync(file));
  if (!loaded.ok) throw new Error(`${file}: ${loaded.error}`);
  const e = loaded.exports;
  return {
    version: () => e.tt_api_version(),
    // Runs one operation on raw input bytes and returns the raw result bytes.
    call(operation, input, ...extra) {
      const fn = e['tt_' + operation.replaceAll('-', '_')];
      if (typeof fn !== 'function') return null;
      const ptr = e.tt_alloc(input.length);
      new Uint8Array(e.memory.buffer, ptr, input.length).set(input);
      fn(ptr, input.length, ...extra);
      const out = new Uint8Array(e.memory.buffer, e.tt_result_ptr(), e.tt_result_len());
      return Buffer.from(out);
    },
  };
}

async function main(argv) {
  const [operation, ...rest] = argv;
  if (!operation) return usage();
  const engine = await loadEngine();
  if (operation === 'version') {
    process.stdout.write(`${engine.version()}\n`);
    return 0;
  }
  let attempts = 24;
  let file;
  for (let i = 0; i < rest.length; i++) {
    if (operation === 'generate' && rest[i] === '--attempts') {
      if (!/^\d+$/.test(rest[i + 1] ?? '')) return usage();
      attempts = Number(rest[++i]);
    } else if (file === undefined) {
      file = rest[i];
    } else {
      return usage();
    }
  }
  const input = readFileSync(file ?? 0);
  const result = operation === 'generate' ? engine.call(operation, input, attempts) : engine.call(operation, input);
  if (result === null) return usage();
  process.stdout.write(Buffer.concat([result, Buffer.from('\n')]));
  return 0;
}

function usage() {
  process.stderr.write('使い方: engine-wasm.mjs OPERATION [FILE]\n');
  return 2;
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  process.exitCode = await main(process.argv.slice(2));
}
