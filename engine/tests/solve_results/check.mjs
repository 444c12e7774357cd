#!/usr/bin/env node
// The solver's results on the benchmark problems must not change unnoticed:
// speed work on the search keeps every result byte for byte. Each problem of
// engine/bench/data is solved with the seeds 1 to 3 and a reduced
// improveSteps (so that the check stays quick) by the native command line,
// and the output is compared with the one recorded in expected/.
//
//   node engine/tests/solve_results/check.mjs [ENGINE]          compare
//   node engine/tests/solve_results/check.mjs [ENGINE] --write  record anew
//
// Record anew only for a change meant to alter the search's results, and say
// so in its commit. ENGINE defaults to build/bin/solnea-engine.
import { execFileSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import process from 'node:process';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../../..');
const args = process.argv.slice(2);
const write = args.includes('--write');
const engine = args.find((a) => a !== '--write') ?? path.join(root, 'build/bin/solnea-engine');
const problems = ['sample-problem.json', 'large-problem.json', 'split-problem.json'];
const seeds = [1, 2, 3];
const improveSteps = 30000;

let failures = 0;
for (const name of problems) {
  const problem = JSON.parse(readFileSync(path.join(root, 'engine/bench/data', name), 'utf8'));
  for (const seed of seeds) {
    problem.options.seed = seed;
    problem.options.improveSteps = improveSteps;
    const actual = execFileSync(engine, ['solve'], { input: JSON.stringify(problem), maxBuffer: 1 << 28 });
    const file = path.join(here, 'expected', `${path.basename(name, '.json')}-seed${seed}.json`);
    if (write) {
      writeFileSync(file, actual);
      continue;
    }
    const expected = readFileSync(file);
    if (!actual.equals(expected)) {
      failures++;
      let at = 0;
      while (at < actual.length && actual[at] === expected[at]) at++;
      console.error(
        `FAIL ${name} seed ${seed}: differs from ${path.relative(root, file)} at byte ${at}\n` +
          `  expected: ${expected.subarray(at, at + 120)}\n  actual:   ${actual.subarray(at, at + 120)}`,
      );
    }
  }
}
const cases = problems.length * seeds.length;
console.log(write ? `solve results: ${cases} recorded` : `solve results: ${cases} cases, ${failures} failures`);
if (failures > 0) process.exitCode = 1;
