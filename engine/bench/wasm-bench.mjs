#!/usr/bin/env node
// tt_solve of the benchmark problems in the WebAssembly module under Node,
// beside the native command line: the median wall time of several runs of
// each, and their ratio. Checks that every run places all periods without a
// violation.
//
//   node engine/bench/wasm-bench.mjs [RUNS]     (default 5; needs make engine wasm)
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { performance } from 'node:perf_hooks';
import path from 'node:path';
import process from 'node:process';
import { fileURLToPath } from 'node:url';

import { loadEngine } from '../../scripts/engine-wasm.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const native = path.join(root, 'build/bin/solnea-engine');
const runs = Number(process.argv[2] ?? 5);
const problems = ['sample-problem.json', 'large-problem.json', 'split-problem.json'];

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};

function checked(text, where) {
  const result = JSON.parse(text);
  if (!result.ok || result.unplacedPeriods !== 0 || result.violations.length !== 0) {
    throw new Error(`${where}: ok ${result.ok}, unplaced ${result.unplacedPeriods}, violations ${result.violations?.length}`);
  }
  return text;
}

function time(run) {
  const start = performance.now();
  const out = run();
  return [performance.now() - start, out];
}

const engine = await loadEngine();
for (const name of problems) {
  const file = path.join(root, 'engine/bench/data', name);
  const input = readFileSync(file);
  const wasm = [];
  const nat = [];
  let wasmText;
  let nativeText;
  for (let i = 0; i < runs; i++) {
    const [w, out] = time(() => engine.call('solve', input));
    wasm.push(w);
    wasmText = checked(out.toString('utf8'), `${name} (module)`);
    const [n, text] = time(() => execFileSync(native, ['solve', file], { encoding: 'utf8', maxBuffer: 1 << 26 }));
    nat.push(n);
    nativeText = checked(text.trimEnd(), `${name} (native)`);
  }
  const same = wasmText === nativeText ? 'identical results' : 'RESULTS DIFFER';
  const [mw, mn] = [median(wasm), median(nat)];
  console.log(
    `${name}: module ${mw.toFixed(0)} ms, native command line ${mn.toFixed(0)} ms (medians of ${runs}), ` +
      `ratio ${(mw / mn).toFixed(2)}, ${same}`,
  );
}
