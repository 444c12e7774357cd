#!/usr/bin/env node
// Native and WebAssembly engines must give byte-identical results. Every file
// under corpus/OPERATION/ (any bytes: JSON, broken JSON, malformed UTF-8,
// empty) is run through build/bin/solnea-engine and through the module.
import { execFileSync } from 'node:child_process';
import { readdirSync, readFileSync, existsSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { loadEngine } from '../../../scripts/engine-wasm.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../../..');
const native = path.join(root, 'build/bin/solnea-engine');
const corpus = path.join(here, 'corpus');

const engine = await loadEngine();
let cases = 0;
let failures = 0;
for (const operation of readdirSync(corpus).sort()) {
  const dir = path.join(corpus, operation);
  for (const name of readdirSync(dir).sort()) {
    const input = readFileSync(path.join(dir, name));
    const args = operation === 'generate' ? [operation, '--attempts', '24'] : [operation];
    const expected = execFileSync(native, args, { input, maxBuffer: 1 << 30 });
    const actual = engine.call(operation, input, ...(operation === 'generate' ? [24] : []));
    cases++;
    if (actual === null) {
      failures++;
      console.error(`FAIL ${operation}/${name}: the module has no tt_${operation.replaceAll('-', '_')}`);
    } else if (!Buffer.concat([actual, Buffer.from('\n')]).equals(expected)) {
      failures++;
      console.error(`FAIL ${operation}/${name}: results differ\n native: ${expected.toString().slice(0, 300)}\n module: ${actual.toString().slice(0, 300)}`);
    }
  }
}
console.log(`differential: ${cases} cases, ${failures} failures`);
if (!existsSync(native) || cases === 0 || failures > 0) process.exitCode = 1;
