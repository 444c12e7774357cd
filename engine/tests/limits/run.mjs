#!/usr/bin/env node
// Runs the hostile inputs (hostile.mjs) through the native command line and
// through the module in Node, each in its own process under /usr/bin/time -v,
// and prints the wall time and peak memory of each. An input passes when both
// answer with a JSON result text and the two texts are the same bytes; the
// time and memory are printed for reading, not checked.
//
//   node engine/tests/limits/run.mjs [NAME-FRAGMENT]
import { spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { hostileCases } from './hostile.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
const native = path.join(root, 'build/bin/solnea-engine');
const moduleCli = path.join(root, 'scripts/engine-wasm.mjs');
const TIMEOUT_MS = 300_000;

/** Runs a command under /usr/bin/time -v: its output, status, seconds and peak resident MB. */
function measured(command, args) {
  const run = spawnSync('/usr/bin/time', ['-v', command, ...args], { maxBuffer: 1 << 30, timeout: TIMEOUT_MS });
  const report = run.stderr.toString();
  const clock = /Elapsed \(wall clock\) time.*: (?:(\d+):)?(\d+):([\d.]+)/.exec(report);
  const seconds = clock ? Number(clock[1] ?? 0) * 3600 + Number(clock[2]) * 60 + Number(clock[3]) : NaN;
  const kilobytes = Number(/Maximum resident set size \(kbytes\): (\d+)/.exec(report)?.[1] ?? NaN);
  return { out: run.stdout, status: run.error ? 'timeout' : run.status, seconds, megabytes: kilobytes / 1024 };
}

function answered(run) {
  if (run.status !== 0) return false;
  try {
    JSON.parse(run.out.toString());
    return true;
  } catch {
    return false;
  }
}

const only = process.argv[2];
const work = mkdtempSync(path.join(tmpdir(), 'solnea-limits-'));
const rows = [];
let failures = 0;
try {
  for (const c of hostileCases.filter((entry) => !only || entry.name.includes(only))) {
    const file = path.join(work, 'input');
    const input = c.input();
    writeFileSync(file, input);
    for (const operation of c.operations) {
      const args = operation === 'generate' ? [operation, '--attempts', '24', file] : [operation, file];
      const n = measured(native, args);
      const m = measured(process.execPath, [moduleCli, ...args]);
      const ok = answered(n) && answered(m) && n.out.equals(m.out);
      if (!ok) failures++;
      const answer = n.out.toString().slice(0, 60).replace(/\s+$/, '');
      rows.push([c.name, `${(input.length / 1024).toFixed(0)} KB`, operation, n.seconds.toFixed(2), n.megabytes.toFixed(0),
        m.seconds.toFixed(2), m.megabytes.toFixed(0), ok ? answer : `FAILED (native ${n.status}, module ${m.status})`]);
    }
  }
} finally {
  rmSync(work, { recursive: true, force: true });
}

const header = ['input', 'size', 'operation', 'native s', 'native MB', 'module s', 'module MB', 'answer'];
console.log(`| ${header.join(' | ')} |\n|${header.map(() => '---').join('|')}|`);
for (const row of rows) console.log(`| ${row.join(' | ')} |`);
console.log(`\nlimits: ${rows.length} runs, ${failures} failures (peak MB is the whole process: Node itself for the module)`);
if (failures > 0 || rows.length === 0) process.exitCode = 1;
